#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/app/Touch.h"
#include "engine/core/Geometry.h"
#include "framework/screen/DisplayContainer.h"

namespace tolvane {

class TextureUse;
class TVETexture2D;

// The base of every full screen. Touches arrive in design points, y upward.
class TVEGameScreen : public DisplayContainer {
public:
    using TextureNames = std::vector<std::string>;

    TVEGameScreen();
    ~TVEGameScreen() override;

    // Builds the screen when it is pushed. One that arrives by the transition stays behind black
    // until it calls `RevealScreen`.
    virtual void LoadContent() { DisableZoom(); }
    virtual void UnloadContent() {}
    virtual void Update(int64_t /*millisecondsSinceEpoch*/) {}
    virtual void HandleTouchAtX(int /*x*/, int /*y*/) {}
    virtual void HandleTouchMoveAtX(int x, int y);
    virtual void HandleTouchEndAtX(int x, int y);
    virtual void HandleObjectDrop(TVEBasicObject* /*object*/, int /*x*/, int /*y*/) {}
    virtual void HandlePinchZoom(float zoom, engine::Point midpoint, int);
    virtual void HandleScreenScrolling(float x, float y);
    // The textures that the transition loads for this screen, which holds them until it dies.
    virtual TextureNames GetTextureNames() { return {}; }
    // The textures that its `LoadContent` loads besides those: the transition has them decoded
    // while it runs, and pushes the screen once they are ready.
    virtual TextureNames GetTexturesOfContent() { return {}; }
    virtual void HandleBackButton() {}
    // Runs on the shell's thread: it may touch the audio and nothing else.
    virtual void HandleHomeButton();
    virtual void HandleShaderReset() {}

    // The screen manager takes the screen off the stack in its next update.
    void ExitScreen() { exiting_ = true; }
    bool IsExiting() const { return exiting_; }
    // True only for the top of the stack.
    bool IsActive() const { return active_; }
    void RevealScreen();
    bool IsRevealed() const { return revealed_; }

    void EnableZoom() { zoomEnabled_ = scrollEnabled_ = true; }
    void DisableZoom() { zoomEnabled_ = false; }
    void EnableScreenScroll() { scrollEnabled_ = true; }
    void DisableScreenScroll() { scrollEnabled_ = false; }
    static float Clamp(float value, float low, float high);
    static void ClampCamera();
    static engine::Point ScreenToWorld(engine::Point point);
    static engine::Point WorldToScreen(engine::Point point);
    // The touch's place in window pixels, y upward, for the current interface orientation.
    static engine::Point ConvertTouch(const engine::Touch& touch);

    static void PlayBackgroundMusic(const std::string& file, bool loop = true);
    static void StopBackgroundMusic();
    static void PauseBackgroundMusic();
    static void ResumeBackgroundMusic();
    static unsigned PlaySoundEffect(const std::string& file);
    static void StopSoundEffect(unsigned effect);
    static void StopAllSoundEffects();
    static void PauseAllSoundEffects();
    static void ResumeAllSoundEffects();

protected:
    // For `GetTextureNames`: loads the sprite sheet of each name, and returns the names.
    static TextureNames WithSheets(TextureNames names);
    // In the order of `GetTextureNames`; null for what the transition has not loaded.
    TVETexture2D* PreloadedTexture(size_t index) const;

private:
    friend class TVELoadingScreen;
    friend class TVEScreenManager;

    std::vector<TextureUse> preloadedTextures_;
    bool exiting_ = false;
    bool active_ = false;
    bool revealed_ = false;
    bool zoomEnabled_ = false;
    bool scrollEnabled_ = false;
    engine::Point lastScroll_;
    int scrollMoves_ = 0;
};

}  // namespace tolvane
