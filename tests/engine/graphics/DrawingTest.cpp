#include <GLES2/gl2.h>

#include <filesystem>

#include "engine/graphics/Graphics.h"
#include "engine/graphics/ImageHeader.h"
#include "engine/graphics/Primitives.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/Shaders.h"
#include "engine/graphics/Texture2D.h"
#include "support/GraphicsTest.h"
#include "support/LogRecorder.h"

namespace engine {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// One pixel of (255, 102, 0) at an alpha of 153.
const std::string kOrangePng =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x01\x08\x06\x00\x00\x00\x1f\x15\xc4\x89\x00\x00\x00\x0d\x49\x44\x41\x54\x08\xd7\x63"
    "\xf8\x9f\xc6\x30\x13\x00\x05\xcc\x01\xff\xe5\xcb\x2a\x42\x00\x00\x00\x00\x49\x45\x4e\x44"
    "\xae\x42\x60\x82"s;
// 8 x 8 pixels of pure blue.
const std::string kBlueJpeg =
    "\xff\xd8\xff\xe0\x00\x10\x4a\x46\x49\x46\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00\xff\xdb"
    "\x00\x43\x00\x03\x02\x02\x03\x02\x02\x03\x03\x03\x03\x04\x03\x03\x04\x05\x08\x05\x05\x04"
    "\x04\x05\x0a\x07\x07\x06\x08\x0c\x0a\x0c\x0c\x0b\x0a\x0b\x0b\x0d\x0e\x12\x10\x0d\x0e\x11"
    "\x0e\x0b\x0b\x10\x16\x10\x11\x13\x14\x15\x15\x15\x0c\x0f\x17\x18\x16\x14\x18\x12\x14\x15"
    "\x14\xff\xdb\x00\x43\x01\x03\x04\x04\x05\x04\x05\x09\x05\x05\x09\x14\x0d\x0b\x0d\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14\x14"
    "\x14\x14\x14\x14\xff\xc0\x00\x11\x08\x00\x08\x00\x08\x03\x01\x11\x00\x02\x11\x01\x03\x11"
    "\x01\xff\xc4\x00\x14\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x09\xff\xc4\x00\x14\x10\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\xff\xc4\x00\x15\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x06\x09\xff\xc4\x00\x14\x11\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
    "\x00\x00\xff\xda\x00\x0c\x03\x01\x00\x02\x11\x03\x11\x00\x3f\x00\x3d\xd5\x4c\x1d\xff\xd9"s;

TEST(Image, DecodesPngPremultipliedAndJpeg) {
    EXPECT_THAT(Image::Decode(kOrangePng).value().bytes(), ElementsAre(153, 61, 0, 153));
    const Image blue = Image::Decode(kBlueJpeg).value();
    EXPECT_EQ(blue.width(), 8);
    EXPECT_THAT(blue.bytes().first(4),
                ElementsAre(testing::Lt(4), testing::Lt(4), testing::Gt(250), 255));
    EXPECT_FALSE(Image::Decode(kBlueJpeg.substr(0, 40)));
}

TEST(Image, ReadsItsSizeFromTheHeaderAlone) {
    const auto sizeOf = [](const std::string& file) {
        const std::optional<ImageHeader> header = ImageHeader::Read(file);
        return header ? std::pair{header->width, header->height} : std::pair{0u, 0u};
    };
    const size_t frame = kBlueJpeg.find("\xff\xc0"s);
    std::string progressive = kBlueJpeg;
    progressive[frame + 1] = '\xc2';
    std::string padded = kBlueJpeg;
    padded.insert(frame, "\xff\xff");
    std::string overlong = kOrangePng;  // Its data chunk claims two gigabytes.
    overlong.replace(33, 4, "\x7f\xff\xff\xff"s);
    std::string stray = kBlueJpeg;
    stray.insert(frame, "\x00"s);

    const std::pair<std::string, std::pair<uint32_t, uint32_t>> cases[] = {
        {kOrangePng, {1, 1}},
        {kOrangePng.substr(0, 23), {0, 0}},
        {kOrangePng.substr(0, 9), {0, 0}},
        {kOrangePng.substr(0, kOrangePng.size() - 1), {0, 0}},
        {overlong, {0, 0}},
        {kBlueJpeg, {8, 8}},
        {progressive, {8, 8}},
        {padded, {8, 8}},
        {stray, {0, 0}},
        {kBlueJpeg.substr(0, frame + 6), {0, 0}},
        {kBlueJpeg.substr(0, 2) + kBlueJpeg.substr(kBlueJpeg.find("\xff\xda"s)), {0, 0}},
        {"GIF89a\x01\x00\x01\x00", {0, 0}},
    };
    for (const auto& [file, size] : cases)
        EXPECT_EQ(sizeOf(file), size) << testing::PrintToString(file);
}

// A file is read only as far as its header: a JPEG's may lie behind metadata up to 64 KB long.
TEST(Image, ReadsTheSizeOfAFileFromItsStart) {
    const auto withMetadata = [](int segments) {
        const std::string segment = "\xff\xe1\x7f\xff"s + std::string(0x7fff - 2, 'x');
        std::string file = kBlueJpeg;
        for (int i = 0; i < segments; ++i) file.insert(2, segment);
        return file;
    };
    const test::TemporaryFolder folder;
    const std::pair<std::string, std::optional<uint32_t>> cases[] = {
        {kOrangePng, 1},
        {kBlueJpeg, 8},
        {withMetadata(1), 8},
        {withMetadata(2), std::nullopt},
        {kBlueJpeg.substr(0, 40), std::nullopt},
    };
    for (const auto& [file, width] : cases) {
        test::WriteFile(folder / "image", file);
        const std::optional<ImageHeader> header = ImageHeader::ReadOfFile(folder / "image");
        EXPECT_EQ(header ? std::optional(header->width) : std::nullopt, width) << file.size();
    }
}

TEST(Image, RefusesBeforeDecodingOneLargerThanAnyTexture) {
    const test::TemporaryFolder folder;
    for (const auto& [height, loads] : {std::pair{4096, true}, {4097, false}}) {
        ASSERT_TRUE(Image(1, height).SavePng(folder / "tall.png"));
        EXPECT_EQ(Image::Load(folder / "tall.png").has_value(), loads) << height;
    }

    // Both promise 16000 x 16000 pixels, which a decoder would set aside before it found that
    // the data are missing.
    std::string png = kOrangePng;
    png.replace(16, 8, "\x00\x00\x3e\x80\x00\x00\x3e\x80"s);
    std::string jpeg = kBlueJpeg;
    jpeg.replace(jpeg.find("\xff\xc0"s) + 5, 4, "\x3e\x80\x3e\x80"s);
    const test::LogRecorder log;
    for (const std::string& file : {png, jpeg}) {
        test::WriteFile(folder / "vast", file);
        EXPECT_FALSE(Image::Load(folder / "vast"));
    }
    EXPECT_THAT(
        log.Lines(LogLevel::Failure),
        testing::Each(testing::HasSubstr("16000 x 16000 pixels are more than any texture")));
    EXPECT_EQ(log.Lines(LogLevel::Failure).size(), 2u);
}

class Drawing : public test::GraphicsTest {
protected:
    Drawing() : GraphicsTest(100, 100) {}

