/*
 * Runs emitters from small effect files and checks the particle in flight by its pixels and by its
 * count. Update creates, moves and ends particles, Draw shows them, and setActive decides whether
 * new ones are born.
 */
#include "engine/graphics/Graphics.h"
#include "framework/display/GLUtils.h"
#include "framework/display/TVEParticleEmitter.h"
#include "framework/display/TVETextureCache.h"
#include "support/GraphicsTest.h"

namespace tolvane {
namespace {

using engine::Rect;

class ParticleEmitter : public test::GraphicsTest {
protected:
    std::string WriteEffect(const std::string& name, const std::string& entries) {
        test::WriteFile(folder / (name + ".plist"), "<plist><dict>" + entries + "</dict></plist>");
        return folder / name;
    }

    // One square of 10 pixels at a time, which flies for two seconds at 40 pixels a second.
    std::string WriteSpark() {
        return WriteEffect("spark", R"(
            <key>maxParticles</key><integer>1</integer> <key>emissionRate</key><real>100</real>
            <key>life</key><real>2</real> <key>speed</key><real>40</real>
            <key>startSize</key><real>10</real> <key>endRed</key><real>0</real>
            <key>additive</key><true/> <key>texture</key><string>)" +
                                        WriteImage("square", {"w"}, 4) + "-hd.png</string>");
    }
};

TEST_F(ParticleEmitter, MovesAndFadesItsParticlesAlsoAfterALostContext) {
    TVEParticleEmitter emitter(WriteSpark());
    emitter.setActive(true);
    emitter.SetPosition(100, 50);
    emitter.SetScalingFactor(2);
    emitter.SetAngle(90);
    emitter.Update(0.5f);
    emitter.Update(1.2f);
    emitter.Draw();
    // The particle is born in the first update and flies during the second, so its middle is at 50
    // * 2 + 1.2 * 40 * 2 = 196 and its size is 10 * 2.
    EXPECT_EQ(DrawnBounds(), (Rect{190, 186, 20, 20}));

    LoseContext();
    TVETextureCache::ResetShader();
    emitter.Draw();
    // Red fades from 1 to 0 over two seconds, so after 1.2 of them it is 0.4 * 255 = 102 = 0x66.
    EXPECT_EQ(PixelAt(200, 196), 0x66FFFFu);
    // Blended additively, black would change nothing, so the pixel turns black only if ordinary
    // blending is back.
    GLUtils::DrawPoint(200, 196, 4, engine::kBlack);
    EXPECT_EQ(PixelAt(200, 196), test::kBlack) << "additive blending must not linger";
}

TEST_F(ParticleEmitter, LetsItsParticlesDieWhenStoppedAndStartsOver) {
    TVEParticleEmitter emitter(WriteSpark());
    // The emitter is active from the start. The particle born here is one second old after the
    // next update and reaches its life of two in the one after.
    emitter.Update(1L);
    emitter.setActive(false);
    emitter.Update(1L);
    EXPECT_EQ(emitter.GetParticleCount(), 1);
    emitter.Update(1L);
    EXPECT_EQ(emitter.GetParticleCount(), 0);
    emitter.setActive(true);
    emitter.Update(1L);
    EXPECT_EQ(emitter.GetParticleCount(), 1);
}

TEST_F(ParticleEmitter, WithAnUnusableFileIsLoggedAndShowsNothing) {
    for (const std::string& name :
         {folder / "missing", WriteEffect("cut", "<key>life"),
          WriteEffect("lifeless", "<key>maxParticles</key><integer>5</integer>")}) {
        TVEParticleEmitter emitter(name);
        emitter.setActive(true);
        emitter.Update(1L);
        emitter.Draw();
        // The file name differs in each round, so an entry from an earlier round cannot satisfy
        // this.
        EXPECT_TRUE(log.Contains(name + ".plist"));
    }
    EXPECT_EQ(engine::Graphics::DrawCalls(), 0);
}

}  // namespace
}  // namespace tolvane
