/*
 * Wraps a particle system that may be null, which is why each use of it is guarded. Updates
 * advance the particles, and they are drawn in the step after the object's own drawing.
 */
#include "framework/display/TVEParticleEmitter.h"

#include "engine/graphics/MatrixStack.h"
#include "framework/screen/EngineUtils.h"

namespace tolvane {

TVEParticleEmitter::TVEParticleEmitter(const std::string& name)
    : system_(TVECCParticleSystemQuad::create(name + ".plist")) {}

void TVEParticleEmitter::setActive(bool active) {
    active_ = active;
    if (!active) return stopParticleEmitter();
    // Calling this again with true restarts an effect that is already running.
    if (system_) system_->Restart();
}

void TVEParticleEmitter::stopParticleEmitter() {
    if (system_) system_->Stop();
}

void TVEParticleEmitter::Update(float seconds) {
    if (system_) system_->Update(seconds);
}

void TVEParticleEmitter::SetScaleX(float scale) {
    // The base keeps the scale as well, because drawing on a layer other than 0 works from it.
    TVEBasicObject::SetScaleX(scale);
    if (system_) system_->placement().scaleX = scale;
}

void TVEParticleEmitter::SetScaleY(float scale) {
    TVEBasicObject::SetScaleY(scale);
    if (system_) system_->placement().scaleY = scale;
}

void TVEParticleEmitter::SetAngle(float degrees) {
    if (system_) system_->SetAngle(degrees);
}

void TVEParticleEmitter::PostDraw() {
    if (!system_) return;
    const EngineUtils& screen = *EngineUtils::GetInstance();
    // The scale is computed afresh from the object's own at each draw, so the zoom never
    // accumulates: a scale of 2 at a zoom of 1.5 gives 3 every time. On layer 0 the placement is
    // left as it was last set.
    if (GetObjectLayer() != 0) {
        system_->placement().scaleX = GetXScale() * screen.getScreenZoomFactor();
        system_->placement().scaleY = GetYScale() * screen.getScreenZoomFactor();
    }
    // An effect grows and shrinks with the window, like the picture around it.
    engine::MatrixStack::Scale(screen.getResolutionHandler(), screen.getResolutionHandler());
    system_->Draw();
}

}  // namespace tolvane
