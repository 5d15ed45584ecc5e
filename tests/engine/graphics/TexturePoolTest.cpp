#include <filesystem>
#include <fstream>

#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Shaders.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/TexturePool.h"
#include "support/GraphicsTest.h"

namespace engine {
namespace {

class TexturePoolTest : public test::GraphicsTest {
protected:
    TexturePoolTest() : GraphicsTest(100, 100) {}

    std::string Image(const std::string& name, const std::vector<std::string>& rows = {"rg", "bw"},
                      int cell = 8) const {
        return WriteImage(name, rows, cell) + "-hd.png";
    }

    static Texture2D* Load(const std::string& file) {
        Ref<Texture2D> texture = TextureCache::Shared()->Load(file);
        EXPECT_TRUE(texture) << file;
        return texture.get();
    }

    static void LetGo(const std::string& file) {
        TextureCache::Shared()->GiveBack(TextureCache::Shared()->Find(file));
    }

    // Leaves the file unreadable with its time, size and inode as they were, so that only a
    // texture that is not decoded again still shows it.
    static void DamageKeepingStamp(const std::string& file) {
        const auto time = std::filesystem::last_write_time(file);
        std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
        stream.seekp(8);
        stream << std::string(16, '\0');
        stream.close();
        std::filesystem::last_write_time(file, time);
    }

