#include "minigames/gamble/DoubleOrNothingScreen.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <utility>

#include "Notifications.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "framework/screen/DimWindow.h"
#include "framework/screen/FindScreen.h"
#include "gamedata/GameUtil.h"
#include "gamedata/Limits.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

constexpr char kSheet[] = "doubleOrNothing";
constexpr float kLightSpeed = 0.2f;
constexpr engine::Size kLoseLabelBox{200, 100};

constexpr int kPetFactor = 2;
constexpr int kSuitFactor = 4;
// How long the losing card stays in view.
constexpr int kLoseDelayFrames = 60;

std::string Frame(const std::string& name) { return kSheet + ("/" + name); }

// The key holds an int, so only the low 32 bits are kept.
void SaveLastResult(int64_t amount) {
    tolvane::Misc().SaveInteger(stored_key::kDoubleOrNothingStake, static_cast<int>(amount));
}

// What is at stake belongs to the player until it is lost, and is paid if the game ends meanwhile.
void RecordStake(int64_t amount) { Player().Owed().Set(OwedToPlayer::Source::Stake, amount); }

}  // namespace

DoubleOrNothingScreen::DoubleOrNothingScreen(int64_t win)
    : sheets_{kSheet}, amountLabel_(win), amount_(win) {
    RecordStake(amount_);
    lights_.SetPattern(lightPatterns::AllLit);
    lights_.SetSpeed(kLightSpeed);
}

DoubleOrNothingScreen* DoubleOrNothingScreen::Current() {
    return tolvane::FindScreen<DoubleOrNothingScreen>();
}

void DoubleOrNothingScreen::LoadContent() {
    background_.Show(Frame("DoubleOrNothingBG"), kScreenCentre);
    loseBackground_.Show(Frame("DoubleOrNothingLoseBG"), kScreenCentre);
    title_.Show(Frame("DoubleOrNothingTitle"), kScreenCentre);
    amountLabel_.SetCenter(background_.At(-125, -83));
    loseLabel_.SetDimensions(kLoseLabelBox);
    loseLabel_.SetCenter(loseBackground_.At(0, 10));
    loseLabel_.setText("OH YOU ALMOST HAD IT!");
    AddButtons();
}

void DoubleOrNothingScreen::AddButtons() {
    using Self = DoubleOrNothingScreen;
    cashOutButton_ = AddButton("cashOut", "cashOutTouch", &Self::cashOutButtonAction);
    AddButton("catCard", "catCardTouch", &Self::catCardButtonAction);
    AddButton("dogCard", "dogCardTouch", &Self::dogCardButtonAction);
    closeButton_ = AddButton("close", "closeButtonTouch", &Self::CloseButtonAction);
    AddButton("clubsButton", "clubsButtonTouch", &Self::clubsButtonAction);
    AddButton("diamondButton", "diamondButtonTouch", &Self::diamondButtonAction);
    AddButton("heartButton", "heartButtonTouch", &Self::heartsButtonAction);
    AddButton("SpadeButton", "SpadeButtonTouch", &Self::spadeButtonAction);

    cashOutButton_->Sprite().SetAlpha(0);
    closeButton_->setButtonState(ButtonState::Disabled);
}

// Every button is centred on the table: its place in its canvas does the rest.
engine::Ref<Button> DoubleOrNothingScreen::AddButton(const std::string& normal,
                                                     const std::string& pressed,
                                                     void (DoubleOrNothingScreen::*action)()) {
    auto button = engine::MakeRef<Button>();
    button->initButton(Frame(normal), Frame(pressed), kSheet, "", std::bind_front(action, this));
    button->Sprite().SetCenter(background_.GetCenter());
    buttons_.addButtonsToHolder({button});
    return button;
}

void DoubleOrNothingScreen::UnloadContent() {
    CashOut();  // Nothing is left by now, unless the screen was swept off the stack.
    GameUtil::coinsChanged = GameUtil::bigWinClosed = true;
    GameUtil::bigWinPending = false;
}

void DoubleOrNothingScreen::Update(int64_t) {
    if (phase_ == Phase::Losing && --loseDelay_ == 0) {
        phase_ = Phase::Lost;
        buttons_.disableAllButtonsExcept({closeButton_});
    }
    amountLabel_.Follow(amount_);
}

// The card lies still for a frame before its result arrives, and the phase covers that frame too.
void DoubleOrNothingScreen::HandleTouchAtX(int x, int y) {
    if (phase_ == Phase::Turning || phase_ == Phase::Losing || IsExiting()) return;
    buttons_.handleTouchAt(x, y);
}

void DoubleOrNothingScreen::RevealCard(Pick pick) {
    pick_ = pick;
    phase_ = Phase::Turning;
    const auto type = static_cast<CardType>(lrand48() % kCardTypeCount);
    const auto value = static_cast<CardValue>(lrand48() % kCardValueCount);
    card_.SetCard(type, value);
    card_.RevealCard();
    cashOutButton_->Sprite().SetAlpha(1);
    observations_.Add(notification::kCardRevealed, [this] { EvaluateResult(); });
}

void DoubleOrNothingScreen::EvaluateResult() {
    observations_.Clear();
    if (pick_ == Pick(card_.GetCardPetType())) return Win(Phase::Doubled, kPetFactor);
    if (pick_ == Pick(card_.GetCardType())) return Win(Phase::Quadrupled, kSuitFactor);
    Lose();
}

void DoubleOrNothingScreen::Win(Phase phase, int factor) {
    phase_ = phase;
    // No more than the balance can hold, so that what is shown is what is credited. A stake that
    // has no room to grow keeps what it is.
    const int64_t room = limits::kBalance.highest - std::max<int64_t>(Player().GetTotalCoins(), 0);
    amount_ = amount_ > room / factor ? std::max(amount_, room) : amount_ * factor;
    SaveLastResult(amount_);
    RecordStake(amount_);
}

void DoubleOrNothingScreen::Lose() {
    phase_ = Phase::Losing;
    loseDelay_ = kLoseDelayFrames;
    SaveLastResult(std::exchange(amount_, 0));
    RecordStake(0);
}

void DoubleOrNothingScreen::cashOutButtonAction() {
    if (phase_ == Phase::Doubled || phase_ == Phase::Quadrupled) CashOut();
}

void DoubleOrNothingScreen::CashOut() {
    if (phase_ == Phase::Turning) EvaluateResult();
    const int64_t amount = std::exchange(amount_, 0);
    RecordStake(0);
    if (amount > 0) Player().AddCoins(amount);
    Close();
}

void DoubleOrNothingScreen::Close() {
    amount_ = 0;
    RecordStake(0);
    ExitScreen();
}

void DoubleOrNothingScreen::Draw() {
    tolvane::DimWindow(kOverlayAlpha);
    lights_.Draw();
    phase_ == Phase::Lost ? DrawLoss() : DrawTable();
    title_.Draw();
    if (phase_ == Phase::Doubled) confetti_.Generate(ConfettiMode::Confetti);
    if (phase_ == Phase::Quadrupled) confetti_.Generate(ConfettiMode::Both);
}

void DoubleOrNothingScreen::DrawTable() {
    background_.Draw();
    card_.DrawCard();
    amountLabel_.Draw();
    buttons_.draw();
}

void DoubleOrNothingScreen::DrawLoss() {
    loseBackground_.Draw();
    buttons_.draw();
    loseLabel_.Draw();
}

}  // namespace slots
