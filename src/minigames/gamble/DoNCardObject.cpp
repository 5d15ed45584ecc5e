/*
 * Builds a two-sided card from a back and four face parts that share one position and turn
 * together, the face half a turn ahead of the back. `SetCard` dresses the face and puts the angle
 * at 0; `RevealCard` then tweens it to 180, and the tween's end clears the flag and posts the
 * notification.
 */
#include "minigames/gamble/DoNCardObject.h"

#include <cmath>

#include "Notifications.h"
#include "engine/graphics/GlState.h"
#include "framework/services/TVENotificationCenter.h"
#include "popups/kit/Picture.h"

namespace slots {
namespace {

// Indexed by `CardType`, so the order must follow that enum.
constexpr const char* kSuitFrames[kCardTypeCount] = {
    "doubleOrNothing/Clubs", "doubleOrNothing/Spades", "doubleOrNothing/heart",
    "doubleOrNothing/diamond"};
constexpr const char* kPetFrames[] = {"doubleOrNothing/dog", "doubleOrNothing/Cat"};
// Indexed by `CardValue`, where King comes before Queen and Jack: index 10 is "K".
constexpr const char* kNumbers[kCardValueCount] = {"A", "2", "3",  "4", "5", "6", "7",
                                                   "8", "9", "10", "K", "Q", "J"};

constexpr Color kRedInk{215 / 255.f, 36 / 255.f, 7 / 255.f};
constexpr Color kBlackInk{0.1f, 0.1f, 0.1f};

constexpr float kHalfTurn = 180;
constexpr int kTurnFrames = 24;

// The white card marks the place on the table. The parts' canvases are only as large as the card,
// so that each turns about the card's middle.
Point PlaceOnTable() {
    Picture whiteCard;
    whiteCard.Show("doubleOrNothing/WhiteCard", kScreenCentre);
    return {std::trunc(whiteCard.GetX() + whiteCard.GetOffsetX()),
            std::trunc(whiteCard.GetY() + whiteCard.GetOffsetY())};
}

}  // namespace

DoNCardObject::DoNCardObject() {
    const Point place = PlaceOnTable();
    back_.LoadFrameWithName("doubleOrNothing/cardBack");
    back_.SetPosition(place);
    for (auto* part : Face()) part->SetPosition(place);
    // Gives every face part a frame before the first draw.
    SetCard(CardType::Diamond, CardValue::Ace);
}

void DoNCardObject::SetCard(CardType type, CardValue value) {
    // Stored first, because `GetCardPetType` below reads it to choose the pet and the ink.
    type_ = type;
    value_ = value;
    tolvane::Tweener::RemoveAllTweens();
    // A card dealt in mid-turn must not keep the flag or the angle of the turn it cuts short.
    revealing_ = false;
    CardRevealing(0);

    suit_.LoadFrameWithName(kSuitFrames[static_cast<int>(type)]);
    pet_.LoadFrameWithName(kPetFrames[static_cast<int>(GetCardPetType())]);

    const auto number = std::string("doubleOrNothing/number/") + kNumbers[static_cast<int>(value)];
    const Color ink = GetCardPetType() == CardPetType::Dog ? kRedInk : kBlackInk;
    upperNumber_.LoadFrameWithName(number);
    upperNumber_.SetColor(ink);
    lowerNumber_.LoadFrameWithName(number + "_1");
    lowerNumber_.SetColor(ink);
}

void DoNCardObject::RevealCard() {
    revealing_ = true;
    tweens_.Add(
        tolvane::kTweenEaseInOutSine, 0, kHalfTurn, kTurnFrames,
        [this](double degrees) { CardRevealing(degrees); }, [this] { CardRevealed(); });
}

// Both sides are always drawn; culling drops the one that faces away.
void DoNCardObject::DrawCard() {
    engine::GlState::SetBackFaceCulling(true);
    for (auto* part : Face()) part->Draw();
    back_.Draw();
    engine::GlState::SetBackFaceCulling(false);
}

CardPetType DoNCardObject::GetCardPetType() const {
    const bool red = type_ == CardType::Heart || type_ == CardType::Diamond;
    return red ? CardPetType::Dog : CardPetType::Cat;
}

void DoNCardObject::CardRevealing(double degrees) {
    back_.setRotationY(degrees);
    // At 0 the face stands at 180, turned away; at 90 both sides are edge-on; at 180 the face has
    // reached 360 and the back is the one culled.
    for (auto* part : Face()) part->setRotationY(degrees + kHalfTurn);
}

void DoNCardObject::CardRevealed() {
    // Cleared before the post, so that an observer already finds the card at rest.
    revealing_ = false;
    tolvane::Post(notification::kCardRevealed);
}

}  // namespace slots
