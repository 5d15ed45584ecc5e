#pragma once

#include <string>

#include "framework/text/TVETTFLabel.h"
#include "popups/kit/Look.h"

namespace slots {

// The pick game's lettering: yellow, and centred in its box.
class PickLabel : public tolvane::TVETTFLabel {
public:
    static constexpr Color kYellow{1, 1, 0};
    static constexpr engine::Size kAmountBox{100, 50};

    PickLabel(float size, engine::Size box, const std::string& text = "")
        : TVETTFLabel("ImpressBT", size) {
        SetDimensions(box);
        SetColor(kYellow);
        setText(text);
    }

    void ShowAmount(int coins) { setText(std::to_string(coins)); }
};

}  // namespace slots
