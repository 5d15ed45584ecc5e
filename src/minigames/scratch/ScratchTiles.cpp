/*
 * Deals the card's tiles, tracks which are uncovered and works out the win. AssignScratchValues
 * must run first, since it sets the symbols, values, pictures and touch radius that the rest
 * relies on. Touches then mark tiles as exposed, PicksLeft counts those marks, and ValidateScratch
 * turns complete colours into coins and glows, which DrawGlowOnWinTiles shows.
 */
#include "minigames/scratch/ScratchTiles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Text.h"
#include "gamedata/config/WithContent.h"

namespace slots {
namespace {

using Values = std::array<int, ScratchTiles::kSymbolCount>;

// In the order of Symbol, as are the frames below: 600 for black up to 3000 for red.
constexpr Values kDefaultValues{600, 1000, 2000, 3000};
constexpr std::array kSymbolFrames{"ScratchCardBg/BlackSeven", "ScratchCardBg/BlueSeven",
                                   "ScratchCardBg/GreenSeven", "ScratchCardBg/RedSeven"};

constexpr int kColumns = 3;
constexpr Point kFirstCentre{255, 175};
// Rows go downwards, so the vertical step is negative.
constexpr Offset kPitch{60, -33};
constexpr int kSwaps = 10;
constexpr float kGlowSpeed = 0.5f;

Values SymbolValues() {
    std::vector<std::string> texts;
    WithContent("the scratch values", [&](GameData& data) { texts = data.GetScratcherValues(); });

    Values values = kDefaultValues;
    // A list that is too short is passed over as a whole, so content and default values are never
    // mixed.
    if (texts.size() < values.size()) return values;
    // Entries beyond the fourth are ignored, and a negative one counts as 0.
    std::transform(texts.begin(), texts.begin() + values.size(), values.begin(),
                   [](const std::string& text) { return std::max(engine::ToInt(text), 0); });
    return values;
}

// Tile 7 is in column 1 of row 2, so its centre is 255 + 60 = 315 across and 175 - 66 = 109 up.
Point CentreOfTile(int index) {
    return kFirstCentre + Offset{index % kColumns * kPitch.x, index / kColumns * kPitch.y};
}

}  // namespace

void ScratchTiles::AssignScratchValues() {
    // Twelve tiles over four symbols give exactly three of each, and swapping keeps it so.
    for (int i = 0; i < kCount; ++i) tiles_[i].symbol = static_cast<Symbol>(i % kSymbolCount);
    // Must come before the loop below, which takes value and picture from the final symbol.
    Shuffle();

    const Values values = SymbolValues();
    for (int i = 0; i < kCount; ++i) {
        Tile& tile = tiles_[i];
        tile.value = values[tile.symbol];
        tile.picture.Show(kSymbolFrames[tile.symbol], CentreOfTile(i));
    }
    // Needs a picture that is already shown. The first tile's half width, cut to a whole number,
    // serves for all tiles.
    radius_ = static_cast<int>(tiles_.front().picture.GetWidth() / 2);
}

void ScratchTiles::UpdateTileStatus(int x, int y) {
    for (Tile& tile : tiles_) {
        const auto [centreX, centreY] = tile.picture.GetCenter();
        // The touch must be inside both the picture and the circle around its centre, so a tile's
        // corners do not uncover it. Once set, the mark stays.
        if (tile.picture.ContainsPoint(x, y) && IsTileExposed(centreX, centreY, radius_, x, y)) {
            tile.exposed = true;
        }
    }
}

// A quick stroke can uncover more than the picks between two frames, so any number may win.
int64_t ScratchTiles::ValidateScratch() {
    int64_t win = 0;
    for (int symbol = 0; symbol < kSymbolCount; ++symbol) {
        std::vector<const Tile*> found;
        for (const Tile& tile : tiles_) {
            if (tile.exposed && tile.symbol == symbol) found.push_back(&tile);
        }
        // A colour has only three tiles, so all of them must be exposed.
        if (found.size() < kTilesPerSymbol) continue;

        // The value counts once for the colour: three red sevens at 3000 win 3000, not 9000.
        win += found.front()->value;
        for (const Tile* tile : found) {
            // Glows are added and never removed, so a second call would double them.
            glows_.emplace_back().Play("ScratchCardBg/animation", kGlowSpeed,
                                       tile->picture.GetCenter());
        }
    }
    return win;
}

int ScratchTiles::PicksLeft() const {
    // Seven exposed tiles give 0 rather than -1.
    return std::max<int>(kPicks - std::ranges::count_if(tiles_, &Tile::exposed), 0);
}

void ScratchTiles::Draw() {
    for (Tile& tile : tiles_) tile.picture.Draw();
    DisplayValues();
}

void ScratchTiles::DrawGlowOnWinTiles() {
    for (Picture& glow : glows_) glow.Draw();
}

bool ScratchTiles::IsTileExposed(int centreX, int centreY, int radius, int x, int y) {
    // A touch exactly on the circle counts.
    return CalculateDistance(centreX, centreY, x, y) <= radius;
}

float ScratchTiles::CalculateDistance(int x1, int y1, int x2, int y2) {
    return static_cast<float>(std::hypot(x2 - x1, y2 - y1));
}

// The last tile takes no part: it is always a red seven.
void ScratchTiles::Shuffle() {
    for (int swap = 0; swap < kSwaps; ++swap) {
        // Picks from 0 to 10. Both may be the same tile, and that swap changes nothing.
        const long first = lrand48() % (kCount - 1);
        const long second = lrand48() % (kCount - 1);
        std::swap(tiles_[first].symbol, tiles_[second].symbol);
    }
}

void ScratchTiles::DisplayValues() {
    for (const Tile& tile : tiles_) {
        // Drawn for every tile, covered or not; the card's layer is what hides the numbers.
        valueFont_.DrawCentred(tile.picture.At(3, -15), std::to_string(tile.value));
    }
}

}  // namespace slots
