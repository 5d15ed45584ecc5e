#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "framework/display/FrameCycle.h"
#include "framework/display/MotionPlayback.h"
#include "framework/display/TVECCTexture2D.h"
#include "framework/display/TVESpriteAnimation.h"
#include "framework/display/TVETexture2D.h"

namespace tolvane {

// The drawable that everything on screen is built of: one region of a texture, placed in design
// points, scaled, turned and tinted. The region is fixed, a cell of a grid, or a frame of a sprite
// sheet.
//
//     panel_.LoadFrameWithName("popups/popUpBg");
//     panel_.SetCenter(240, 160);
//     panel_.Draw();
//
// A sheet's frame is drawn from that sheet's cached texture unless `SetTexture` chose one. The
// object owns neither texture nor sheet, and draws nothing once one of them is freed.
class TVEBasicObject : public engine::Object {
public:
    TVEBasicObject();
    ~TVEBasicObject() override;

    // What is shown. A frame or animation that is not loaded is logged.
    void LoadFrameWithName(std::string_view folderAndFrame);
    void PlayAnimationWithName(std::string_view folder, float speed);
    // A loop limit of 0 plays the animation once, 1 twice, -1 without end.
    void PlayAnimationWithName(std::string_view folder, float speed, int loopLimit);
    void PlayAnimationWithName(std::string_view folder, float speed, int start, int count,
                               int loopLimit);
    void Initialize(float width, float height, bool animated, int startFrame, int frameCount,
                    float speed, int columns);
    void InitializeSimple(float x, float y, float width, float height, const TVETexture2D* texture);
    void InitializeAnimationWithbaseX(float baseX, float baseY, float width, float height,
                                      int start, int count, float speed, int columns,
                                      const TVETexture2D* texture);
    void SetTexture(const TVETexture2D* texture) { texture_ = TVETexture2D::Link(texture); }
    // The texture that is drawn; null when there is none.
    engine::Texture2D* GetTexture() const;
    // Of the current sheet; empty without one.
    const std::string& GetTextureName() const;
    // The region of the texture, in points from its top left. Setting it sets the size too.
    void SetRect(float x, float y, float width, float height);
    void SetRect(engine::Rect rect) { SetRect(rect.x, rect.y, rect.width, rect.height); }
    engine::Rect GetRect() const { return source_; }
    void SetBasePoint(float x, float y);

    // The position is the lower left corner of the untrimmed frame.
    void SetPosition(float x, float y) { location_ = {x, y}; }
    void SetPosition(engine::Point position) { SetPosition(position.x, position.y); }
    void SetX(float x) { location_.x = x; }
    void SetY(float y) { location_.y = y; }
    void MoveX(float dx) { location_.x += dx; }
    void MoveY(float dy) { location_.y += dy; }
    void MovePosition(float dx, float dy) { location_ = location_ + engine::Offset{dx, dy}; }
    engine::Point GetPosition() const { return location_; }
    float GetX() const { return location_.x; }
    float GetY() const { return location_.y; }
    virtual void SetCenter(float x, float y);
    void SetCenter(engine::Point centre) { SetCenter(centre.x, centre.y); }
    virtual void SetCenterX(float x) { location_.x = x - size_.width * scaleX_ / 2; }
    virtual void SetCenterY(float y) { location_.y = y - size_.height * scaleY_ / 2; }
    engine::Point GetCenter() const { return {GetCenterX(), GetCenterY()}; }
    float GetCenterX() const { return location_.x + size_.width * scaleX_ / 2; }
    float GetCenterY() const { return location_.y + size_.height * scaleY_ / 2; }
    // 0 fixes the object to the screen; on any other layer it follows the zoom, and the camera
    // divided by the layer.
    void SetObjectLayer(float layer) { layer_ = layer; }
    float GetObjectLayer() const { return layer_; }

    // Untrimmed and unscaled.
    float GetWidth() const { return size_.width; }
    float GetHeight() const { return size_.height; }
    // Trimmed and scaled.
    float GetDrawRectWidth() const { return source_.width * scaleX_; }
    float GetDrawRectHeight() const { return source_.height * scaleY_; }
    // Where the trimmed picture lies within the untrimmed frame.
    float GetOffsetX() const { return trim_.x; }
    float GetOffsetY() const { return trim_.y; }
    void SetOffset(engine::Offset trim) { trim_ = trim; }
    void SetNoOffset(bool noOffset) { noOffset_ = noOffset; }

    // Scaling keeps the position, except for `SetScaleFromCenter`.
    void SetScalingFactor(float scale);
    virtual void SetScaleX(float scale) { scaleX_ = scale; }
    virtual void SetScaleY(float scale) { scaleY_ = scale; }
    void SetScaleFromCenter(float scale);
    float GetXScale() const { return scaleX_; }
    float GetYScale() const { return scaleY_; }
    float GetScale() const { return (scaleX_ + scaleY_) / 2; }
    // Counter-clockwise, about a centre given in unscaled points from the position.
    void SetRotation(float degrees) { rotation_ = degrees; }
    float GetRotation() const { return rotation_; }
    void SetRotationCenter(float x, float y) { pivot_ = {x, y}; }
    // A sheet's frame has its trim offset mirrored when it is loaded, so flip first.
    void SetFlipHorizontal(bool flip) { flipHorizontal_ = flip; }
    void SetFlipVertical(bool flip) { flipVertical_ = flip; }
    bool IsFlipHorizontal() const { return flipHorizontal_; }
    bool IsFlipVertical() const { return flipVertical_; }
    void SetSkew(std::optional<TVESkewParams> skew) { skew_ = skew; }