    void ExpectQuartersDrawn(Texture2D& texture) const {
        Graphics::BeginFrame();
        Quad{Quad::CornersOf(0, 0, 100, 100), Quad::CornersOf(0, 1, 1, 0), kWhite}.Draw(
            Shaders::Sprite(), texture);
        EXPECT_EQ(PixelAt(25, 75), test::kRed);
        EXPECT_EQ(PixelAt(75, 75), test::kGreen);
        EXPECT_EQ(PixelAt(25, 25), test::kBlue);
        EXPECT_EQ(PixelAt(75, 25), test::kWhite);
    }
};

TEST_F(TexturePoolTest, TheNextLoadOfAFileLetGoOfTakesItsTextureBackWithoutDecoding) {
    const std::string file = Image("popups");
    Load(file)->SetShaderProgram(&Shaders::Sprite());
    LetGo(file);
    EXPECT_FALSE(TextureCache::Shared()->Find(file));
    EXPECT_EQ(TexturePool::Count(), 1u);
    EXPECT_EQ(TexturePool::Bytes(), 16u * 16 * 4);
    DamageKeepingStamp(file);

    const Ref<Texture2D> again = TextureCache::Shared()->Load(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->shaderProgram(), nullptr);
    EXPECT_EQ(TexturePool::Count(), 0u);
    ExpectQuartersDrawn(*again);
}

TEST_F(TexturePoolTest, AFileWrittenAnewIsReadAnew) {
    const std::string file = Image("skin");
    Load(file);
    LetGo(file);
    // As a machine's skin downloaded again: same name, other pixels.
    Image("skin", {"rg", "bw"}, 4);
    EXPECT_FALSE(TexturePool::Holds(file));

    const Ref<Texture2D> again = TextureCache::Shared()->Load(file);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width(), 8);
    EXPECT_EQ(TexturePool::Count(), 0u);
}

TEST_F(TexturePoolTest, KeepsWhatFitsAndLetsTheLeastRecentlyUsedGoFirst) {
    // 16 MB each: four fit.
    std::vector<std::string> files;
    for (const std::string name : {"a", "b", "c", "d", "e", "f"}) {
        files.push_back(Image(name, {"r"}, 2048));
    }
    for (int i = 0; i < 4; ++i) {
        Load(files[i]);
        LetGo(files[i]);
    }
    EXPECT_EQ(TexturePool::Bytes(), TexturePool::kMostBytes);
    // "a" is used again, and so is the most recent.
    Load(files[0]);
    EXPECT_EQ(TexturePool::Count(), 3u);
    LetGo(files[0]);
    for (int i = 4; i < 6; ++i) {
        Load(files[i]);
        LetGo(files[i]);
        EXPECT_LE(TexturePool::Bytes(), TexturePool::kMostBytes);
    }
    for (const auto& [file, kept] : {std::pair{files[0], true},
                                     {files[1], false},
                                     {files[2], false},
                                     {files[3], true},
                                     {files[4], true},
                                     {files[5], true}}) {
        EXPECT_EQ(TexturePool::Holds(file), kept) << file;
    }
}

TEST_F(TexturePoolTest, KeepsNoTextureWithoutItsFileNorOneThatStillHasUsers) {
    const std::string replaced = Image("replaced");
    Texture2D* texture = Load(replaced);
    texture->Replace(engine::Image(2, 2));
    LetGo(replaced);

    const std::string shared = Image("shared");
    const Ref<Texture2D> user = TextureCache::Shared()->Load(shared);
    LetGo(shared);
    EXPECT_EQ(TexturePool::Count(), 0u);
}

TEST_F(TexturePoolTest, ALostContextEmptiesItAndTheFileIsReadAgain) {
    const std::string file = Image("common");
    // A program of its own, which must not take a name of the new context with it.
    Load(file)->SetShaderProgram(MakeRef<ShaderProgram>(Shaders::SpriteSource()).get());
    LetGo(file);
    LoseContext();
    EXPECT_EQ(TexturePool::Count(), 0u);

    const Ref<Texture2D> again = TextureCache::Shared()->Load(file);
    ASSERT_TRUE(again);
    ExpectQuartersDrawn(*again);
}

TEST_F(TexturePoolTest, WhatIsAskedForAheadWhileKeptIsDecodedOnlyOnceItsTextureHasGone) {
    const std::string file = Image("characters", {"rg", "bw"}, 256);
    Load(file);
    LetGo(file);
    const DecodeAhead::Ask ask(file);
    DecodeAhead::WaitUntilIdle();
    EXPECT_EQ(DecodeAhead::WaitingBytes(), 0u);
    Load(file);
    EXPECT_EQ(TexturePool::Count(), 0u);
    LetGo(file);
    // Kept again: nothing is decoded.
    DecodeAhead::WaitUntilIdle();
    EXPECT_EQ(DecodeAhead::WaitingBytes(), 0u);

    // Crowded out while still asked for.
    for (const std::string name : {"1", "2", "3", "4"}) {
        const std::string other = Image(name, {"r"}, 2048);
        Load(other);
        LetGo(other);
    }
    EXPECT_FALSE(TexturePool::Holds(file));
    DecodeAhead::WaitUntilIdle();
    EXPECT_EQ(DecodeAhead::WaitingBytes(), 512u * 512 * 4);
}

TEST_F(TexturePoolTest, FillsAheadAndCountsItFromTheAskAsLargeAsItsHeaderSays) {
    const std::string file = Image("coinsAdded", {"rg", "bw"}, 64);
    TexturePool::FillAhead(file);
    EXPECT_EQ(TexturePool::Count(), 1u);
    EXPECT_EQ(TexturePool::Bytes(), 128u * 128 * 4);
    DecodeAhead::WaitUntilIdle();
    Graphics::EndFrame();

    const Ref<Texture2D> texture = TextureCache::Shared()->Load(file);
    ASSERT_TRUE(texture);
    EXPECT_EQ(TexturePool::Count(), 0u);
    EXPECT_EQ(DecodeAhead::WaitingBytes(), 0u);
    EXPECT_EQ(DecodeAhead::AskedCount(), 0u);
    ExpectQuartersDrawn(*texture);

    // Once loaded or kept, it is not asked for again; nor is what has no header.
    TexturePool::FillAhead(file);
    TexturePool::FillAhead(folder / "missing-hd.png");
    EXPECT_EQ(TexturePool::Count(), 0u);
    EXPECT_EQ(DecodeAhead::AskedCount(), 0u);
}

TEST_F(TexturePoolTest, ArtFilledAheadIsKeptWhateverComesAfterIt) {
    const std::string shared = Image("popups", {"rg", "bw"}, 64);
    TexturePool::FillAhead(shared);
    DecodeAhead::WaitUntilIdle();
    Load(shared);
    LetGo(shared);
    // Five sheets of 16 MB, of which the bound keeps the last three beside it.
    std::vector<std::string> files;
    for (const std::string name : {"a", "b", "c", "d", "e"}) {
        files.push_back(Image(name, {"r"}, 2048));
        Load(files.back());
        LetGo(files.back());
    }
    EXPECT_TRUE(TexturePool::Holds(shared));
    EXPECT_LE(TexturePool::Bytes(), TexturePool::kMostBytes);
    for (size_t i = 0; i < files.size(); ++i) EXPECT_EQ(TexturePool::Holds(files[i]), i >= 2) << i;

    // A lost context takes it too, and it is decoded again at once, off the frame.
    LoseContext();
    EXPECT_EQ(TexturePool::Count(), 1u);
    DecodeAhead::WaitUntilIdle();
    Graphics::EndFrame();
    EXPECT_EQ(DecodeAhead::ProgressOf(shared), DecodeAhead::Progress::Filled);
    ExpectQuartersDrawn(*Load(shared));
}

}  // namespace
}  // namespace engine
