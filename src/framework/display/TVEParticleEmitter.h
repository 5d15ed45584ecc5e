#pragma once

#include <string>

#include "framework/display/TVEBasicObject.h"
#include "framework/display/TVECCParticleSystemQuad.h"

namespace tolvane {

// A display object that emits, at its position, the particle effect name + ".plist" (see
// `engine::ParticleEffect`; its lengths are design pixels). The particles ignore the object's tint
// and alpha. When the file cannot be read, the emitter shows nothing.
class TVEParticleEmitter : public TVEBasicObject {
public:
    explicit TVEParticleEmitter(const std::string& name);
    TVEParticleEmitter(const std::string& name, bool /*flag*/) : TVEParticleEmitter(name) {}

    // True starts the emission over; false stops it.
    void setActive(bool active);
    virtual bool getActive() const { return active_; }
    // The particles that are alive go on until they die.
    void stopParticleEmitter();
    void Update(float seconds);
    void Update(long seconds) { Update(static_cast<float>(seconds)); }
    int GetParticleCount() const { return system_ ? system_->particleCount() : 0; }

    void SetScaleX(float scale) override;
    void SetScaleY(float scale) override;
    void SetAngle(float degrees);
    void SetVisible(bool visible) override { SetAlpha(visible ? 1 : 0); }
    // Puts the emitter on layer 1, whichever is asked for.
    void setLayer(float /*layer*/) { SetObjectLayer(1); }

    void PreDraw() override { TVEBasicObject::SetVisible(false); }
    void PostDraw() override;

private:
    engine::Ref<TVECCParticleSystemQuad> system_;
    bool active_ = false;
};

}  // namespace tolvane
