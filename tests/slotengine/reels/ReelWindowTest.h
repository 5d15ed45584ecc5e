/*
 * Gives reel tests a small machine on disk and the means to read back what was drawn. The
 * constructor writes the pictures, their sheets and a definition before a derived fixture's
 * members load anything. Tests then describe a window as a grid and compare it with the pixels at
 * the cells' centres.
 */
#pragma once

#include <array>
#include <string>

#include "engine/core/Text.h"
#include "engine/graphics/Graphics.h"
#include "slotengine/evaluation/Grid.h"
#include "support/GraphicsTest.h"

namespace test {

// A machine's folder whose symbols are plain squares of 40 points: 0 red, 1 green, 2 blue, and
// the bonus symbol white. Symbol 1 wins with a larger white square under it.
class ReelWindowTest : public GraphicsTest {
protected:
    static constexpr int kBonus = 11;
    static constexpr engine::Point kAnchor{80, 240};
    static constexpr engine::Point kRight{160, 240};
    static constexpr engine::Point kBelow{80, 180};

    ReelWindowTest() {
        veltrano::SlotEngineConstants::numRows = 3;
        WriteImage("symbols", {"rgbw"}, 80);
        // Sizes here are in pixels, two to a point, so 80 makes a symbol of 40 points.
        WriteSheet("symbols", Frame("symbols/0", 0, 80) + "," + Frame("symbols/1", 80, 80) + "," +
                                  Frame("symbols/2", 160, 80) + "," + Frame("symbols/11", 240, 80) +
                                  "," + Frame("symbols/box", 240, 80) + "," +
                                  Frame("symbols/SymbolLine", 240, 8));
        WriteImage("win", {"w"}, 100);
        // Both frames show the same square, so it does not matter which one the animation has
        // reached when a test looks.
        WriteSheet("win", Frame("win/0", 0, 100) + "," + Frame("win/1", 0, 100));
        // Holds every column of the tests' grids: 0, 1, 0 on reel 2 of plainGrid is found from
        // entry 8 on, going round the end.
        WriteDefinition("[0, 1, 2, 0, 2, 1, 11, 2, 0, 1]");
    }

    // Every reel gets the same strip.
    void WriteDefinition(const std::string& strip) const {
        std::string symbols;
        for (const int id : {0, 1, 2, kBonus}) {
            symbols += engine::Format(
                R"({"id": %d, "packerId": "symbols/%d-hd.png", "textureName": "art/symbols-hd.png", "winAnim": "%s"},)",
                id, id, id == 1 ? "win" : "null");
        }
        const char* reel = strip.c_str();
        WriteFile(
            folder / "SymbolDefinition.json",
            engine::Format(
                R"({"UsedTextures": ["symbols-hd.png"], "Symbols": [%s null], "Reels": [%s, %s, %s, %s, %s]})",
                symbols.c_str(), reel, reel, reel, reel, reel));
    }

    static veltrano::Grid GridOf(const std::array<int, 15>& cells) {
        veltrano::Grid grid;
        // Cells run along the rows, five to each: cell 7 is row 1, reel 2.
        for (int cell = 0; cell < std::ssize(cells); ++cell) grid[cell] = cells[cell];
        return grid;
    }

    // What is drawn so many points from a cell's centre.
    Rgb ColorAt(int row, int reel, int dx = 0, int dy = 0) const {
        // Row 0 is the top one and y grows upwards. ColorAt(1, 3, -35) reads x 2 * 285 = 570 and y
        // 2 * 180 = 360.
        return PixelAt(2 * (80 + 80 * reel + dx), 2 * (240 - 60 * row + dy));
    }

    // The grid may hold only 0, 1, 2 and the bonus symbol, as other ids would index past the three
    // colours.
    void ExpectShown(const veltrano::Grid& grid) const {
        for (int cell = 0; cell < 15; ++cell) {
            const Rgb expected =
                grid[cell] == kBonus ? kWhite : std::array{kRed, kGreen, kBlue}[grid[cell]];
            EXPECT_EQ(ColorAt(cell / 5, cell % 5), expected) << "cell " << cell;
        }
    }

    // Joining with an empty name adds the closing slash, so that file names can simply be
    // appended.
    const std::string machineFolder = folder / "";
    // The middle row starts with three of symbol 1.
    const veltrano::Grid plainGrid = GridOf({0, 0, 0, 1, 2, 1, 1, 1, 2, 0, 2, 2, 0, 0, 2});

private:
    static std::string Frame(const char* name, int x, int size) {
        return engine::Format(
            R"({"filename": "%s.png", "frame": {"x": %d, "y": 0, "w": %d, "h": %d}, "rotated": false,
            "sourceSize": {"w": %d, "h": %d}, "spriteSourceSize": {"x": 0, "y": 0}})",
            name, x, size, size, size, size);
    }

    void WriteSheet(const std::string& name, const std::string& frames) const {
        WriteFile(folder / (name + "-hd.json"),
                  R"({"meta": {"image": ")" + name + R"(-hd.png"}, "frames": [)" + frames + "]}");
    }
};

}  // namespace test