    virtual void SetColor(float red, float green, float blue, float alpha);
    void SetColor(engine::Color color) {
        SetColor(color.red, color.green, color.blue, color.alpha);
    }
    // Keeps the alpha.
    virtual void SetColorWith(float red, float green, float blue);
    engine::Color GetColor() const { return color_; }
    virtual void SetAlpha(float alpha) { color_.alpha = alpha; }
    float GetAlpha() const { return color_.alpha; }
    virtual void SetVisible(bool visible) { visible_ = visible; }
    bool IsVisible() const { return visible_; }

    // An animation goes on by its speed each time the object is drawn.
    void SetAnimated(bool animated) { cycle_.animated = animated; }
    bool IsAnimated() const { return cycle_.animated; }
    void SetAnimSpeed(float speed) { cycle_.speed = speed; }
    void SetAnimReverse(bool reverse) { cycle_.reverse = reverse; }
    bool GetAnimReverse() const { return cycle_.reverse; }
    void Pause() { cycle_.paused = true; }
    void UnPause() { cycle_.paused = false; }
    void SetFrame(int frame);
    void SetCurrentFrame(float frame);
    virtual float getCurrentFrame() const { return cycle_.current; }
    int GetFrame() const { return static_cast<int>(cycle_.current); }
    int GetMaxFrames() const { return static_cast<int>(cycle_.count); }
    virtual void NextFrame();

    // The touch area is the trimmed picture, widened on each side by the extra offsets.
    virtual bool ContainsPoint(int x, int y) const;
    void SetTouchExtraOffsetX(float extra) { touchExtra_.x = extra; }
    void SetTouchExtraOffsetY(float extra) { touchExtra_.y = extra; }
    float GetTouchExtraOffsetX() const { return touchExtra_.x; }
    float GetTouchExtraOffsetY() const { return touchExtra_.y; }
    // One object is dragged at a time; when let go it glides back to where it was picked up.
    void StartDrag();
    void StopDrag();

    // Plays a motion of `TVEMotionTweenCache` so many times (-1 without end): where its file
    // places it, or moved to begin at a point or at the object's centre.
    void PlayMotionTweenWithName(const std::string& name, int loops);
    void PlayMotionTweenWithName(const std::string& name, int loops, engine::Point start);
    void PlayMotionTweenFromCenter(const std::string& name, int loops);
    void SetMotionTweenPaused(bool paused) { motion_.paused = paused; }
    bool IsMotionTweening() const { return static_cast<bool>(motion_.tween); }
    void ApplyMotionTween();

    // `Clip` cuts the current frame down to what lies inside the mask, a rectangle of the screen.
    // It takes no account of rotation, and holds until the frame changes.
    virtual void SetMaskRect(int x, int y, int width, int height);
    virtual void Clip();

    virtual void Draw();
    // Run around the quad, also for a hidden object, with the origin on the centre of rotation.
    virtual void PreDraw() {}
    virtual void PostDraw() {}
    // Outlines the touch area, for looking into layouts.
    virtual void SpecDraw();

protected:
    // Draws the quad with the sprite shader.
    virtual void DrawRegion(TVECCTexture2D texture, const StretchedRegion& region);
    // Brings the region of the texture in line with the current frame.
    void UpdateRect();

private:
    // Maps design points to window pixels on the object's layer.
    struct View;
    struct Unclipped {
        engine::Rect source;
        engine::Offset trim;
    };

    View CurrentView() const;
    void DrawPicture(const View& view);
    void ShowSheet(TVESpriteAnimation* animation, int start, int count, engine::Size untrimmed);
    void ShowFrame(const TVESpriteFrame& frame);
    void ShowGridCell();
    engine::Rect TouchArea() const;

    TVETexture2D::Link texture_;
    engine::Ref<TVESpriteAnimation> animation_;
    FrameCycle cycle_;
    int shownFrame_ = TVESpriteAnimation::kNoFrame;
    int columns_ = 1;
    engine::Point gridBase_;

    TVERectangle source_;
    bool frameRotated_ = false;
    engine::Size size_;
    engine::Offset trim_;
    bool noOffset_ = false;

    engine::Point location_;
    engine::Offset pivot_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    float layer_ = 0;
    bool flipHorizontal_ = false;
    bool flipVertical_ = false;
    std::optional<TVESkewParams> skew_;
    engine::Color color_;
    bool visible_ = true;

    engine::Offset touchExtra_;
    engine::Rect mask_;
    std::optional<Unclipped> unclipped_;
    MotionPlayback motion_;
};

}  // namespace tolvane
