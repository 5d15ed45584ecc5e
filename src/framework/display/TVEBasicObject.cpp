/*
 * Turns an object's state into one textured quad per draw. Loading a sheet frame, an animation or
 * a grid sets the frame cycle, and `UpdateRect` translates the cycle's current frame into a
 * texture region, size and trim offset. `Draw` applies a running motion, builds the view for the
 * object's layer, draws the region about the pivot and only then steps the cycle, so the first
 * frame is seen. Dragging uses one slot in `EngineUtils` that all objects share.
 */
#include "framework/display/TVEBasicObject.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/MatrixStack.h"
#include "engine/system/Log.h"
#include "engine/system/Random.h"
#include "framework/display/GLUtils.h"
#include "framework/display/TVEMotionTweenCache.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TVETweener.h"
#include "framework/display/TVEUtils.h"
#include "framework/screen/EngineUtils.h"

namespace tolvane {
namespace {

using engine::Offset;
using engine::Point;
using engine::Rect;

constexpr float kDepth = 1;
constexpr int kDragReturnFrames = 10;

TVESpriteAnimation* AnimationNamed(std::string_view folder) {
    return TVESpriteFrameCache::GetInstance()->SpriteAnimationByName(folder);
}

void LogNotFound(const char* kind, std::string_view name) {
    engine::Log("\n%s not found %s", kind, std::string(name).c_str());
    engine::LogMissingAsset(kind, name);
}

}  // namespace

struct TVEBasicObject::View {
    Point origin;   // Where the design point (0, 0) lies in the window.
    float density;  // Texels to a point.
    float zoom;     // Window pixels to a texel.

    // The origin is in window pixels already, so only the point is scaled: with origin (10, 0),
    // density 2 and zoom 1.5, the point (20, 5) lands on (70, 15).
    Point ToWindow(Point point) const {
        return origin + Offset{point.x * zoom * density, point.y * zoom * density};
    }
};

TVEBasicObject::TVEBasicObject() = default;

TVEBasicObject::~TVEBasicObject() {
    // Removes what still refers to this object by address, its tweens and the shared drag slot, so
    // that neither reaches it after it is gone.
    TVETweener::RemoveTweenOfObject(this);
    TVEBasicObject*& dragged = EngineUtils::GetInstance()->draggedObject;
    if (dragged == this) dragged = nullptr;
}

// What is shown

void TVEBasicObject::LoadFrameWithName(std::string_view folderAndFrame) {
    // Without a separator the whole name is both the folder and the frame.
    const size_t separator = folderAndFrame.find_last_of("/\\");
    // "popups/popUpBg" gives folder "popups" and frame "popUpBg". When nothing is found, `npos` +
    // 1 wraps to 0, so both calls return the whole name.
    TVESpriteAnimation* animation = AnimationNamed(folderAndFrame.substr(0, separator));
    const int index = animation
                          ? animation->FrameIndexWithName(folderAndFrame.substr(separator + 1))
                          : TVESpriteAnimation::kNoFrame;
    // A miss leaves the previous picture in place, whereas a missing animation drops the sheet.
    if (index == TVESpriteAnimation::kNoFrame) return LogNotFound("frame", folderAndFrame);
    // A count of 1 leaves the cycle unanimated, so the index is not wrapped although it may lie
    // beyond that count.
    ShowSheet(animation, index, 1, animation->FrameAtIndex(index)->untrimmedSize);
}

void TVEBasicObject::PlayAnimationWithName(std::string_view folder, float speed) {
    TVESpriteAnimation* animation = AnimationNamed(folder);
    if (!animation) {
        animation_ = nullptr;
        return LogNotFound("animation", folder);
    }
    cycle_.speed = speed;
    ShowSheet(animation, 0, animation->count(),
              {animation->getSourceWidth(), animation->getSourceHeight()});
}

void TVEBasicObject::PlayAnimationWithName(std::string_view folder, float speed, int loopLimit) {
    PlayAnimationWithName(folder, speed);
    // The shorter overload leaves limit and loops as the last animation had them, so both are set
    // here.
    cycle_.loopLimit = loopLimit;
    cycle_.loops = 0;
}

void TVEBasicObject::PlayAnimationWithName(std::string_view folder, float speed, int start,
                                           int count, int loopLimit) {
    PlayAnimationWithName(folder, speed, loopLimit);
    cycle_.start = start;
    // This is the frame at which the cycle ends, not a length: start 4 and count 10 play frames 4
    // to 9.
    cycle_.count = count;
    // Comes last because seeking wraps the frame against the start and count set above.
    SetCurrentFrame(start);
}

void TVEBasicObject::Initialize(float width, float height, bool animated, int startFrame,
                                int frameCount, float speed, int columns) {
    SetRect(source_.x, source_.y, width, height);
    pivot_ = {width / 2, height / 2};
    // `ShowGridCell` divides by the columns, so there must be at least one.
    columns_ = std::max(columns, 1);
    cycle_.animated = animated;
    cycle_.start = startFrame;
    cycle_.count = frameCount;
    cycle_.speed = speed;
    cycle_.loopLimit = FrameCycle::kEndless;
    // Without a sheet, `UpdateRect` takes the region from the grid.
    animation_ = nullptr;
    frameRotated_ = false;
    trim_ = {};
}

void TVEBasicObject::InitializeSimple(float x, float y, float width, float height,
                                      const TVETexture2D* texture) {
    Initialize(width, height, false, 0, 1, 0, 1);
    SetTexture(texture);
    // Needed after `Initialize`, which keeps the corner of the region that was there before.
    SetRect(x, y, width, height);
}

void TVEBasicObject::InitializeAnimationWithbaseX(float baseX, float baseY, float width,
                                                  float height, int start, int count, float speed,
                                                  int columns, const TVETexture2D* texture) {
    Initialize(width, height, true, start, count, speed, columns);
    SetTexture(texture);
    SetBasePoint(baseX, baseY);
}

engine::Texture2D* TVEBasicObject::GetTexture() const {
    return texture_.isSet() || !animation_ ? texture_.get() : animation_->GetTexture();
}

const std::string& TVEBasicObject::GetTextureName() const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    return animation_ ? animation_->GetTextureName() : none;
}

