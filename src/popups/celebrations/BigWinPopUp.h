#pragma once

#include <array>
#include <cstdint>

#include "popups/celebrations/CelebrationPopUp.h"

namespace slots {

// Drops a big win in with a bounce, and offers to share it or to gamble it. Once the intro is
// over, a tap anywhere else collects it. The machine credits the win and removes the popup.
class BigWinPopUp : public CelebrationPopUp {
public:
    enum Result { kDouble, kShare, kCollect };

    explicit BigWinPopUp(int64_t win);

    void LoadContent() override;
    void UnloadContent() override;
    void Update() override;
    void Draw() override;
    void HandleTouchAt(int x, int y) override;
    int HandleEndAt(int x, int y) override;

    // Only remembered.
    void SetNiceSpin() { niceSpin_ = true; }

private:
    void GlitterBounceTween();
    void UpdateGlitterPosition(float y) { glitter_.SetY(y); }
    void BigWinScaleTween();
    void UpdateBigWinScale(float scale);
    void RandomizeCoinMotion();

    int64_t win_;
    bool introDone_ = false;
    bool niceSpin_ = false;
    float sway_ = 0;  // Points a frame.

    Picture glitter_;
    Picture glow_;
    Picture title_;
    std::array<Picture, 20> coins_;
    Font captions_{kCaptionFont, kWhite, 0.8f};
    Font amount_ = AmountFont(0);
};

}  // namespace slots
