#pragma once

#include <array>
#include <vector>

#include "framework/display/TVEBasicObject.h"
#include "popups/kit/Look.h"

namespace slots {

// A few twinkling flakes that drift down a rectangle, stamped with its owner's sprites.
class SnowParticleEffect {
public:
    static constexpr int kMostParticles = 10;
    static constexpr size_t kMostTextures = 5;

    // Also seeds `lrand48` anew, for the whole game.
    SnowParticleEffect();
    virtual ~SnowParticleEffect() = default;

    virtual int getMaxParticles() const { return maxParticles_; }
    virtual void setMaxParticles(int count);
    virtual engine::Rect getDrawRect() const { return rect_; }
    virtual void setDrawRect(engine::Rect rect) { rect_ = rect; }

    // The sprite must outlive the effect. One beyond the fifth is ignored.
    void addSnowTexture(tolvane::TVEBasicObject& sprite);
    void setMinimumYVelocity(float velocity) { minimumYVelocity_ = static_cast<int>(velocity); }
    void setWindFactor(int wind) { wind_ = wind; }

    // Spreads the flakes over the screen, as if it had been snowing for a while.
    void scatterParticles();
    // Starts a new flake just above the rectangle.
    void resetParticle(int index);
    void UpdateAndDraw();

private:
    struct Particle {
        Point place;
        float yVelocity = 0;
        float scale = 0;
        size_t texture = 0;
        Color color;
    };

    void Drift(Particle& particle) const;
    void Draw(const Particle& particle) const;

    int minimumYVelocity_ = -5;
    int wind_ = 0;
    std::vector<tolvane::TVEBasicObject*> textures_;
    std::array<Particle, kMostParticles> particles_;
    int maxParticles_ = kMostParticles;
    engine::Rect rect_{0, 0, kScreenSize.width, kScreenSize.height};
};

}  // namespace slots
