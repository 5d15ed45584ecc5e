#pragma once

#include <array>

#include "framework/services/Tweens.h"
#include "minigames/gamble/DoNBasicObject.h"

namespace slots {

enum class CardType { Clubs, Spades, Heart, Diamond };
enum class CardValue {
    Ace,
    Two,
    Three,
    Four,
    Five,
    Six,
    Seven,
    Eight,
    Nine,
    Ten,
    King,
    Queen,
    Jack
};
// The red suits show the dog, the black ones the cat.
enum class CardPetType { Dog, Cat };

inline constexpr int kCardTypeCount = 4;
inline constexpr int kCardValueCount = 13;

// The playing card of double or nothing, which turns over in 3-D. Its sheet must be loaded.
class DoNCardObject : public engine::Object {
public:
    DoNCardObject();

    // Lays that card down with its back showing.
    void SetCard(CardType type, CardValue value);
    // Turns it over, and posts `notification::kCardRevealed` once it lies face up.
    void RevealCard();
    void DrawCard();

    bool IsCardRevealing() const { return revealing_; }
    CardType GetCardType() const { return type_; }
    CardValue GetCardValue() const { return value_; }
    CardPetType GetCardPetType() const;

private:
    void CardRevealing(double degrees);
    void CardRevealed();
    // From the bottom layer to the top.
    std::array<tolvane::DoNBasicObject*, 4> Face() {
        return {&suit_, &pet_, &lowerNumber_, &upperNumber_};
    }

    tolvane::DoNBasicObject back_;
    tolvane::DoNBasicObject suit_;
    tolvane::DoNBasicObject pet_;
    tolvane::DoNBasicObject upperNumber_;
    tolvane::DoNBasicObject lowerNumber_;

    CardType type_{};
    CardValue value_{};
    bool revealing_ = false;
    tolvane::Tweens tweens_;
};

}  // namespace slots
