#pragma once

#include <string>

#include "popups/kit/PopUp.h"

namespace slots {

// News about this game's end, with a button for each of its three sibling games.
class SiblingGamesNotice : public PopUp {
public:
    enum Result { kAmbergale, kHalvesta, kCorvenna, kClose };

    // For the delegator: opens the page of the game that was chosen, if one was.
    static void OpenChosenGame(int result);

    void LoadContent() override;
    void Draw() override;

protected:
    SiblingGamesNotice(PopUpID id, const std::string& sheet) : PopUp(id, {sheet}), sheet_(sheet) {}

    const std::string sheet_;
};

}  // namespace slots
