// A sprite sheet: its frames have sizes that a screen can compute with, they can be played, drawn
// and touched, and removing the sheet removes them.

#include <GLES2/gl2.h>

#include "framework/display/TVEBasicObject.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TextureUse.h"
#include "fuzz/harness/Canvas.h"

namespace {

// The names looked up after each load. Animations that an input registers under other names are
// loaded and removed, but not played here.
constexpr const char* kFolders[] = {"ExpandingWild", "splash", "hud", "TVEDefaultRootFolder"};
constexpr float kLargestLength = 1e6;

void ExpectUsable(const tolvane::TVESpriteFrame& frame) {
    const engine::Rect region = frame.rectangle;
    for (const float length :
         {region.x, region.y, region.width, region.height, frame.offset.x, frame.offset.y,
          frame.untrimmedSize.width, frame.untrimmedSize.height}) {
        // `std::abs` is there because offsets may be negative. A NaN fails too, since no
        // comparison with it holds.
        EXPECT_LE(std::abs(length), kLargestLength);
    }
}

void Show(const std::string& folder, const tolvane::TVESpriteAnimation& animation,
          const tolvane::TVETexture2D* texture) {
    tolvane::TVEBasicObject sprite;
    sprite.PlayAnimationWithName(folder, /*speed=*/1);
    sprite.SetTexture(texture);
    for (int index = 0; index < animation.count(); ++index) {
        ExpectUsable(*animation.FrameAtIndex(index));
        sprite.SetCenter(100, 100);
        sprite.Clip();
        sprite.Draw();
        sprite.ContainsPoint(100, 100);
    }
}

}  // namespace

std::vector<std::string> fuzz::Seeds() {
    return {Packaged("splash-hd.json"), Packaged("hud-hd.json"), Packaged("ExpandingWild-hd.json")};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Called for its effect alone, ahead of the texture, which is built once and then shared by
    // later inputs.
    fuzz::Canvas::Shared();
    static const tolvane::TextureUse texture("hud");
    tolvane::TVESpriteFrameCache& cache = *tolvane::TVESpriteFrameCache::GetInstance();

    // The name and the flag have to match those given to the removal below.
    cache.AddFramesFromDict("hostile", fuzz::Text(data, size), /*skipHalfSize=*/true);
    for (const char* folder : kFolders) {
        // An input need not define any of these folders, so a null is skipped rather than
        // reported.
        if (const auto* animation = cache.SpriteAnimationByName(folder)) {
            Show(folder, *animation, texture.get());
        }
    }
    cache.RemoveSpriteAnimationByName("hostile", /*skipHalfSize=*/true);

    // The cache is a singleton, so a frame left here would leak into the next input's run.
    for (const char* folder : kFolders) EXPECT_EQ(cache.SpriteAnimationByName(folder), nullptr);
    // OpenGL holds an error until it is asked for, so one check covers all the drawing above.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return 0;
}