void TVEBasicObject::SetRect(float x, float y, float width, float height) {
    source_.CreateFrom(x, y, width, height);
    size_ = {width, height};
    // The new region is whole, so the next `Clip` must start from it and not from the one
    // remembered earlier.
    unclipped_.reset();
}

void TVEBasicObject::SetBasePoint(float x, float y) {
    gridBase_ = {x, y};
    UpdateRect();
}

void TVEBasicObject::SetFrame(int frame) {
    if (animation_) return SetCurrentFrame(frame);
    // On a grid the number is taken as it is, while a sheet's frame is wrapped into the cycle if
    // animated.
    cycle_.current = frame;
    UpdateRect();
}

void TVEBasicObject::SetCurrentFrame(float frame) {
    cycle_.Seek(frame);
    UpdateRect();
}

void TVEBasicObject::NextFrame() {
    if (!cycle_.IsRunning()) return;
    cycle_.Step();
    UpdateRect();
}

void TVEBasicObject::UpdateRect() {
    if (!animation_) return ShowGridCell();
    // At a speed of 0.25 the frames 0, 0.25, 0.5 and 0.75 all count as frame 0. Returning early
    // keeps a clipped region or an offset set by hand until the whole number changes.
    if (GetFrame() == shownFrame_) return;
    shownFrame_ = GetFrame();
    if (const TVESpriteFrame* frame = animation_->FrameAtIndex(shownFrame_)) ShowFrame(*frame);
}

