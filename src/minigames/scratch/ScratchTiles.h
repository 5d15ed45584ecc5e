#pragma once

#include <array>
#include <cstdint>
#include <deque>

#include "popups/kit/Font.h"
#include "popups/kit/Picture.h"

namespace slots {

// The twelve sevens of the scratch card, three of each colour. Uncovering all three of a colour
// wins that colour's value.
class ScratchTiles {
public:
    static constexpr char kValueFont[] = "aachenBT_10_normal";

    enum Symbol { kBlackSeven, kBlueSeven, kGreenSeven, kRedSeven, kSymbolCount };

    static constexpr int kTilesPerSymbol = 3;
    static constexpr int kCount = kSymbolCount * kTilesPerSymbol;
    static constexpr int kPicks = 6;

    struct Tile {
        Picture picture;
        Symbol symbol = kBlackSeven;
        int value = 0;
        bool exposed = false;
    };

    // Deals and shuffles. The sheet "ScratchCardBg" must be loaded.
    void AssignScratchValues();
    // Uncovers whatever lies under the finger.
    void UpdateTileStatus(int x, int y);
    // Lights a glow on each winning tile, and returns the coins won.
    int64_t ValidateScratch();

    int PicksLeft() const;
    // Row by row from the top left.
    const std::array<Tile, kCount>& tiles() const { return tiles_; }
    const std::deque<Picture>& glows() const { return glows_; }

    void Draw();
    void DrawGlowOnWinTiles();

private:
    static bool IsTileExposed(int centreX, int centreY, int radius, int x, int y);
    static float CalculateDistance(int x1, int y1, int x2, int y2);

    void Shuffle();
    void DisplayValues();

    std::array<Tile, kCount> tiles_;
    int radius_ = 0;
    std::deque<Picture> glows_;
    Font valueFont_{kValueFont, kBlack};
};

}  // namespace slots
