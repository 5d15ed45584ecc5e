/*
 * Loads textures, sprite sheets and single images from files written for each test, and checks how
 * long they are kept and what damaged files lead to. A TextureUse counts as one use of a named
 * texture. When the last use ends the texture stays in the cache until CleanUpTextures, which
 * passes it to a pool where the next load can pick it up.
 */
#include "bridge/MiscAdapter.h"
#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/TextureCache.h"
#include "engine/graphics/TexturePool.h"
#include "framework/display/TVEBasicObject.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TVETextureCache.h"
#include "framework/display/TextureUse.h"
#include "framework/screen/EngineUtils.h"
#include "support/GraphicsTest.h"
#include "support/ShellTest.h"

namespace tolvane {
namespace {

using Textures = test::GraphicsTest;
using Sheets = test::GraphicsTest;

TEST_F(Textures, StayUntilTheCleanUpAfterTheirLastUse) {
    const std::string name = WriteImage("lobby", {"r"}, 4);
    TextureUse first(name);
    {
        TextureUse second(name);
        EXPECT_EQ(first.get(), second.get());
        // The move gives up the use that first had and hands over the other, which leaves one.
        first = std::move(second);
    }
    TVETextureCache::CleanUpTextures();
    EXPECT_EQ(TVETextureCache::GetUseCount(name), 1);

    first.Release();
    // Unloading with no use left must not take the count below 0, and the texture still waits for
    // the clean-up.
    TVETextureCache::UnloadTexture(name);
    EXPECT_EQ(TVETextureCache::GetUseCount(name), 0);
    EXPECT_NE(TVETextureCache::GetTextureWithName(name), nullptr);
    TVETextureCache::CleanUpTextures();
    EXPECT_EQ(TVETextureCache::GetTextureWithName(name), nullptr);
    EXPECT_FALSE(engine::TextureCache::Shared()->Find(name + "-hd.png"));
}

TEST_F(Textures, AUseFromBeforeAForcedRemovalTakesNobodyElses) {
    const std::string name = WriteImage("lobby", {"r"}, 4);
    TextureUse stale(name);
    TVETextureCache::forceRemoveAllTextures();
    const TextureUse fresh(name);
    // This use belongs to the removed texture, so ending it must not lower the count of the new
    // one with the same name.
    stale.Release();
    EXPECT_EQ(TVETextureCache::GetUseCount(name), 1);
}

TEST_F(Textures, ThatAreMissingOrDamagedAreLoggedAndDrawNothing) {
    const std::string whole = test::ReadFile(WriteImage("whole", {"rg", "bw"}, 16) + "-hd.png");
    test::WriteFile(folder / "cut-hd.png", whole.substr(0, whole.size() / 2));
    test::WriteFile(folder / "empty-hd.png", "");
    for (const std::string name : {"missing", "cut", "empty"}) {
        const TextureUse use(folder / name);
        TVEBasicObject object;
        object.InitializeSimple(0, 0, 10, 10, use.get());
        object.Draw();
        // A shader reset has to get past a texture that failed to load as well.
        TVETextureCache::ResetShader();
        EXPECT_TRUE(log.Contains(name + "-hd.png"));
    }
    EXPECT_EQ(DrawnBounds(), engine::Rect{});
}

TEST_F(Textures, FreedOrFilledAheadAreTakenOnTheirNextLoadWithoutDecoding) {
    const std::string freed = WriteImage("popups", {"r"}, 4);
    // The use ends with this statement, so the clean-up can free the texture. The pointer is later
    // only compared, to show that the next load takes the same object out of the pool.
    engine::Texture2D* texture = TextureUse(freed).get()->GetTexture();
    TVETextureCache::CleanUpTextures();
    EXPECT_EQ(TVETextureCache::GetTextureWithName(freed), nullptr);
    EXPECT_EQ(engine::TexturePool::Count(), 1u);
    EXPECT_EQ(TextureUse(freed).get()->GetTexture(), texture);
    EXPECT_EQ(engine::TexturePool::Count(), 0u);

    const std::string ahead = WriteImage("coinsAdded", {"r"}, 64);
    TVETextureCache::FillAhead({ahead, freed});
    // The wait makes the outcome certain: the picture is decoded before the frame ends and is
    // ready for the load below.
    engine::DecodeAhead::WaitUntilIdle();
    engine::Graphics::EndFrame();
    const TextureUse use(ahead);
    EXPECT_EQ(use.get()->GetTexture()->width(), 64);
    // Nothing is left over: the use took what was filled ahead, and the other texture was still in
    // the cache.
    EXPECT_EQ(engine::DecodeAhead::AskedCount(), 0u);
    EXPECT_EQ(engine::DecodeAhead::WaitingBytes(), 0u);
    EXPECT_EQ(engine::TexturePool::Count(), 0u);
}

TEST_F(Sheets, KeepTheFramesBeforeAnErrorAndLoadOnlyOnce) {
    TVESpriteFrameCache& cache = *TVESpriteFrameCache::GetInstance();
    test::WriteFile(folder / "lobby-hd.json", "{\"frames\": [");
    cache.LoadSpriteFramesFromFile(folder / "lobby");
    EXPECT_TRUE(log.Contains("lobby-hd.json is damaged"));

    test::WriteFile(folder / "lobby-hd.json", R"({"meta": {"image": "lobby-hd.png"}, "frames": [
        {"filename": "/coin.png", "frame": {"x": 100, "y": 40, "w": 64, "h": 32}, "rotated": false,
         "sourceSize": {"w": 70, "h": 40}, "spriteSourceSize": {"x": 3, "y": 2}},
        {"filename": "broken/coin.png"}]})");
    // The damaged load is not remembered, so the new file is read. The repeat adds nothing, or the
    // count below would be 2.
    cache.LoadSpriteFramesFromFile(folder / "lobby");
    cache.LoadSpriteFramesFromFile(folder / "lobby");
    EXPECT_EQ(cache.SpriteAnimationByName("broken"), nullptr);
    // The leading slash leaves the folder empty, and such a frame is filed under this name.
    const TVESpriteAnimation* animation = cache.SpriteAnimationByName("TVEDefaultRootFolder");
    ASSERT_TRUE(animation && animation->count() == 1);
    EXPECT_EQ(animation->GetTextureName(), "lobby");
    const TVESpriteFrame& frame = *animation->FrameAtIndex(0);
    // Pixels are halved into points, and the y offset is counted from the bottom: (40 - 32 - 2) /
    // 2 = 3.
    EXPECT_EQ(frame.rectangle, (engine::Rect{50, 20, 32, 16}));
    EXPECT_EQ(frame.offset.x, 1.5f);
    EXPECT_EQ(frame.offset.y, 3);
}

