/*
 * Reads the machine's symbol definition from the documents folder and makes a card, panel and
 * symbol, for each symbol that has a place in the layout. Draw then lists each card's pays beside
 * it. The wild, symbol 9, has no place here; its pays belong to the features page.
 */
#include "screens/paytable/SymbolPaysPage.h"

#include "bridge/TVEFileSaverAdapter.h"
#include "engine/core/Text.h"
#include "gamedata/GameUtil.h"
#include "slotengine/skins/MachineFile.h"

namespace slots {
namespace {

// Heights shared by the cards of one row: the symbol, the panel behind its pays, and the first
// line of pays.
struct Row {
    float symbolY;
    float panelY;
    float paysY;
};

struct Place {
    float x;
    Row row;
};

constexpr Row kUpper{225, 182, 186};
constexpr Row kLower{121, 78, 85};
// By symbol id.
constexpr Place kPlaces[] = {{116, kUpper}, {177, kUpper}, {245, kUpper},
                             {317, kUpper}, {374, kUpper}, {128, kLower},
                             {204, kLower}, {277, kLower}, {347, kLower}};
constexpr float kSymbolScale = 0.6f;

}  // namespace

void SymbolPaysPage::LoadContent() {
    gradient_.Show("paytable/gradient");
    const std::string& machine = GameUtil::GetInstance()->GetMachineID();
    const std::string folder = tolvane::TVEFileSaverAdapter::GetFilePathInDocuments(machine) + "/";
    const auto definition = veltrano::SymbolDefinition::Read(folder);
    // Without a definition the page still shows its gradient and title.
    if (!definition) return;

    // The sheets are added before the cards whose symbols draw from them.
    for (const std::string& image : definition->usedTextures) {
        symbolSheets_.Add(veltrano::TextureNameIn(folder, image));
    }
    for (const auto& entry : definition->symbols) AddCard(folder, entry);
}

void SymbolPaysPage::AddCard(const std::string& folder,
                             const veltrano::SymbolDefinition::Symbol& entry) {
    const int id = engine::ToInt(entry.id);
    // Places exist for ids 0 to 8; higher ones get no card.
    if (id >= std::ssize(kPlaces)) return;

    const auto [x, row] = kPlaces[id];
    Card& card = cards_[id];
    card.panel.Show("paytable/page_2", {x, row.panelY});
    card.symbol.LoadContent(folder, entry, {x, row.symbolY});
    // Scaled after loading and about its centre, so the symbol stays on its place.
    card.symbol.SetScaleFromCenter(kSymbolScale);
}

void SymbolPaysPage::Draw() {
    gradient_.Draw();
    for (auto& [id, card] : cards_) {
        card.panel.Draw();
        card.symbol.Draw();
        const auto [x, row] = kPlaces[id];
        // Symbol 5 has x 128 in the lower row, so its lengths end at x 120 and its runs stand at y
        // 85, 69, 53 and 37.
        DrawPays(id, {.font = payFont_,
                      .first = {x - 8, row.paysY},
                      .dash = " -",
                      .gap = 2,
                      .lineDistance = 16});
    }
    DrawTitle();
}

}  // namespace slots
