#pragma once

#include "popups/kit/Font.h"
#include "popups/kit/Picture.h"

namespace slots {

// One page of the pay table. It draws from the sheet "paytable", which its screen keeps loaded.
class PayTablePage : public tolvane::TVEBasicObject {
public:
    virtual void LoadContent() = 0;

protected:
    static constexpr Point kTitleEnd{295, 260};

    // How a symbol's pays are listed, from the longest run down.
    struct PayList {
        Font& font;
        Point first;       // Where the first run's length ends.
        const char* dash;  // After a run's length.
        float gap;         // Before its pay.
        float lineDistance;
    };

    // A run that pays nothing leaves its row empty.
    static void DrawPays(int symbol, const PayList& list);
    void DrawTitle() { titleFont_.DrawRight(kTitleEnd, "Pay Table"); }

    Font titleFont_{"borisblack_70", kRed};
    Font smallFont_{"impressBT_10_normal", kWhite, 0, "impressBT_10_0_normal"};
};

}  // namespace slots
