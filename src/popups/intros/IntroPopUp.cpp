/*
 * Plays the fanfare as a chain of tweens, each stage started by the end of the one before.
 * LoadContent starts the words' flight and their spin together; the end of the flight sends up the
 * pirate, and his landing sets off the last two sparks. The flags set along the way decide what
 * Draw shows, and Update waits for the third spark to reach its cue.
 */
#include "popups/intros/IntroPopUp.h"

#include "framework/services/EasingNames.h"

namespace slots {
namespace {

constexpr float kWordWidth = 110;
constexpr int kWordFlightFrames = 10;
constexpr Point kTitleCentre = kScreenCentre + Offset{0, 70};
constexpr Offset kSparkNudge{-15, 0};
// The frame of the third spark on which the call to action appears.
constexpr int kCueFrame = 13;

}  // namespace

IntroPopUp::IntroPopUp(PopUpID id, Script script)
    : PopUp(id, {"popups", "characters", "bonusAnim"}), script_(std::move(script)) {}

void IntroPopUp::LoadContent() {
    leftWord_.Show(script_.leftWord, kTitleCentre + Offset{-kWordWidth / 2, 0});
    rightWord_.Show(script_.rightWord, kTitleCentre + Offset{kWordWidth / 2, 0});
    pirate_.Show("bonusAnim/pirate", {kScreenCentre.x, 0});
    textTween();
}

void IntroPopUp::Update() {
    // The flag stays set once the spark has moved past the cue frame.
    if (pirateLanded_ && thirdSpark_.GetFrame() == kCueFrame) callingToAction_ = true;
}

void IntroPopUp::Draw() {
    drawDarkBg();
    rightWord_.Draw();
    leftWord_.Draw();
    if (wordsMet_) {
        firstSpark_.Draw();
        pirate_.Draw();
    }
    if (pirateLanded_) {
        secondSpark_.Draw();
        thirdSpark_.Draw();
    }
}

int IntroPopUp::HandleEndAt(int x, int y) {
    const int result = buttons_.Release(x, y);
    // A button may be released in mid-fanfare, while tweens that hold `this` are still running.
    if (result != kNoButton) tolvane::Tweener::RemoveAllTweens();
    return result;
}

void IntroPopUp::textTween() {
    tweens_.Add(
        tolvane::kTweenEaseInOutBounce, kScreenSize.width, kScreenCentre.x, kWordFlightFrames,
        [this](float x) { updateTextMotion(x); }, [this] { pirateTween(); });
    tweens_.Add(
        tolvane::kTweenEaseNone, 0, 360, kWordFlightFrames,
        [this](float degrees) { updateTextRotation(degrees); }, [this] { sparkAnimation1(); });
}

void IntroPopUp::updateTextMotion(float x) {
    // With no gap, x runs from 480 to 240: the right word goes from 480 to 240, the left from -110
    // to 130, one word width short of 240.
    rightWord_.SetX(x + script_.wordGap);
    leftWord_.SetX(kScreenSize.width - x - kWordWidth - script_.wordGap);
}

void IntroPopUp::updateTextRotation(float degrees) {
    rightWord_.SetRotation(degrees);
    // Turns against the right word, 270 degrees to its 90, and both end upright.
    leftWord_.SetRotation(360 - degrees);
}

void IntroPopUp::pirateTween() {
    tweens_.Add(
        tolvane::kTweenEaseOutBounce, -50, kScreenCentre.y - 70, script_.pirateFrames,
        [this](float y) { updatePirateMotion(y); }, [this] { sparkAnimation2(); });
}

void IntroPopUp::sparkAnimation1() {
    firstSpark_.PlayOnce("bonusAnim/fire", 0.5f, kTitleCentre + kSparkNudge);
    wordsMet_ = true;
}

void IntroPopUp::sparkAnimation2() {
    secondSpark_.PlayOnce("bonusAnim/fire2", 0.8f, kTitleCentre + kSparkNudge);
    thirdSpark_.PlayOnce("bonusAnim/fire3", 0.65f, kScreenCentre + kSparkNudge);
    pirateLanded_ = true;
}

}  // namespace slots
