/*
 * Runs the daily scratch card as a state machine. With a free play it goes Intro, Card,
 * CardResult, Prize, Result; without one it stays in Countdown. Touches start the card, rub the
 * two layers and move on from the card's result, while Update watches picks and cleared area,
 * waits out a pause and moves to the next state. ScratchTiles decides what the card wins, the
 * grand prize is drawn at loading, and both reach the player's balance together in PayOut.
 */
#include "minigames/scratch/MiniGame_ScratchGame.h"

#include <cstdlib>
#include <ctime>

#include "engine/system/Clock.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

using tolvane::TVEScratchObject;

// In coins. The grand prize is added to what the card won; the consolation is paid only when the
// two come to nothing.
constexpr int64_t kGrandPrize = 1'000'000;
constexpr int64_t kConsolation = 2000;
// One remainder out of 10,000 wins.
constexpr long kGrandPrizeOdds = 10'000;
constexpr long kLuckyNumber = 13;

constexpr int kPauseSeconds = 3;
// Measured over the whole texture page of the prize layer, not only the part that the sprite
// shows.
constexpr float kPercentThatRevealsPrize = 30;
// The first of them is usually the end of the stroke that finished the card.
constexpr int kTapsThatDismissCardResult = 2;
// Counted in calls of Update, so continuous rubbing repeats the sound at most once in 13 of them.
constexpr int kScratchSoundFrames = 13;

// How much taller than its layer each texture page is, in points.
constexpr int kCardPageSurplus = 120;
// Rub adds the surplus to the height of the touch, because Scratch takes the page's bottom edge
// for the sprite's. A touch level with the card's origin thus lands 120 points above the bottom of
// its page.
constexpr int kPrizePageSurplus = 2;

constexpr char kBrush[] = "AlphaInverted";
constexpr char kPirate[] = "characters/pirate/welcome";

void Place(tolvane::TVEBasicObject& object, std::string_view frame, Point position) {
    object.LoadFrameWithName(frame);
    object.SetPosition(position);
}

}  // namespace

// Setting up

std::vector<std::string> MiniGame_ScratchGame::ArtNames() {
    // Must be kept in step with the sheets, texture pages and fonts that the members of this class
    // and ScratchTiles name.
    return {kBackdropSheet,
            kPirateSheet,
            kCardSheet,
            kPrizeSheet,
            Font::PageOf(kPicksFont),
            kSpeechPage,
            Font::PageOf(kConsolationFont),
            Font::PageOf(kLargeFont),
            Font::PageOf(ScratchTiles::kValueFont)};
}

void MiniGame_ScratchGame::LoadContent() {
    // The order matters: the background comes first because other sprites are placed from it, the
    // prize layer precedes the arrow, pirate and prize sign, and the result panel precedes its
    // pirate.
    background_.Show("ScratchCardBg/ScratchBg", kScreenCentre);
    Place(cardLayer_, "MaskImage/ScratchMask", {225, 57});
    Place(prizeLayer_, "JackPotMask/GrandPrizeMask", background_.At(-174, -104));
    Place(arrow_, "ScratchCardBg/Arrow", prizeLayer_.GetCenter() + Offset{20, 70});
    Place(shade_, "ScratchCardBg/darkShade", background_.At(-207, -132));
    Place(tutorialPanel_, "ScratchCardBg/tutorialBg", background_.At(-207, -132));
    PlacePirateAndBubble();
    resultPanel_.Show("ScratchCardBg/resultTexture");
    resultPirate_.SetFlipHorizontal(true);
    Place(resultPirate_, kPirate, resultPanel_.At(65, -40));
    close_.Show(kCloseButton, background_.At(188, 133));

    // Both masks start at 255 throughout, so the cleared share that UpdatePrize reads starts at 0
    // percent.
    cardLayer_.CreateScratchBitMapWithTexture(cardPage_.get(), kBrush, TVEScratchObject::kCovered);
    prizeLayer_.CreateScratchBitMapWithTexture(prizePage_.get(), kBrush,
                                               TVEScratchObject::kCovered);
    // Both outcomes are settled here, before the first touch; scratching only uncovers them.
    AssignJackPot();
    card_.AssignScratchValues();
}

// The machine underneath keeps a balance of its own.
void MiniGame_ScratchGame::UnloadContent() { GameUtil::coinsChanged = true; }

// Only the graphics side is rebuilt, from the mask bytes that each layer keeps, so picks and
// progress carry on.
void MiniGame_ScratchGame::HandleShaderReset() {
    cardLayer_.ResetScratchShader();
    prizeLayer_.ResetScratchShader();
}

// Reads state_ to choose between the countdown's layout and the playing one, and needs the
// background and prize layer in place.
void MiniGame_ScratchGame::PlacePirateAndBubble() {
    const bool waiting = state_ == State::Countdown;
    Place(pirate_, kPirate,
          waiting ? prizeLayer_.GetCenter() + Offset{-45, -10} : background_.At(-160, -85));
    Place(bubble_, "ScratchCardBg/bubble",
          waiting ? background_.At(-235, -130) : background_.At(-230, -160));
}