    static void Show(const Texture2D& texture, Rect place = {0, 0, 10, 10}) {
        const Quad quad{
            Quad::CornersOf(place.x, place.y, place.x + place.width, place.y + place.height),
            Quad::CornersOf(0, 1, 1, 0), kWhite};
        quad.Draw(Shaders::Sprite(), texture);
    }

    static unsigned BoundTexture() {
        GLint name = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
        return static_cast<unsigned>(name);
    }
};

TEST_F(Drawing, LinesAreAsWideAsAskedAndOutlinesAreHollow) {
    Primitives::DrawLine({10, 20}, {50, 20}, 12, kWhite);
    Primitives::DrawLine({80, 80}, {80, 80}, 12, kWhite);
    EXPECT_EQ(DrawnBounds(), (Rect{10, 14, 40, 12}));

    Graphics::BeginFrame();
    Primitives::DrawCircle({50.5f, 50.5f}, 20, 360, kWhite);
    EXPECT_EQ(DrawnBounds(), (Rect{30, 30, 41, 41}));
    EXPECT_EQ(PixelAt(50, 50), test::kBlack);
    EXPECT_EQ(Graphics::DrawCalls(), 1);
}

TEST_F(Drawing, ATextureThatTakesOverADeletedNameIsStillBound) {
    Show(*Texture2D::FromFile(WriteImage("red", {"r"}, 2) + "-hd.png"));
    Show(*Texture2D::FromFile(WriteImage("green", {"g"}, 2) + "-hd.png"));
    EXPECT_EQ(PixelAt(5, 5), test::kGreen);
}

TEST_F(Drawing, AQuadThatShowsNothingIsCountedButNotHandedToGl) {
    const Ref<Texture2D> red = Texture2D::FromFile(WriteImage("red", {"r"}, 2) + "-hd.png");
    const Ref<Texture2D> green = Texture2D::FromFile(WriteImage("green", {"g"}, 2) + "-hd.png");
    const Ref<Texture2D> blue = Texture2D::FromFile(WriteImage("blue", {"b"}, 2) + "-hd.png");
    Graphics::BeginFrame();
    Show(*red);
    const Rect nothingShown[] = {
        {100, 0, 10, 10}, {-10, 0, 10, 10}, {0, 100, 10, 10},
        {0, -20, 10, 10}, {50, 50, 0, 10},  {50, 50, 10, 0},
    };
    for (const Rect& place : nothingShown) {
        Show(*green, place);
        EXPECT_EQ(BoundTexture(), red->name()) << place.x << ", " << place.y;
    }
    EXPECT_EQ(Graphics::DrawCalls(), 7);

    // What reaches into the window by a pixel still shows.
    for (const Rect& place : {Rect{99, 40, 10, 10}, Rect{40, -9, 10, 10}}) Show(*blue, place);
    Graphics::EndFrame();
    EXPECT_EQ(PixelAt(5, 5), test::kRed);
    EXPECT_EQ(PixelAt(99, 45), test::kBlue);
    EXPECT_EQ(PixelAt(45, 0), test::kBlue);
    EXPECT_EQ(DrawnBounds(), (Rect{0, 0, 100, 50}));
}

TEST_F(Drawing, ATextureWhoseFileIsGoneComesBackTransparent) {
    const std::string file = WriteImage("red", {"r"}, 2) + "-hd.png";
    const Ref<Texture2D> texture = Texture2D::FromFile(file);
    std::filesystem::remove(file);
    LoseContext();
    Primitives::DrawSolidRect({0, 0, 10, 10}, kWhite);
    Show(*texture);
    EXPECT_EQ(PixelAt(5, 5), test::kWhite);
    EXPECT_TRUE(log.Contains(file));
}

}  // namespace
}  // namespace engine
