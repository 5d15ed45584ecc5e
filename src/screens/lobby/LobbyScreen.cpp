/*
 * Joins the carousel, the heads-up display and the bottom panel into one screen and answers the
 * popups raised over them. The constructor and LoadContent settle what the visit brings; the first
 * Update opens a due scratch card and queues the notices, and later ones move the parts along.
 * While the panel is up it takes the touches alone. Popup answers arrive in PopUpCallback, while
 * the back key goes through HandleBackButton, which puts off some dismissals to the next Update.
 */
#include "screens/lobby/LobbyScreen.h"

#include "StoredKeys.h"
#include "bridge/ActivityJni.h"
#include "bridge/MiscAdapter.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "minigames/scratch/MiniGame_ScratchGame.h"
#include "popups/bonus/HourlyBonusPopUp.h"
#include "popups/celebrations/LevelUnlockedPopUp.h"
#include "popups/login/FBLoginPopUp.h"
#include "popups/login/SocialActions.h"
#include "popups/notices/ConnectionLostPopUp.h"
#include "popups/notices/QuitPopUp.h"
#include "popups/notices/SunsetPopUp.h"
#include "popups/rewards/AchievementUnlockedPopUp.h"
#include "screens/hud/HUD.h"
#include "screens/hud/HUDBar.h"
#include "screens/lobby/LeaderBoard.h"
#include "screens/lobby/LobbyVisit.h"
#include "screens/lobby/SlotSelector.h"

