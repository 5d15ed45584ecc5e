#pragma once

#include "framework/display/TVEBasicObject.h"
#include "framework/display/TextureUse.h"
#include "framework/services/Tweens.h"

namespace veltrano {

// The wild that covers a whole reel. It appears out of a fire, pulses, and slides away downward.
class ExpandingWildsAnimation : public tolvane::TVEBasicObject {
public:
    static constexpr char kSheet[] = "ExpandingWild";

    ExpandingWildsAnimation();

    // (x, y) is the centre of the reel's top cell.
    void StartAnimation(float x, float y, float cellHeight, float cellWidth);
    void RollBackAnimation();
    void ResetAnimation();
    void Update() {}
    void Draw() override;

    bool IsWildAnimationInProgress() const { return wildAnimationInProgress_; }
    void SetWildAnimationStatus(bool inProgress) { wildAnimationInProgress_ = inProgress; }
    bool IsRollBackAnimActive() const { return rollBackActive_; }
    bool IsRollBackAnimComplete() const { return rollBackComplete_; }

    void RollBackAnimPosition(float y);
    void UpdateBgPosition(float y);

private:
    void HandleAnimationComplete();
    void ClipToReel() const;
    void Pulse();

    tolvane::TextureUse texture_ = tolvane::TextureUse::WithSheet(kSheet);
    tolvane::TVEBasicObject background_;
    tolvane::TVEBasicObject wild_;
    tolvane::TVEBasicObject fire_;
    engine::Point centre_;
    engine::Size cell_;
    int delayFrames_ = 0;
    int pulseAngle_ = 0;  // Degrees.
    bool wildAnimationInProgress_ = false;
    bool rollBackActive_ = false;
    bool rollBackComplete_ = false;
    tolvane::Tweens tweens_;
};

}  // namespace veltrano
