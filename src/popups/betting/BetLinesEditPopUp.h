/*
 * Supplies only the ID, the frame names and the label's place, further left than for the bet; the
 * base class does the rest.
 */
#pragma once

#include "popups/betting/BetEditPopUp.h"

namespace slots {

// Steps the number of paylines.
class BetLinesEditPopUp : public BetEditPopUp {
public:
    BetLinesEditPopUp(const std::string& skinFolder, const std::string& machineName)
        : BetEditPopUp(kBetLinesEditPopUp,
                       {"line_popup", "lines_up_button", "lines_down_button", {78, 68}}, skinFolder,
                       machineName) {}
};

}  // namespace slots