void MiniGame_ScratchGame::AssignJackPot() {
    grandPrize_ = lrand48() % kGrandPrizeOdds == kLuckyNumber;
    // The sign sits under the prize layer, so it is seen only where that has been scratched away.
    prizeSign_.Show(grandPrize_ ? "ScratchCardBg/Jackpot" : "ScratchCardBg/PlayAgain",
                    prizeLayer_.GetCenter() + Offset{-1, 7});
}

// Playing

void MiniGame_ScratchGame::Update(int64_t) {
    // Counts down in every state; Rub plays the sound again once this is 0.
    if (framesUntilScratchSound_ > 0) --framesUntilScratchSound_;
    // The remaining states change nothing here; they wait for touches or for the player to leave.
    if (state_ == State::Card) UpdateCard();
    if (state_ == State::Prize) UpdatePrize();
}

void MiniGame_ScratchGame::UpdateCard() {
    // An empty delayStart_ also means that the card has not been settled yet. Without that test
    // ValidateScratch would run on every update of the pause and add its glows again. Tiles
    // uncovered during the pause no longer change cardWin_.
    if (!delayStart_ && card_.PicksLeft() == 0) {
        cardWin_ = card_.ValidateScratch();
        SetTimeDelay();
    }
    if (!IsTimeDelayOver(kPauseSeconds)) return;

    // Must be cleared before the prize is played: UpdatePrize would otherwise find an expired
    // delay and pay out at once.
    delayStart_.reset();
    bubble_.MoveY(110);
    pirate_.MoveY(100);
    state_ = State::CardResult;
}

// The pause starts when more than 30 percent is cleared, and delayStart_ then keeps it from being
// restarted by further rubbing.
void MiniGame_ScratchGame::UpdatePrize() {
    if (!delayStart_ && prizeLayer_.GetModifiedPixelPercentage(TVEScratchObject::kClear) >
                            kPercentThatRevealsPrize) {
        SetTimeDelay();
    }
    if (IsTimeDelayOver(kPauseSeconds)) PayOut();
}

// Only this uses up the day's card: whoever leaves earlier may play it again.
void MiniGame_ScratchGame::PayOut() {
    // Leaving Prize first means that Update cannot come here again, so the coins are added once.
    state_ = State::Result;
    GameData::GetInstance()->ResetDailyBrimhaulTime();
    Player().AddCoins(Winnings());
}

// Used both for paying and for the result text, so the two agree on the sum. A card that wins 600
// gives 600, or 1,000,600 with the grand prize; no win at all gives 2,000.
int64_t MiniGame_ScratchGame::Winnings() const {
    const int64_t total = cardWin_ + (grandPrize_ ? kGrandPrize : 0);
    return total > 0 ? total : kConsolation;
}

void MiniGame_ScratchGame::SetTimeDelay() { delayStart_ = engine::Clock::Seconds(); }

// A clock that is set back must not hold the game up.
bool MiniGame_ScratchGame::IsTimeDelayOver(int seconds) const {
    // False while no delay is running. A clock set back by 10 seconds gives a difference of -10,
    // whose size of 10 already ends a pause of 3.
    return delayStart_ && std::abs(engine::Clock::Seconds() - *delayStart_) >= seconds;
}

// Touches

void MiniGame_ScratchGame::HandleTouchAtX(int x, int y) {
    // Only the press depends on the state; moves and releases are always passed on to the button.
    if (CanClose()) close_.Press(x, y);
}

void MiniGame_ScratchGame::HandleTouchMoveAtX(int x, int y) {
    if (state_ == State::Card) {
        // A tile can be uncovered only by a touch that also falls on the card's layer.
        if (Rub(cardLayer_, kCardPageSurplus, x, y)) card_.UpdateTileStatus(x, y);
    } else if (state_ == State::CardResult) {
        // Moving onto the prize layer just opens the prize; rubbing starts with the next move.
        if (prizeLayer_.ContainsPoint(x, y)) state_ = State::Prize;
    } else if (state_ == State::Prize) {
        Rub(prizeLayer_, kPrizePageSurplus, x, y);
    }
    close_.Move(x, y);
}

void MiniGame_ScratchGame::HandleTouchEndAtX(int x, int y) {
    if (state_ == State::Intro) {
        // Any release leaves the intro, even one on the close button, which then ends the game as
        // well.
        state_ = State::Card;
    } else if (state_ == State::CardResult) {
        if (++tapsOnCardResult_ == kTapsThatDismissCardResult) state_ = State::Prize;
    }
    if (close_.Release(x, y)) EndGame();
}

// The button is missing from the first pick until the payout. The back button does not ask here
// and ends the game in any state.
bool MiniGame_ScratchGame::CanClose() const {
    return state_ == State::Intro || state_ == State::Result || state_ == State::Countdown;
}

