#pragma once

#include <deque>
#include <optional>

#include "screens/paytable/PayTablePage.h"

namespace slots {

// The pay table's second page: a card for each of the machine's special symbols.
class FeaturesPage : public PayTablePage {
public:
    void LoadContent() override;
    void Draw() override;

private:
    void wildPay(float x);

    std::deque<Picture> cards_;
    std::optional<float> wildPaysX_;
};

}  // namespace slots
