#pragma once

#include <cstdint>
#include <optional>
#include <variant>

#include "framework/screen/TVEGameScreen.h"
#include "framework/services/Observations.h"
#include "minigames/gamble/DoNCardObject.h"
#include "minigames/gamble/StakeLabel.h"
#include "popups/kit/Picture.h"
#include "popups/kit/Sheets.h"
#include "screens/widgets/ButtonHandler.h"
#include "screens/widgets/ConfettiGenerator.h"
#include "screens/widgets/IlluminationLights.h"

namespace slots {

// Lets the player bet a big win on a face-down card, again and again: the right pet doubles it, the
// right suit quadruples it, anything else loses it. The win has not been credited, so the screen
// holds it until it is cashed out or lost. The back key is no way out.
class DoubleOrNothingScreen : public tolvane::TVEGameScreen {
public:
    using Pick = std::variant<CardPetType, CardType>;

    explicit DoubleOrNothingScreen(int64_t win);

    // The one on the screen stack, if any.
    static DoubleOrNothingScreen* Current();

    void LoadContent() override;
    void UnloadContent() override;
    void Update(int64_t milliseconds) override;
    void Draw() override;
    void HandleTouchAtX(int x, int y) override;
    void HandleTouchMoveAtX(int x, int y) override { buttons_.handleTouchMoveAt(x, y); }
    void HandleTouchEndAtX(int x, int y) override { buttons_.handleTouchEndAt(x, y); }

    // Leaves with what is at stake, also when the game is cut short. A turning card still counts.
    void CashOut();
    // Leaves without it.
    void Close();

    const std::string& ShownAmount() const { return amountLabel_.getText(); }
    const DoNCardObject& card() const { return card_; }
    std::optional<Pick> PickBeingRevealed() const {
        return phase_ == Phase::Turning ? std::optional(pick_) : std::nullopt;
    }

private:
    enum class Phase { FirstPick, Turning, Doubled, Quadrupled, Losing, Lost };

    void AddButtons();
    engine::Ref<Button> AddButton(const std::string& normal, const std::string& pressed,
                                  void (DoubleOrNothingScreen::*action)());

    void catCardButtonAction() { RevealCard(CardPetType::Cat); }
    void dogCardButtonAction() { RevealCard(CardPetType::Dog); }
    void clubsButtonAction() { RevealCard(CardType::Clubs); }
    void spadeButtonAction() { RevealCard(CardType::Spades); }
    void heartsButtonAction() { RevealCard(CardType::Heart); }
    void diamondButtonAction() { RevealCard(CardType::Diamond); }
    void cashOutButtonAction();
    void CloseButtonAction() { Close(); }

    void RevealCard(Pick pick);
    void EvaluateResult();
    void Win(Phase phase, int factor);
    void Lose();

    void DrawTable();
    void DrawLoss();

    // First, since the card and the lights take their frames as they are built.
    Sheets sheets_;
    Picture background_;
    Picture loseBackground_;
    Picture title_;
    DoNCardObject card_;
    StakeLabel amountLabel_;
    tolvane::TVETTFLabel loseLabel_{kTableFont, kTableFontSize};
    IlluminationLights lights_;
    ConfettiGenerator confetti_;
    ButtonHandler buttons_;
    engine::Ref<Button> cashOutButton_;
    engine::Ref<Button> closeButton_;

    int64_t amount_;
    Pick pick_;
    Phase phase_ = Phase::FirstPick;
    int loseDelay_ = 0;
    tolvane::Observations observations_;
};

}  // namespace slots