namespace slots {
namespace {

using engine::MakeRef;
using tolvane::PopUpManager;
using tolvane::PopUps;

struct BalanceBracket {
    int64_t highest;
    const char* name;
};

// Sorted by rising upper bound, which the search relies on: it takes the first bracket that
// reaches the balance.
constexpr BalanceBracket kBalanceBrackets[] = {
    {0, "1_x_1,000_Coin_balance"},           {1'000, "1_x_1K_Coin_balance"},
    {10'000, "1K_x_10K_Coin_balance"},       {100'000, "10K_x_100K_Coin_balance"},
    {1'000'000, "100K_x_1M_Coin_balance"},   {10'000'000, "1M_x_10M_Coin_balance"},
    {100'000'000, "10M_x_100M_Coin_balance"}};

HUD& Hud() { return *HUD::GetInstance(); }

// The hourly popup removes itself.
void AnswerHourlyBonus(int result) {
    // An offline answer leaves a request made meanwhile standing, so the next update offers the
    // bonus again; any other answer drops it.
    if (result == HourlyBonusPopUp::kOffline) {
        tolvane::RaisePopUp(MakeRef<ConnectionLostPopUp>());
    } else {
        GameUtil::hourlyBonusPopUpRequested = false;
    }
}

}  // namespace

LobbyScreen::LobbyScreen()
    : panel_(MakeRef<LeaderBoard>()),
      carousel_(MakeRef<SlotSelector>(GameData::GetInstance()->GetNumberOfMachines())) {
    Player().SetUserLastLogin();
    tolvane::EngineUtils::GetInstance()->ResetScreenToOriginalSize();
    PopUps().setDelegator(this);
    CheckForPendingTransactionOrProducts();
    lobby_visit::ReportNewSession();
    lobby_visit::PublishUnlockStory();
    // The same question is asked again in LoadContent; here it decides whether to load the card's
    // art early.
    if (ScratchCardIsDue()) scratchCardArt_ = tolvane::ArtAhead(MiniGame_ScratchGame::ArtNames());
}

LobbyScreen::~LobbyScreen() = default;

tolvane::TVEGameScreen::TextureNames LobbyScreen::GetTexturesOfContent() {
    TextureNames names = LeaderBoard::TextureNames();
    names.emplace_back(HUDBar::kSheet);  // For the first visit, which makes the heads-up display.
    return names;
}

void LobbyScreen::LoadContent() {
    GameUtil& game = *GameUtil::GetInstance();
    Player().SetAndroidPushId();
    // Counted before the first update, whose prompts depend on the number of this visit.
    game.SetLobbyScreenOpenCount(game.GetLobbyScreenOpenCount() + 1);
    Hud().SetHomeButtonStatus(false);
    Hud().CalculateProgress();

    carousel_->LoadContent();
    panel_->LoadContent();
    background_.Show("lobby/lobby_bg", kScreenCentre);
    PlayBackgroundMusic("background.mp3");
    // The bonus is raised before the owed popups, and both before the notices that the first
    // update adds.
    lobby_visit::OfferBonus();
    lobby_visit::ShowOwedPopUps();
    if (game.IsFBLogin()) tolvane::TVETextureCache::ResetShader();
    Hud().SetDisplayCoinAmount(Player().GetTotalCoins());
    RevealScreen();

    lobby_visit::StampDay();
    if (GameUtil::enteredLobbyFromLoading) {
        // Noted here and acted on in the first update, which pushes the card's screen.
        scratchCardDue_ = ScratchCardIsDue();
    } else if (tolvane::Misc().GetBoolean(stored_key::kAddCrossPromoCoins, false)) {
        lobby_visit::CrossPromoReward();
    }
}

// Once a day, when the lobby opens after the loading screen.
bool LobbyScreen::ScratchCardIsDue() {
    return GameUtil::enteredLobbyFromLoading &&
           GameData::GetInstance()->GetDailyBrimhaulRemainingTime() == 0;
}

void LobbyScreen::UnloadContent() {
    // Kept up to this point, since the first update still asks whether the player came from the
    // loading screen.
    GameUtil::enteredLobbyFromLoading = false;
    scratchCardArt_.Clear();
    tolvane::Tweener::RemoveAllTweens();
    carousel_->UnloadContent();
    panel_->UnloadContent();
    StopAllSoundEffects();
    StopBackgroundMusic();
}

void LobbyScreen::Update(int64_t) {
    if (std::exchange(scratchCardDue_, false)) {
        tolvane::PushScreen(MakeRef<MiniGame_ScratchGame>(/*freePlayAvailable=*/true));
    }
    // Released after the push, so the art is still held while the card is being made.
    scratchCardArt_.Clear();
    lobby_visit::OfferRequestedHourlyBonus();
    if (!std::exchange(queueBuilt_, true)) lobby_visit::AddPopUpToQueue();
    carousel_->Update();
    panel_->Update();
    Hud().Update();
    // An empty popUpToClose_ equals no number, so nothing happens without a request. If another
    // popup has come to the front since the key was pressed, that one is left alone.
    if (std::exchange(popUpToClose_, {}) == PopUps().getCurrentPopUp()) PopUps().dismissPopUp();
}

void LobbyScreen::Draw() {
    background_.Draw();
    carousel_->Draw();
    Hud().Draw();
    panel_->Draw();
}

void LobbyScreen::HandleTouchAtX(int x, int y) {
    if (!panel_->IsActive()) {
        carousel_->HandleTouchAtX(x, y);
        Hud().HandleTouchAtX(x, y);
    }
    panel_->HandleTouchAtX(x, y);
}

void LobbyScreen::HandleTouchMoveAtX(int x, int y) {
    if (!panel_->IsActive()) {
        carousel_->HandleTouchMoveAtX(x, y);
        Hud().HandleTouchMoveAtX(x, y);
    }
    panel_->HandleTouchMoveAtX(x, y);
}

void LobbyScreen::HandleTouchEndAtX(int x, int y) {
    // Asked before the panel gets the touch: the tap that lowers it would otherwise reach the
    // machines behind it as well.
    if (!panel_->IsActive()) {
        carousel_->HandleTouchEndAtX(x, y);
        Hud().HandleTouchEndAtX(x, y);
    }
    panel_->HandleTouchEndAtX(x, y);
}

void LobbyScreen::HandleBackButton() {
    switch (const int front = PopUps().getCurrentPopUp()) {
        case PopUpManager::kNoPopUp: tolvane::RaisePopUp(MakeRef<QuitPopUp>()); break;
        // Closing by the back key counts as an answer: a guest is asked to log in, as after the
        // button.
        case kWelcomeBonusPopUp: lobby_visit::InviteGuestToLogIn(); [[fallthrough]];
        case kHourlyBonusPopUp:
        case kQuitPopUp: popUpToClose_ = front; break;
        default: PopUps().dismissPopUp();
    }
}

void LobbyScreen::PopUpCallback(int popUpID, int result) {
    // A popup that reports no button keeps its place.
    if (result == tolvane::IPopUp::kNoButton) return;

    switch (popUpID) {
        case kWelcomeBonusPopUp:
            PopUps().removePopUp();
            lobby_visit::InviteGuestToLogIn();
            break;
        case kFBLoginPopUp:
            PopUps().removePopUp();
            if (result == FBLoginPopUp::kConnect) LogInWithSocialNetwork();
            break;
        case kQuitPopUp:
            PopUps().removePopUp();
            if (result == QuitPopUp::kYes) bridge::QuitGameJni();
            break;
        case kSunsetPopUp:
            SunsetPopUp::OpenChosenGame(result);
            PopUps().removePopUp();
            break;
        case kLevelUnlockedPopUp:
            PopUps().removePopUp();
            if (result == LevelUnlockedPopUp::kShare) ShareStory(LevelUnlockedPopUp::kStory);
            break;
        case kAchievementUnlockedPopUp:
            // Paid before the removal, while the answered popup is still in place.
            AchievementUnlockedPopUp::PayRewardInFront();
            PopUps().removePopUp();
            break;
        case kSponsorPayPopUp: PopUps().removePopUp(); break;
        case kHourlyBonusPopUp: AnswerHourlyBonus(result); break;
    }
}

std::string LobbyScreen::GetToday() { return GameUtil::GetToday(); }

std::string LobbyScreen::GetDailyCoinBalanceForLogging() {
    // A balance of 50,000 passes the 10,000 bracket and takes the next, 10K_x_100K_Coin_balance;
    // above 100 million no bracket fits.
    for (const auto& [highest, name] : kBalanceBrackets) {
        if (Player().GetTotalCoins() <= highest) return name;
    }
    return "Above_100M_Coin_balance";
}

}  // namespace slots
