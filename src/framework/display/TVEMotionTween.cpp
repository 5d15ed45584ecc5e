/*
 * Reads a motion file in one pass into a table that holds a finished pose for every frame, so
 * looking one up later needs no interpolation. The source element fills frame 0, and each key
 * frame starts as a copy of the frame before it and changes just what its attributes name. The
 * source has to come before the key frames, because their positions and rotations are relative to
 * frame 0. The reader writes straight into the tween, which keeps what was read up to a parse
 * failure.
 */
#include "framework/display/TVEMotionTween.h"

#include <algorithm>
#include <optional>

#include "engine/files/SAXParser.h"
#include "engine/system/Log.h"
#include "framework/screen/EngineUtils.h"
#include "framework/services/TVEString.h"

namespace tolvane {

class TVEMotionTween::Reader : public engine::SAXDelegate {
public:
    explicit Reader(TVEMotionTween& tween) : tween_(tween), poses_(tween.poses_) {}

    void StartElement(const std::string& name, const engine::XmlAttributes& attributes) override {
        attributes_ = &attributes;
        // The clamp keeps the duration within the size of the pose table, whatever the file says.
        if (name == "Motion") tween_.duration_ = std::clamp(Whole("duration"), 0, kMaxFrames);
        if (name == "Source") ReadSource();
        if (name == "Keyframe") ReadKeyframe();
        if (name == "Color") ReadColor();
    }
    void EndElement(const std::string& /*name*/) override {}

    // The frames between two key frames, and after the last, keep the pose before them.
    void HoldPoseUpTo(int frame) {
        // With frame 0 set last, a call for frame 5 fills 1 to 5, and the key frame then alters
        // its copy at 5. A frame at or before the last one set copies nothing.
        for (; lastSet_ < frame; ++lastSet_) poses_[lastSet_ + 1] = poses_[lastSet_];
    }

private:
    std::string TextOf(std::string_view key) const {
        return engine::AttributeText(*attributes_, key);
    }
    int Whole(std::string_view key) const { return engine::ToInt(TextOf(key)); }
    // Tells a missing attribute from a zero: a missing one lets a key frame keep the earlier
    // value, while an explicit 0 replaces it.
    std::optional<float> Number(std::string_view key) const {
        if (!attributes_->contains(key)) return std::nullopt;
        return engine::ToDouble(TextOf(key));
    }
    bool IsKeyframeUsable() const { return keyframe_ >= 0 && keyframe_ < kMaxFrames; }

    void ReadSource() {
        const float height = EngineUtils::GetInstance()->logicalHeight;
        // The file's y grows downwards, hence the subtraction from the screen height. With a
        // height of 320 and 2 units per point, a y of 200 becomes 320 - 100 = 220.
        poses_[0] = {.centre = {Number("x").value_or(0) / unitsPerPoint_,
                                height - Number("y").value_or(0) / unitsPerPoint_},
                     .scaleX = Number("scaleX").value_or(1),
                     .scaleY = Number("scaleY").value_or(1),
                     .rotation = -Number("rotation").value_or(0)};
        tween_.symbolName_ = TextOf("symbolName");
        const float frameRate = Number("frameRate").value_or(0);
        tween_.frameTime_ = frameRate > 0 ? 1 / frameRate : 0;
    }

    void ReadKeyframe() {
        keyframe_ = Whole("index");
        // Frame 0 already has its pose from the source. The index is stored before this check, so
        // a colour inside key frame 0 still applies, and one inside a key frame beyond the table
        // is dropped.
        if (keyframe_ == 0 || !IsKeyframeUsable()) return;
        HoldPoseUpTo(keyframe_);
        const Pose& source = poses_[0];
        // Index 0 has been turned away above, so there is always a frame before this one. Position
        // and rotation are measured from the source pose and not from the previous key frame,
        // whereas a scale simply replaces the inherited one.
        Pose& pose = poses_[keyframe_] = poses_[keyframe_ - 1];
        if (const auto x = Number("x")) pose.centre.x = source.centre.x - *x / unitsPerPoint_;
        if (const auto y = Number("y")) pose.centre.y = source.centre.y - *y / unitsPerPoint_;
        if (const auto rotation = Number("rotation")) pose.rotation = source.rotation - *rotation;
        pose.scaleX = Number("scaleX").value_or(pose.scaleX);
        pose.scaleY = Number("scaleY").value_or(pose.scaleY);
    }

    void ReadColor() {
        const std::optional<float> alpha = Number("alphaMultiplier");
        // Later frames pick this alpha up because they are copied only when the next key frame, or
        // the end of the file, is reached.
        if (alpha && IsKeyframeUsable()) poses_[keyframe_].alpha = *alpha;
    }

    TVEMotionTween& tween_;
    std::vector<Pose>& poses_;
    const float unitsPerPoint_ = EngineUtils::GetInstance()->getIsIPad() ? 2 : 1;
    const engine::XmlAttributes* attributes_ = nullptr;  // Of the element being read.
    int keyframe_ = 0;
    int lastSet_ = 0;
};

TVEMotionTween* TVEMotionTween::LoadMotionFromFile(std::string name) {
    name = TVEString::toLower(std::move(name));
    if (name.find(".xml") == std::string::npos) return nullptr;
    Reader reader(*this);
    if (!engine::SAXParser(reader).ParseFile(name)) {
        engine::LogFailure("Parsing failed in TVEMotionTween");
    }
    // Runs after a failed parse too, so that the last pose read fills the rest of the table.
    reader.HoldPoseUpTo(kMaxFrames - 1);
    return this;
}

const TVEMotionTween::Pose& TVEMotionTween::PoseAt(int frame) const {
    return poses_[std::clamp(frame, 0, kMaxFrames - 1)];
}

}  // namespace tolvane
