#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "host/OffscreenSurface.h"
#include "support/LogRecorder.h"
#include "support/TemporaryFolder.h"

namespace test {

// An opaque colour as 0xRRGGBB.
using Rgb = uint32_t;

inline constexpr Rgb kRed = 0xFF0000;
inline constexpr Rgb kGreen = 0x00FF00;
inline constexpr Rgb kBlue = 0x0000FF;
inline constexpr Rgb kWhite = 0xFFFFFF;
inline constexpr Rgb kBlack = 0x000000;

// Runs a test in a real GL context, on an HD display with the game's package and screen metrics.
// The test fails when it leaves a GL error behind.
class GraphicsTest : public testing::Test {
protected:
    explicit GraphicsTest(int width = 960, int height = 640);
    ~GraphicsTest() override;

    // Sets the screen metrics for a window of this size in the surface's lower left corner.
    void UseWindow(int width, int height);
    // Replaces the context and reloads the engine, as coming back from the background does.
    void LoseContext();

    // These read what has been drawn, in window pixels with y upward.
    Rgb PixelAt(int x, int y) const;
    // The smallest rectangle around all that is not black.
    engine::Rect DrawnBounds() const;

    // Writes name + "-hd.png" into the folder, each letter of the rows a square of `cell` texels:
    // 'r', 'g', 'b', 'w' or, for any other, transparent. Returns the name to load it by.
    std::string WriteImage(const std::string& name, const std::vector<std::string>& rows,
                           int cell) const;

    LogRecorder log;
    TemporaryFolder folder;
    desktop::OffscreenSurface surface;
};

}  // namespace test

namespace engine {
void PrintTo(const Rect& rect, std::ostream* out);
}