using DownloadedImages = test::GraphicsTest;

TEST_F(DownloadedImages, AreReadAnewEachTimeAndGiveNothingWhenDamaged) {
    // The same path holds a larger picture in the second round, so a remembered texture would have
    // the wrong width. A reference count of 1 shows that the caller alone holds it.
    for (const int side : {4, 8}) {
        const std::string path = WriteImage("icon", {"r"}, side) + "-hd.png";
        const auto texture = Misc().GetImageFromPath(path);
        ASSERT_TRUE(texture);
        EXPECT_EQ(texture->width(), side);
        EXPECT_EQ(texture->ReferenceCount(), 1);
    }
    test::WriteFile(folder / "damaged.png", "<html>");
    EXPECT_FALSE(Misc().GetImageFromPath(folder / "damaged.png"));
    EXPECT_FALSE(Misc().GetImageFromPath(folder / "missing.png"));
}

using HalfSizeTextures = test::ShellTest;

TEST_F(HalfSizeTextures, AreMadeOnceForADisplayThatIsNotHd) {
    const desktop::OffscreenSurface surface(8, 8);
    const std::string name = dataFolder / "lobby";
    engine::Image(8, 4, engine::Image::Format::Rgba, 255).SavePng(name + "-hd.png");
    EngineUtils::GetInstance()->setAutoNonRetinaTextureSupport(true);
    // The clean-up makes the second round load again, and its own recorder shows that the
    // half-size file, 8 / 2 = 4 pixels wide, is not made twice.
    for (const bool isFirstLoad : {true, false}) {
        const test::LogRecorder log;
        const engine::Texture2D* texture = TextureUse(name).get()->GetTexture();
        ASSERT_NE(texture, nullptr);
        EXPECT_EQ(texture->width(), 4);
        EXPECT_EQ(log.Contains("Generated and saved non retina file"), isFirstLoad);
        TVETextureCache::CleanUpTextures();
    }
}

}  // namespace
}  // namespace tolvane
