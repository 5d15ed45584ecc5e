#pragma once

#include <map>

#include "popups/kit/Sheets.h"
#include "screens/paytable/PayTablePage.h"
#include "slotengine/reels/SlotSymbol.h"

namespace slots {

// The pay table's first page: a card with the picture and the pays of each ordinary symbol.
class SymbolPaysPage : public PayTablePage {
public:
    void LoadContent() override;
    void Draw() override;

private:
    struct Card {
        Picture panel;
        veltrano::SlotSymbol symbol;
    };

    void AddCard(const std::string& folder, const veltrano::SymbolDefinition::Symbol& entry);

    Sheets symbolSheets_;
    Font payFont_{"impressBT_15", kWhite, -1};
    Picture gradient_;
    std::map<int, Card> cards_;  // By symbol id.
};

}  // namespace slots
