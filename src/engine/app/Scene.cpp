/*
 * Passes entering, drawing and touches on to the layers in the order they were added, so later
 * layers draw over earlier ones.
 */
#include "engine/app/Scene.h"

namespace engine {

void Scene::OnEnter() {
    for (const auto& layer : layers_) layer->OnEnter();
}

void Scene::Draw() {
    for (const auto& layer : layers_) layer->Draw();
}

void Scene::HandleTouches(TouchPhase phase, const Touches& touches) {
    // No layer can keep a touch to itself: each enabled one gets it, bottom first.
    for (const auto& layer : layers_) {
        if (!layer->IsTouchEnabled()) continue;
        switch (phase) {
            case TouchPhase::Began: layer->TouchesBegan(touches); break;
            case TouchPhase::Moved: layer->TouchesMoved(touches); break;
            case TouchPhase::Ended: layer->TouchesEnded(touches); break;
            case TouchPhase::Cancelled: layer->TouchesCancelled(touches); break;
        }
    }
}

}  // namespace engine
