/*
 * Supplies only the ID, the frame names and the label's place; the base class loads, draws and
 * answers the buttons with them.
 */
#pragma once

#include "popups/betting/BetEditPopUp.h"

namespace slots {

// Steps the bet per line.
class BetAmountEditPopUp : public BetEditPopUp {
public:
    BetAmountEditPopUp(const std::string& skinFolder, const std::string& machineName)
        : BetEditPopUp(kBetAmountEditPopUp,
                       {"bet_popup", "bet_up_button", "bet_down_button", {140, 68}}, skinFolder,
                       machineName) {}
};

}  // namespace slots
