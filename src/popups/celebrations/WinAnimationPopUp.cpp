/*
 * Runs the win show frame by frame from shared counters: `drop_` brings the big-win text down,
 * then `countdown_` cues the slide and ends the rain. These steps run for every kind, even where
 * the text is not drawn, because the countdown depends on them. The silent kinds close on a frame
 * count, the others once everything is still and the music has stopped. Both ways, and a tap, end
 * in `Close`.
 */
#include "popups/celebrations/WinAnimationPopUp.h"

#include <algorithm>

#include "framework/screen/PopUpManager.h"
#include "screens/hud/HUD.h"

namespace slots {
namespace {

constexpr float kMiddle = kScreenCentre.x;
constexpr int kSlideCue = 5;
constexpr float kSlideStep = 20;
constexpr float kDropStep = 10;
constexpr float kBigWinTextY = 0.56f * kScreenSize.height;
// How far a win moves down to make room for the big-win text.
constexpr float kRoomForBigWinText = 0.22f * kScreenSize.height;

// Null for a silent kind.
const char* TuneOf(winType kind) {
    switch (kind) {
        case winType::Small: return "slotsWin.wav";
        case winType::Medium: return "slotsWin1.wav";
        case winType::Large: return "slotsWin2.wav";
        case winType::Big:
        case winType::FreeSpins: return "bigWinTune.wav";
        default: return nullptr;
    }
}

void DrawAt(Picture& picture, Point centre) {
    picture.SetCenter(centre);
    picture.Draw();
}

}  // namespace

// Call it before `LoadContent`, which picks the tune by kind. The comparison relies on the enum's
// order: Big, Plain and FreeSpins come after Large, and `DrawSlidingWin` undoes the shift for
// Plain.
void WinAnimationPopUp::SetWinType(winType kind) {
    kind_ = kind;
    if (kind > winType::Large) slide_.y = -kRoomForBigWinText;
}

void WinAnimationPopUp::SetScore(int64_t amount) { amountText_ = GainText(amount); }

void WinAnimationPopUp::LoadContent() {
    coin_.PlayAnimationWithName(kCoinAnimation, 0.5f);
    youWon_.PlayAnimationWithName("common/winAnim/youWon", 0);
    freeSpinText_.Show("common/winAnim/freeSpinText");
    betterLuck_.Show("common/winAnim/betterLuck", {kMiddle, 100});
    bigWinText_.PlayAnimationWithName("common/winAnim/bigWinText", 0);
    // From here the text shrinks by 0.1 a frame, reaching full size after 40 frames, and fades in
    // by 0.02, taking 50.
    bigWinText_.SetScalingFactor(5);
    bigWinText_.SetAlpha(0);
    if (const char* tune = TuneOf(kind_)) PlayTune(tune);
}

void WinAnimationPopUp::UnloadContent() {
    CelebrationPopUp::UnloadContent();
    engine::AudioEngine::StopAllEffects();
}

// The three parts are stepped before their results are combined, so none is skipped while another
// still moves. A timed kind closes on the 121st update, when the counter of 120 falls below 0.
void WinAnimationPopUp::Update() {
    const bool raining = UpdateRain();
    const bool sliding = UpdateSlide(raining);
    const bool dropping = UpdateBigWinText();
    const bool settled = !raining && !sliding && !dropping && countdown_ <= 0;

    if (IsTimed()) {
        if (--framesToTimeOut_ < 0) Close();
    } else if (settled && !engine::AudioEngine::IsMusicPlaying()) {
        Close();
    }
}

// Both fields are moved before the `||`, which would otherwise skip the confetti while coins fall.
// Once the countdown is at 0 nothing respawns, and the rain runs out.
bool WinAnimationPopUp::UpdateRain() {
    const bool coinsFell = coins_.Update(/*respawn=*/countdown_ > 0);
    const bool confettiFell = confetti_.Update(/*respawn=*/countdown_ > 0);
    return coinsFell || confettiFell;
}

// The win waits off screen until the countdown is at 5, then moves 20 points a frame. Until it has
// arrived this returns true, which keeps the popup open.
bool WinAnimationPopUp::UpdateSlide(bool raining) {
    if (slide_.x < 0) {
        if (countdown_ <= kSlideCue) slide_.x += kSlideStep;
        return true;
    }
    if (!raining) --countdown_;
    return false;
}

// The drop of 160 takes 16 frames at 10 each. The next five bring the countdown from 10 to 5, so
// the slide starts on the 22nd update.
bool WinAnimationPopUp::UpdateBigWinText() {
    const bool dropping = drop_ > 0;
    if (dropping) {
        drop_ -= kDropStep;
    } else {
        --countdown_;
        bigWinText_.SetScalingFactor(std::max(bigWinText_.GetScale() - 0.1f, 1.f));
        bigWinText_.SetAlpha(std::min(bigWinText_.GetAlpha() + 0.02f, 1.f));
    }
    bigWinText_.SetCenter(kMiddle, kBigWinTextY + drop_);
    return dropping;
}

int WinAnimationPopUp::HandleEndAt(int /*x*/, int /*y*/) {
    Close();
    return kNoButton;
}

// The delegator, if there is one, is told before the popup is dismissed. The result depends on the
// kind and not on the cause: a tap on a timed kind also reports `kTimedOut`.
void WinAnimationPopUp::Close() {
    if (auto* delegator = tolvane::PopUpManager::GetInstance()->getDelegator()) {
        delegator->PopUpCallback(GetPopUpID(), IsTimed() ? kTimedOut : kFinished);
    }
    Dismiss();
}

void WinAnimationPopUp::Draw() {
    if (kind_ == winType::FreeSpins) {
        DrawFreeSpinsTotal();
    } else if (kind_ != winType::Nothing) {
        DrawSlidingWin();
    }
    DrawRain();
    if (kind_ == winType::Big) bigWinText_.Draw();
    // Drawn last, so the HUD stays visible above the dark background and the rain.
    HUD::GetInstance()->Draw();
}

void WinAnimationPopUp::DrawFreeSpinsTotal() {
    drawDarkBg();
    // The text is empty when the score was 0 or less, or was never set; the round then ends with
    // the consolation picture.
    if (amountText_.empty()) {
        DrawAt(coin_, {kMiddle, 150});
        DrawAt(freeSpinText_, {kMiddle, 190});
        betterLuck_.Draw();
        return;
    }
    DrawAt(youWon_, {kMiddle, 170});
    DrawAt(coin_, {kMiddle, 128});
    blueAmount_.DrawCentred({kMiddle, 57}, amountText_);
    DrawAt(freeSpinText_, {kMiddle, 220});
}

void WinAnimationPopUp::DrawSlidingWin() {
    // Plain does not slide: clearing both offsets puts it in place from its first drawn frame.
    if (kind_ == winType::Plain) slide_ = {};
    DrawAt(coin_, Point{kMiddle, 112} + slide_);
    goldAmount_.DrawCentred(Point{kMiddle, 128} + slide_, amountText_);
    if (kind_ != winType::Big) DrawAt(youWon_, Point{kMiddle, 240} + slide_);
}

// Medium halves the rain: 10 of 20 coins and, rounded down, 12 of 25 pieces of confetti. Small and
// the timed kinds draw none, though `UpdateRain` still moves the fields.
void WinAnimationPopUp::DrawRain() {
    if (IsTimed() || kind_ == winType::Small) return;
    const size_t thinning = kind_ == winType::Medium ? 2 : 1;
    coins_.Draw(kCoinCount / thinning);
    confetti_.Draw(kConfettiCount / thinning);
}

}  // namespace slots
