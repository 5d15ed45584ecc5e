#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/files/FileUtils.h"
#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/Shaders.h"
#include "engine/graphics/Texture2D.h"
#include "support/GraphicsTest.h"

namespace engine {
namespace {

class DecodeAheadTest : public test::GraphicsTest {
protected:
    DecodeAheadTest() : GraphicsTest(100, 100) {}

    // 512 x 512 texels, large enough to be caught while a worker decodes it.
    std::string Sheet(const std::string& name) const {
        return WriteImage(name, {"rgbw", "gbwr", "bwrg", "wrgb"}, 128) + "-hd.png";
    }
};

TEST_F(DecodeAheadTest, GivesOnceWhatAFrameWouldHaveDecoded) {
    const std::string file = Sheet("lobby");
    const DecodeAhead::Ask ask(file);
    DecodeAhead::WaitUntilIdle();
    EXPECT_EQ(DecodeAhead::WaitingBytes(), 512u * 512 * 4);

    const std::optional<Image> ahead = DecodeAhead::Take(file);
    ASSERT_TRUE(ahead);
    EXPECT_TRUE(std::ranges::equal(ahead->bytes(), Image::Load(file)->bytes()));
    EXPECT_EQ(DecodeAhead::WaitingBytes(), 0u);
    EXPECT_FALSE(DecodeAhead::Take(file));
}

TEST_F(DecodeAheadTest, ATextureTakesThePixelsAndTheyAreReadiedAgainWhenItGoes) {
    const std::string file = Sheet("popups");
    const DecodeAhead::Ask ask(file);
    DecodeAhead::WaitUntilIdle();
    {
        const Ref<Texture2D> texture = Texture2D::FromFile(file);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), 512);
        EXPECT_EQ(DecodeAhead::WaitingBytes(), 0u);
    }
    DecodeAhead::WaitUntilIdle();
    EXPECT_EQ(DecodeAhead::WaitingBytes(), 512u * 512 * 4);
}

TEST_F(DecodeAheadTest, FramesFillATextureAheadAPieceEachAndItShowsWhateverWasLeft) {
    // Four megabytes: two frames' worth.
    const std::string file = WriteImage("bonus", {"rg", "bw"}, 512) + "-hd.png";
    for (const int frames : {0, 1, 2, 3}) {
        const DecodeAhead::Ask ask(file);
        DecodeAhead::WaitUntilIdle();
        for (int frame = 0; frame < frames; ++frame) Graphics::EndFrame();

        const Ref<Texture2D> texture = Texture2D::FromFile(file);
        ASSERT_TRUE(texture);
        EXPECT_EQ(DecodeAhead::WaitingBytes(), 0u) << frames;
        Graphics::BeginFrame();
        Quad{Quad::CornersOf(0, 0, 100, 100), Quad::CornersOf(0, 1, 1, 0), kWhite}.Draw(
            Shaders::Sprite(), *texture);
        Graphics::EndFrame();
        EXPECT_EQ(PixelAt(25, 75), test::kRed) << frames;
        EXPECT_EQ(PixelAt(75, 75), test::kGreen) << frames;
        EXPECT_EQ(PixelAt(25, 25), test::kBlue) << frames;
        EXPECT_EQ(PixelAt(75, 25), test::kWhite) << frames;
    }
}

TEST_F(DecodeAheadTest, WhatIsNoLongerAskedForIsFreedWhenItArrivesLate) {
    const std::string file = Sheet("common");
    // Withdrawn while queued, while being decoded, once decoded or once in GL, as the moment falls.
    for (const int microseconds : {0, 200, 1000, 5000, 20000, 100000}) {
        {
            const DecodeAhead::Ask first(file);
            const DecodeAhead::Ask second(file);
            std::this_thread::sleep_for(std::chrono::microseconds(microseconds));
            Graphics::EndFrame();
        }
        DecodeAhead::WaitUntilIdle();
        EXPECT_EQ(DecodeAhead::AskedCount(), 0u) << microseconds;
        EXPECT_EQ(DecodeAhead::WaitingBytes(), 0u) << microseconds;
    }
}

// Two of the largest textures fit in what may wait, and a third does not, whichever the workers
// reach first: so a driven game hands over the same art on the same frames every run.
TEST_F(DecodeAheadTest, WhatFitsWithinTheBoundFollowsFromTheAsksAloneAtOnce) {
    const std::string first = WriteImage("largest", {"rg", "bw"}, 2048) + "-hd.png";
    const std::string second = folder / "second-hd.png";
    const std::string third = folder / "third-hd.png";
    for (const std::string& copy : {second, third}) {
        ASSERT_TRUE(FileUtils::WriteFile(copy, FileUtils::ReadFile(first).value()));
    }
    constexpr size_t kLargest = size_t{4096} * 4096 * 4;
    {
        const DecodeAhead::Ask asks[] = {DecodeAhead::Ask(first), DecodeAhead::Ask(second),
                                         DecodeAhead::Ask(third)};
        EXPECT_EQ(DecodeAhead::ProgressOf(third), DecodeAhead::Progress::Missed);
        EXPECT_EQ(DecodeAhead::WaitingBytes(), 2 * kLargest);
        DecodeAhead::WaitUntilIdle();
        EXPECT_EQ(DecodeAhead::ProgressOf(second), DecodeAhead::Progress::Coming);
        EXPECT_EQ(DecodeAhead::WaitingBytes(), 2 * kLargest);
    }
    EXPECT_EQ(DecodeAhead::WaitingBytes(), 0u);
}

TEST_F(DecodeAheadTest, LeavesAFileThatCannotBeReadToTheFrameToReport) {
    ASSERT_TRUE(FileUtils::WriteFile(folder / "torn-hd.png", "\x89PNG torn"));
    for (const std::string& file : {folder / "missing-hd.png", folder / "torn-hd.png"}) {
        const DecodeAhead::Ask ask(file);
        DecodeAhead::WaitUntilIdle();
        EXPECT_FALSE(DecodeAhead::Take(file)) << file;
        EXPECT_FALSE(log.Contains(file)) << file;
        EXPECT_FALSE(Texture2D::FromFile(file)) << file;
        EXPECT_TRUE(log.Contains(file)) << file;
    }
}

}  // namespace
}  // namespace engine
