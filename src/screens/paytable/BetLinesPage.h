#pragma once

#include <deque>

#include "screens/paytable/PayTableLineDefenition.h"
#include "screens/paytable/PayTablePage.h"

namespace slots {

// The pay table's last page: every bet line as a miniature grid.
class BetLinesPage : public PayTablePage {
public:
    void LoadContent() override;
    void Draw() override;

private:
    Point TitleEnd() const;

    std::deque<PayTableLineDefenition> lines_;
};

}  // namespace slots
