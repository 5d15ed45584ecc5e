/*
 * Sets up the engine on an offscreen surface, lets a test draw, and turns the result into colours
 * or bounds that it can compare. Reading back goes through `ToRgb`, which drops alpha, so only
 * visible colour counts. `WriteImage` works the other way and makes small test images out of
 * letters.
 */
#include "support/GraphicsTest.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>

#include "engine/files/FileUtils.h"
#include "engine/graphics/Graphics.h"
#include "framework/screen/EngineUtils.h"
#include "host/JavaShell.h"

namespace test {
namespace {

using Pixel = std::array<uint8_t, 4>;

// Red lands in the top byte: {255, 0, 0, 255} becomes 0xFF0000.
Rgb ToRgb(const uint8_t* pixel) { return pixel[0] << 16 | pixel[1] << 8 | pixel[2]; }

Pixel PixelOf(char letter) {
    switch (letter) {
        case 'r': return {255, 0, 0, 255};
        case 'g': return {0, 255, 0, 255};
        case 'b': return {0, 0, 255, 255};
        case 'w': return {255, 255, 255, 255};
        default: return {};
    }
}

}  // namespace

GraphicsTest::GraphicsTest(int width, int height) : surface(width, height) {
    engine::FileUtils::SetPackagePath(desktop::JavaShell::BuiltPackage());
    tolvane::EngineUtils::GetInstance()->setIsHDDisplay(true);
    UseWindow(width, height);
}

GraphicsTest::~GraphicsTest() { EXPECT_EQ(glGetError(), GL_NO_ERROR); }

void GraphicsTest::UseWindow(int width, int height) {
    tolvane::EngineUtils::GetInstance()->SetMetrics(
        {static_cast<float>(width), static_cast<float>(height)}, {960, 640});
    engine::Graphics::SetUp(width, height);
    engine::Graphics::BeginFrame();
}

void GraphicsTest::LoseContext() {
    // The new context has to exist before the engine can load its textures and programs into it
    // again.
    surface.LoseContext();
    engine::Graphics::Reload();
    engine::Graphics::BeginFrame();
}

Rgb GraphicsTest::PixelAt(int x, int y) const {
    // Despite the const, this ends the engine's frame before the framebuffer is read.
    engine::Graphics::EndFrame();
    Pixel pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return ToRgb(pixel.data());
}

engine::Rect GraphicsTest::DrawnBounds() const {
    const engine::Image image = surface.ReadPixels();
    // The bounds start inside out, so the first pixel found sets all four. Right and top lie one
    // past the last pixel: a single pixel at (10, 20) gives 10 to 11 and 20 to 21, a rectangle of
    // 1 x 1.
    int left = image.width(), bottom = image.height(), right = 0, top = 0;
    for (int y = 0; y < image.height(); ++y) {
        // The image has its top row first while y counts upward, so in a height of 640, y = 0
        // reads row 639.
        const uint8_t* row = image.pixel(0, image.height() - 1 - y);
        for (int x = 0; x < image.width(); ++x) {
            if (ToRgb(row + 4 * x) == kBlack) continue;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + 1);
            top = y + 1;
        }
    }
    // A pixel found in any row makes top at least 1, so 0 means that all is black.
    if (top == 0) return {};
    return {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right - left),
            static_cast<float>(top - bottom)};
}

std::string GraphicsTest::WriteImage(const std::string& name, const std::vector<std::string>& rows,
                                     int cell) const {
    // The first row sets the width, so there must be one, and the others must be at least as long.
    // With {"rg", "b."} and a cell of 2 the image is 4 x 4, and texel (3, 1) takes rows[0][1],
    // 'g'.
    engine::Image image(rows.front().size() * cell, rows.size() * cell);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            std::ranges::copy(PixelOf(rows[y / cell][x / cell]), image.pixel(x, y));
        }
    }
    EXPECT_TRUE(image.SavePng(folder / (name + "-hd.png")));
    return folder / name;
}

}  // namespace test

void engine::PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at (" << rect.x << ", " << rect.y << ")";
}
