/*
 * Shows the map of the stored chapter and pushes the stored level when the pirate is tapped.
 * LoadContent makes this screen the popup delegator, which is how the answer to a result popup
 * raised by a later screen arrives in PopUpCallback. Each answer that ends the visit goes through
 * Leave, which hands the delegator back and exits.
 */
#include "minigames/pick/Minigame_World1.h"

#include <algorithm>
#include <utility>

#include "engine/core/Text.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "minigames/pick/MiniGameProgress.h"
#include "minigames/pick/MinigameMessageScreen.h"
#include "minigames/pick/Minigame_LevelScreen.h"
#include "minigames/pick/PickRules.h"
#include "popups/login/FBLoginPopUp.h"
#include "popups/login/SocialActions.h"
#include "popups/rewards/SwashbucklingResultPopUp.h"

namespace slots {
namespace {

using engine::MakeRef;
using pick_rules::kChapters;
using pick_rules::kLevels;
using tolvane::PopUps;

// From the middle of the screen to the landmarks of assets/package/pick-game/maps.xml.
constexpr Offset kDestinations[kChapters][kLevels] = {
    {{-130, -60}, {0, -5}, {125, -55}},
    {{130, -55}, {5, -70}, {-115, -10}},
    {{-125, -15}, {-5, -70}, {120, -15}},
    {{125, -20}, {0, -65}, {-125, -50}},
};

// Upward from the pirate's feet.
constexpr engine::Size kTouchArea{100, 100};

}  // namespace

// The stored numbers index kDestinations, so they are clamped to its bounds: a chapter of 0
// becomes 1, and a level above kLevels becomes kLevels.
Minigame_World1::Minigame_World1(int bet)
    : chapter_(std::clamp(MiniGameProgress::Chapter(), 1, kChapters)),
      level_(std::clamp(MiniGameProgress::Level(), 1, kLevels)),
      messageDue_(chapter_ == 1 && level_ == 1) {
    MiniGameProgress::SetBet(bet);
    sheets_.AddBackdrop(engine::Format("MinigameChapter%d", chapter_));
}

// Also runs during construction, for the initial value of sparkles_, so chapter_ and level_ must
// stay declared before that member. Both count from 1: chapter 1, level 2 lies at {0, -5} from the
// centre.
Point Minigame_World1::Destination() const {
    return kScreenCentre + kDestinations[chapter_ - 1][level_ - 1];
}

void Minigame_World1::LoadContent() {
    background_.Show(engine::Format("MinigameChapter%d/bg", chapter_), kScreenCentre);
    pirate_.Play("MinigameWorld1/PirateAnim01", 0.2f, Destination());
    pirate_.SetY(Destination().y);
    fireflies_.emplace("MinigameWorld1/Firefly1");
    PlayBackgroundMusic("MinigameBg.wav");
    // Has to be read before this screen takes its place, or Leave would have nothing to restore.
    previousDelegator_ = PopUps().getDelegator();
    PopUps().setDelegator(this);
}

void Minigame_World1::Update(int64_t /*milliseconds*/) {
    // Tests and clears the flag in one step, so the message is pushed once and not again when
    // updates resume after it.
    if (std::exchange(messageDue_, false)) {
        tolvane::PushScreen(
            MakeRef<MinigameMessageScreen>("Explore the sparkling areas to rake in gold coins!"));
    }
    sparkles_.Step();
}

void Minigame_World1::Draw() {
    background_.Draw();
    sparkles_.Draw();
    pirate_.Draw();
    fireflies_->UpdateAndDraw();
}

void Minigame_World1::HandleTouchAtX(int x, int y) {
    const Point feet = Destination();
    // Centred on the feet in x and rising from them in y: feet at (200, 100) give 150 to 250
    // across and 100 to 200 up.
    const engine::Rect area{feet.x - kTouchArea.width / 2, feet.y, kTouchArea.width,
                            kTouchArea.height};
    // A map that is already leaving must not push another level.
    if (IsExiting() || !area.Contains({static_cast<float>(x), static_cast<float>(y)})) return;
    tolvane::PushScreen(MakeRef<Minigame_LevelScreen>(chapter_, level_));
}

void Minigame_World1::PopUpCallback(int popUpID, int result) {
    if (result == tolvane::IPopUp::kNoButton) return;
    if (popUpID == kSwashbucklingResultPopUp) AnswerResult(result);
    if (popUpID == kFBLoginPopUp) AnswerSocialLogin(result);
}

// The popup has removed itself, and has asked a guest who wants to share to log in.
void Minigame_World1::AnswerResult(int result) {
    if (result == SwashbucklingResultPopUp::kShare) {
        // Stays on screen and remains the delegator, because the answer to the login popup is
        // still to come and ends in AnswerSocialLogin.
        if (!GameUtil::GetInstance()->IsFBLogin()) return;
        ShareStory("f_2");
    }
    Leave();
}

void Minigame_World1::AnswerSocialLogin(int result) {
    // Unlike the result popup, this one has to be removed here. The map leaves whatever the answer
    // was; kConnect only adds the login.
    PopUps().removePopUp();
    Leave();
    if (result == FBLoginPopUp::kConnect) LogInWithSocialNetwork();
}

void Minigame_World1::Leave() {
    // Handed back before the exit, so that later answers do not go to a screen that is gone.
    PopUps().setDelegator(previousDelegator_);
    ExitScreen();
}

}  // namespace slots
