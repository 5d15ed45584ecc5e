#pragma once

#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace tolvane {

class TVEBasicObject;
class TVEGameLayer;
class TVEScreenManager;

enum class TVE_UI_INTERFACE_ORIENTATION { LandscapeLeft, LandscapeRight, Portrait, UpsideDown };
enum class PLATFORMS { Phone, IPad };

// A whole-numbered place in design points, y upward: what screens and popups are touched at.
struct DesignPoint {
    int x = 0;
    int y = 0;

    bool operator==(const DesignPoint&) const = default;
};

// The screen metrics and view state that all drawing and touching goes by, and the owner of the
// screen stack. Setters store what they are given, unclamped.
class EngineUtils {
public:
    static EngineUtils* GetInstance();

    TVEGameLayer* gameLayer = nullptr;
    const engine::Ref<TVEScreenManager> screenManager;

    TVEBasicObject* draggedObject = nullptr;
    int dragStartX = 0;
    int dragStartY = 0;

    int windowWidth = 0;  // Pixels.
    int windowHeight = 0;
    int logicalWidth = 0;  // Design points.
    int logicalHeight = 0;

    // Fits the design area, in pixels, into the middle of the window.
    void SetMetrics(engine::Size window, engine::Size design);
    // Between design points and window pixels, both with y upward.
    DesignPoint WindowToDesign(int x, int y) const;
    engine::Point DesignToWindow(engine::Point point) const;

    // Window pixels per design pixel, and the letterbox margins in pixels.
    float getResolutionHandler() const { return resolutionRatio_; }
    void setResolutionHandler(float ratio) { resolutionRatio_ = ratio; }
    int getscreenWidthOffset() const { return screenWidthOffset_; }
    void setscreenWidthOffset(int offset) { screenWidthOffset_ = offset; }
    int getscreenHeightOffset() const { return screenHeightOffset_; }
    void setscreenHeightOffset(int offset) { screenHeightOffset_ = offset; }

    // Design pixels, and texels, to a point.
    int PixelsPerPoint() const { return isHDDisplay_ ? 2 : 1; }
    bool getIsHDDisplay() const { return isHDDisplay_; }
    void setIsHDDisplay(bool on) { isHDDisplay_ = on; }
    bool getIsHDIpad() const { return isHDIpad_; }
    void setIsHDIpad(bool on) { isHDIpad_ = on; }
    bool getIsIPad() const { return isIPad_; }
    void setIsIPad(bool on) { isIPad_ = on; }
    bool getIsIPhone5() const { return isTallScreen_; }
    void setIsIPhone5(bool on) { isTallScreen_ = on; }
    bool getAutoNonRetinaTextureSupport() const { return autoNonRetinaTextures_; }
    void setAutoNonRetinaTextureSupport(bool on) { autoNonRetinaTextures_ = on; }
    PLATFORMS getCurrentPlatform() const { return platform_; }
    void setCurrentPlatform(PLATFORMS platform) { platform_ = platform; }
    TVE_UI_INTERFACE_ORIENTATION getTVEUIInterfaceOrientation() const { return orientation_; }
    void setTVEUIInterfaceOrientation(TVE_UI_INTERFACE_ORIENTATION to) { orientation_ = to; }
    bool iPadMode() const;

    // The camera and zoom of parallax objects.
    float getCameraX() const { return camera_.x; }
    void setCameraX(float x) { camera_.x = x; }
    float getCameraY() const { return camera_.y; }
    void setCameraY(float y) { camera_.y = y; }
    float getWorldWidth() const { return world_.width; }
    void setWorldWidth(float width) { world_.width = width; }
    float getWorldHeight() const { return world_.height; }
    void setWorldHeight(float height) { world_.height = height; }
    float getScreenZoomFactor() const { return screenZoom_; }
    void setScreenZoomFactor(float zoom) { screenZoom_ = zoom; }
    float getMaxZoomFactor() const { return maxZoom_; }
    void setMaxZoomFactor(float zoom) { maxZoom_ = zoom; }
    float getMinZoomFactor() const { return minZoom_; }
    void setMinZoomFactor(float zoom) { minZoom_ = zoom; }
    void ResetScreenToOriginalSize();
    // One step towards the target, snapping to it when it is less than 2 away.
    static float FollowValue(float current, float target, float divisor);

    float getPtmRatio() const { return ptmRatio_; }
    void setPtmRatio(float ratio) { ptmRatio_ = ratio; }
    const std::string& getVersionNumber() const { return versionNumber_; }
    void setVersionNumber(std::string version) { versionNumber_ = std::move(version); }
    float getSoundVolume() const { return soundVolume_; }
    void setSoundVolume(float volume) { soundVolume_ = volume; }
    float getMusicVolume() const { return musicVolume_; }
    void setMusicVolume(float volume) { musicVolume_ = volume; }

    // What the root layer calls once the metrics are known.
    void SetLaunchFunc(std::function<void()> launch) { launch_ = std::move(launch); }
    void Launch() const;

private:
    EngineUtils();

    float resolutionRatio_ = 1;
    int screenWidthOffset_ = 0;
    int screenHeightOffset_ = 0;
    bool isHDDisplay_ = false;
    bool isHDIpad_ = false;
    bool isIPad_ = false;
    bool isTallScreen_ = false;
    bool autoNonRetinaTextures_ = false;
    PLATFORMS platform_ = PLATFORMS::Phone;
    TVE_UI_INTERFACE_ORIENTATION orientation_ = TVE_UI_INTERFACE_ORIENTATION::LandscapeLeft;

    engine::Point camera_;
    engine::Size world_{480, 320};
    float screenZoom_ = 1;
    float maxZoom_ = 2;
    float minZoom_ = 1;

    float ptmRatio_ = 32;
    std::string versionNumber_;
    float soundVolume_ = 1;
    float musicVolume_ = 1;
    std::function<void()> launch_;
};

}  // namespace tolvane