void TVEBasicObject::ShowSheet(TVESpriteAnimation* animation, int start, int count,
                               engine::Size untrimmed) {
    if (animation_ != animation) animation_ = engine::Ref(animation);
    // Taken from the untrimmed size, so that frames trimmed differently still turn about the same
    // point.
    pivot_ = {untrimmed.width / 2, untrimmed.height / 2};
    cycle_.animated = count > 1;
    cycle_.start = start;
    cycle_.current = start;
    cycle_.count = count;
    // Forces a reload: frame 0 of a new sheet would otherwise pass for the frame 0 already shown.
    shownFrame_ = TVESpriteAnimation::kNoFrame;
    UpdateRect();
}

void TVEBasicObject::ShowFrame(const TVESpriteFrame& frame) {
    SetRect(frame.rectangle);
    frameRotated_ = frame.rotated;
    // Must follow `SetRect`, which has just set the size to that of the trimmed region.
    size_ = frame.untrimmedSize;
    trim_ = frame.offset;
    // Mirrors the margin: 60 points of picture at offset 10 in a frame 100 wide move to offset 30.
    if (flipHorizontal_) trim_.x = size_.width - (source_.width + trim_.x);
    if (flipVertical_) trim_.y = size_.height - (source_.height + trim_.y);
}

void TVEBasicObject::ShowGridCell() {
    // A grid cell brings no offset of its own, so the one that `Clip` changed is put back before
    // `SetRect` forgets it.
    if (unclipped_) trim_ = unclipped_->trim;
    const int cell = static_cast<int>(cycle_.start + cycle_.current);
    // Cells run row by row: with 4 columns, cell 6 is column 2 of row 1, which for cells of 32 by
    // 32 and base (0, 0) starts at (64, 32).
    const int column = cell % columns_;
    const int row = cell / columns_;
    SetRect(std::trunc(column * size_.width + gridBase_.x),
            std::trunc(row * size_.height + gridBase_.y), size_.width, size_.height);
}

// Placement and look

void TVEBasicObject::SetCenter(float x, float y) {
    SetCenterX(x);
    SetCenterY(y);
}

void TVEBasicObject::SetScalingFactor(float scale) {
    // Uses the virtual setters, so a class that overrides them sees this change too.
    SetScaleX(scale);
    SetScaleY(scale);
}

void TVEBasicObject::SetScaleFromCenter(float scale) {
    // Read before scaling, since the centre depends on the scale. An object 100 wide at x 0 has
    // its centre at 50; doubled, it moves to x -50.
    const Point centre = GetCenter();
    SetScalingFactor(scale);
    SetCenter(centre);
}

void TVEBasicObject::SetColor(float red, float green, float blue, float alpha) {
    color_ = {red, green, blue, alpha};
}

void TVEBasicObject::SetColorWith(float red, float green, float blue) {
    color_ = {red, green, blue, color_.alpha};
}

// Touch

Rect TVEBasicObject::TouchArea() const {
    return {location_.x - touchExtra_.x + trim_.x, location_.y - touchExtra_.y + trim_.y,
            GetDrawRectWidth() + 2 * touchExtra_.x, GetDrawRectHeight() + 2 * touchExtra_.y};
}

bool TVEBasicObject::ContainsPoint(int x, int y) const {
    const Point touch{static_cast<float>(x), static_cast<float>(y)};
    if (rotation_ == 0) return TouchArea().Contains(touch);
    // Turning the touch back is the same as turning the area.
    return TouchArea().Contains(
        TVEUtils::RotatePoint(touch, location_ + pivot_, -TVEUtils::ToRadians(rotation_)));
}

void TVEBasicObject::StartDrag() {
    EngineUtils& screen = *EngineUtils::GetInstance();
    // A repeated call keeps the recorded start, so the object still returns to where the drag
    // began.
    if (screen.draggedObject == this) return;
    // The other object has to stop first, as its way back uses the start point overwritten below.
    if (screen.draggedObject) screen.draggedObject->StopDrag();
    screen.draggedObject = this;
    screen.dragStartX = static_cast<int>(GetCenterX());
    screen.dragStartY = static_cast<int>(GetCenterY());
}