bool MiniGame_ScratchGame::Rub(TVEScratchObject& layer, int pageSurplus, int x, int y) {
    // The layer's own bounds decide, before the page surplus is added.
    if (!layer.ContainsPoint(x, y)) return false;
    layer.Scratch(x, y + pageSurplus);
    if (framesUntilScratchSound_ == 0) {
        PlaySoundEffect("scratch.mp3");
        framesUntilScratchSound_ = kScratchSoundFrames;
    }
    return true;
}

// Drawing

void MiniGame_ScratchGame::Draw() {
    // Tiles and prize sign go down first, so that the layers drawn over them can hide them. The
    // card's layer is drawn only in Intro, Card and Countdown; from CardResult on all twelve tiles
    // lie open.
    background_.Draw();
    card_.Draw();
    prizeSign_.Draw();
    prizeLayer_.Draw();
    switch (state_) {
        case State::Intro: DrawIntro(); break;
        case State::Card: DrawCard(); break;
        case State::CardResult: TutorialScreen(); break;
        case State::Prize: card_.DrawGlowOnWinTiles(); break;
        case State::Result: JackPotResult(); break;
        case State::Countdown: DrawCountdown(); break;
    }
    if (CanClose()) close_.Draw();
}

void MiniGame_ScratchGame::DrawIntro() {
    DrawPirateOverShadedCard();
    speechFont_.DrawCentred(bubble_.At(40, -45), "Try yer luck and scratch 6 cards");
    speechFont_.DrawCentred(bubble_.At(40, -65), "Ye get one free chance a day !");
}

void MiniGame_ScratchGame::DrawCard() {
    cardLayer_.Draw();
    // Reads 6 at the start and stops at 0, even when a stroke uncovers more.
    picksFont_.DrawCentred(background_.At(22, -123), std::to_string(card_.PicksLeft()));
}

void MiniGame_ScratchGame::TutorialScreen() {
    tutorialPanel_.Draw();
    bubble_.Draw();
    pirate_.Draw();
    arrow_.Draw();
    // Drawn a second time because the panel has just been painted over the first. Nothing has been
    // scratched off it yet in this state, so the sign beneath need not be repeated.
    prizeLayer_.Draw();
    if (cardWin_ > 0) {
        speechFont_.DrawCentred(bubble_.At(40, -45), "Wow. You won some coins.");
    } else {
        speechFont_.DrawCentred(bubble_.At(50, -45), "Bad Luck Matey !");
    }
    speechFont_.DrawCentred(bubble_.At(50, -65), "Now Scratch for the Grand Prize !");
    card_.DrawGlowOnWinTiles();
}

void MiniGame_ScratchGame::JackPotResult() {
    shade_.Draw();
    resultPanel_.Draw();
    resultPirate_.Draw();

    const auto line = [this](float height) { return resultPanel_.At(-5, height); };
    const std::string coins = std::to_string(Winnings());
    if (grandPrize_) {
        largeFont_.DrawCentred(line(-20), "Congrats Matey !");
        largeFont_.DrawCentred(line(-40), "You won 1,000,000 coins !");
    } else if (cardWin_ > 0) {
        // The font keeps its colour between draws, so it is set before the text.
        largeFont_.SetColor(kBrown);
        largeFont_.DrawCentred(line(8), "Congrats !");
        speechFont_.DrawCentred(line(-20), "You've won " + coins + " coins.");
    } else {
        consolationFont_.DrawCentred(line(20), "Better luck next time Matey.");
        consolationFont_.DrawCentred(line(5), "Here's " + coins + " coins");
        consolationFont_.DrawCentred(line(-10), "for you to keep.");
    }
}

void MiniGame_ScratchGame::DrawCountdown() {
    DrawPirateOverShadedCard();
    // Asked for on every draw, which keeps the clock running. The state stays Countdown whatever
    // the answer.
    const int64_t remaining = GameData::GetInstance()->UpdateDailyBrimhaulRemainingTime();
    largeFont_.SetColor(kBlack);
    largeFont_.DrawCentred(bubble_.At(50, -48), "Next Free Play in ");
    largeFont_.DrawLeft(bubble_.At(0, -73), CountdownText(remaining));
}

// The layer goes under the shade, and the pirate over his bubble.
void MiniGame_ScratchGame::DrawPirateOverShadedCard() {
    cardLayer_.Draw();
    shade_.Draw();
    bubble_.Draw();
    pirate_.Draw();
}

// Treats the duration as a time since the epoch in UTC, so its clock reading is the hours, minutes
// and seconds. 90,000 seconds, a day and an hour, give "01:00:00".
std::string MiniGame_ScratchGame::CountdownText(int64_t seconds) {
    const std::time_t time = seconds;
    std::tm parts{};
    gmtime_r(&time, &parts);
    // Eight characters and the terminating null, which strftime needs room for but leaves out of
    // the length it returns.
    char text[sizeof "00:00:00"];
    return {text, std::strftime(text, sizeof text, "%H:%M:%S", &parts)};
}

}  // namespace slots