void TVEBasicObject::StopDrag() {
    EngineUtils& screen = *EngineUtils::GetInstance();
    // The start point belongs to the object in the slot; for any other one this does nothing.
    if (screen.draggedObject != this) return;
    screen.draggedObject = nullptr;
    TVETweener::AddTween(this, screen.dragStartX, screen.dragStartY, kDragReturnFrames);
}

// Key-frame motion

void TVEBasicObject::PlayMotionTweenWithName(const std::string& name, int loops) {
    // Starts from a clean state: frame, loops, offset and pause of an earlier motion are gone.
    motion_ = {};
    motion_.tween = engine::Ref(TVEMotionTweenCache::GetInstance()->GetMotionTweenByName(name));
    motion_.baseRotation = rotation_;
    motion_.loopLimit = loops;
    if (!motion_.tween) engine::LogMissingAsset("motion", name);
}

void TVEBasicObject::PlayMotionTweenWithName(const std::string& name, int loops, Point start) {
    PlayMotionTweenWithName(name, loops);
    // If the motion begins at (100, 50) and the start is (240, 160), every position is moved by
    // (140, 110).
    if (motion_.tween) motion_.offset = start - motion_.tween->PoseAt(0).centre;
}

void TVEBasicObject::PlayMotionTweenFromCenter(const std::string& name, int loops) {
    PlayMotionTweenWithName(name, loops, GetCenter());
}

void TVEBasicObject::ApplyMotionTween() {
    const TVEMotionTween::Pose* pose = motion_.Step();
    // Without a pose the object stays as the last one left it.
    if (!pose) return;
    // Scale goes before the centre, because `SetCenter` works out the position from the scaled
    // size.
    SetScaleX(pose->scaleX);
    SetScaleY(pose->scaleY);
    SetCenter(pose->centre + motion_.offset);
    SetRotation(motion_.baseRotation + pose->rotation);
    SetAlpha(pose->alpha);
}

// Drawing

void TVEBasicObject::SetMaskRect(int x, int y, int width, int height) {
    mask_ = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
             static_cast<float>(height)};
}

void TVEBasicObject::Clip() {
    // The steps below divide by both scales.
    if (scaleX_ <= 0 || scaleY_ <= 0) return;
    // Remembers the whole region on the first call, so that repeated clipping starts from it and a
    // moving object can come back into view.
    if (!unclipped_) unclipped_ = {source_, trim_};
    const auto [source, trim] = *unclipped_;

    // How much lies outside the mask on each side, in the picture's own points.
    const float maskLeft = (mask_.x - location_.x) / scaleX_ - trim.x;
    const float maskBottom = (mask_.y - location_.y) / scaleY_ - trim.y;
    const float left = std::max(maskLeft, 0.0f);
    const float bottom = std::max(maskBottom, 0.0f);
    // An object at x 100 with scale 2, no trim and a width of 80, under a mask from 120 to 220,
    // has its mask start at 10: left loses 10, right loses 80 - (10 + 50) = 20, and 50 points
    // remain.
    const float right = std::max(source.width - (maskLeft + mask_.width / scaleX_), 0.0f);
    const float top = std::max(source.height - (maskBottom + mask_.height / scaleY_), 0.0f);

    // A mirrored picture shows the region's right end on the left, so the region's start moves by
    // the opposite cut.
    const float cutAcross = flipHorizontal_ ? right : left;
    // The region is measured from its top but the position from the bottom, hence the top cut. A
    // flip or a rotated frame swaps this, and both together cancel out.
    const float cutDown = flipVertical_ != frameRotated_ ? bottom : top;
    // Written directly, as `SetRect` would also change the size and discard the remembered region.
    source_.CreateFrom(source.x + (frameRotated_ ? cutDown : cutAcross),
                       source.y + (frameRotated_ ? cutAcross : cutDown),
                       std::max(source.width - left - right, 0.0f),
                       std::max(source.height - bottom - top, 0.0f));
    // Moving the offset by the left and bottom cuts keeps the remaining part where it was on the
    // screen.
    trim_ = {trim.x + left, trim.y + bottom};
}

void TVEBasicObject::Draw() {
    // Runs first because it changes the position, scale and rotation used below.
    if (IsMotionTweening()) ApplyMotionTween();
    const View view = CurrentView();
    const Point centre = view.ToWindow(location_ + Offset{pivot_.x * scaleX_, pivot_.y * scaleY_});

    engine::MatrixStack::Push();
    engine::MatrixStack::Translate(centre.x, centre.y, kDepth);
    engine::MatrixStack::Rotate(rotation_, 0, 0, 1);
    PreDraw();
    // Worked out after `PreDraw`, so a change of visibility or alpha made there counts for this
    // draw.
    const bool shown = visible_ && color_.alpha > 0;
    if (shown) DrawPicture(view);
    PostDraw();
    engine::MatrixStack::Pop();

    // A hidden object's animation stands still, while its motion has already gone on above.
    if (shown) NextFrame();
}

void TVEBasicObject::SpecDraw() {
    const View view = CurrentView();
    const auto [x, y, width, height] = TouchArea();
    // Listed around the edge, so that the outline does not cross itself.
    std::array<Point, 4> corners{
        {{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}}};
    for (Point& corner : corners) {
        corner = view.ToWindow(
            TVEUtils::RotatePoint(corner, location_ + pivot_, TVEUtils::ToRadians(rotation_)));
    }
    // Gives new values on each call, so the outline changes colour with every draw.
    const auto dim = [] { return engine::RandomBetween(0.2f, 0.6f); };
    GLUtils::DrawPolygon(corners, {dim(), dim(), dim()}, /*filled=*/false);
}

void TVEBasicObject::DrawRegion(TVECCTexture2D texture, const StretchedRegion& region) {
    texture.drawStretchedTextureAtPosition(region);
}

TVEBasicObject::View TVEBasicObject::CurrentView() const {
    const EngineUtils& screen = *EngineUtils::GetInstance();
    View view{.origin = {static_cast<float>(screen.getscreenWidthOffset()),
                         static_cast<float>(screen.getscreenHeightOffset())},
              .density = static_cast<float>(screen.PixelsPerPoint()),
              .zoom = screen.getResolutionHandler()};
    // Layer 0 ignores the camera and must not reach the division.
    if (layer_ != 0) {
        // Done before the zoom is multiplied, so the screen zoom does not scale the camera's
        // shift. With layer 2, camera x 100, density 2 and zoom 1, the origin moves 100 pixels
        // left.
        view.origin = view.ToWindow({-screen.getCameraX() / layer_, -screen.getCameraY() / layer_});
        view.zoom *= screen.getScreenZoomFactor();
    }
    return view;
}

void TVEBasicObject::DrawPicture(const View& view) {
    // For an index the sheet lacks, `UpdateRect` has left the region of an earlier frame in place,
    // so nothing is drawn.
    if (animation_ && !animation_->FrameAtIndex(shownFrame_)) return;
    engine::Texture2D* texture = GetTexture();
    if (!texture) return;
    // Scales texels, not points: at density 2, zoom 0.5 and scale 3, a region 40 points wide is 80
    // texels and covers 120 pixels. The corner is relative to the pivot, to which `Draw` has moved
    // the origin.
    const float widthScale = view.zoom * scaleX_;
    const float heightScale = view.zoom * scaleY_;
    DrawRegion(TVECCTexture2D(*texture),
               {.source = source_.Scaled(view.density),
                .corner = {(trim_.x - pivot_.x) * view.density * widthScale,
                           (trim_.y - pivot_.y) * view.density * heightScale},
                .widthScale = widthScale,
                .heightScale = heightScale,
                .flipHorizontal = flipHorizontal_,
                .flipVertical = flipVertical_,
                .skew = skew_,
                .rotated = frameRotated_,
                .color = color_.Premultiplied()});
}

}  // namespace tolvane
