/*
 * Builds animated edge sprites around a reel or around bonus symbols and draws them from two
 * separate lists. Framing a reel replaces the previous reel frame, whereas symbol frames add up
 * until they are removed. The reel frame is drawn last and so lies on top.
 */
#include "slotengine/presentation/AnticipateAnimHandler.h"

#include "framework/display/TVETextureCache.h"

namespace veltrano {
namespace {

constexpr int kRows = 3;
constexpr float kLevel = 0;
constexpr float kUpright = 90;

}  // namespace

void AnticipateAnimHandler::Draw() {
    for (const auto& edge : bonusAnimationArray_) edge->Draw();
    for (const auto& edge : animationArray_) edge->Draw();
}

void AnticipateAnimHandler::SetAnimationPosition(float x, float y, float width, float height) {
    animationArray_.clear();
    // Listed twice, an edge is drawn brighter and flickers faster.
    const auto add = [&](engine::Point centre, float rotation) {
        const auto edge = MakeEdge({.speed = 0.2f, .alpha = 0.9f}, centre, rotation);
        // Both entries refer to the same sprite, which Draw() therefore draws twice. The eight
        // edges of a reel make sixteen entries.
        animationArray_.insert(animationArray_.end(), 2, edge);
    };
    for (const float side : {x, x + width}) {
        // The upright edges are centred on the rows: with `y` 0 and a height of 100 they lie at
        // 50, 150 and 250, and the level ones below at 0 and 300.
        for (int row = 0; row < kRows; ++row) add({side, y + (row + 0.5f) * height}, kUpright);
    }
    for (const float end : {y, y + kRows * height}) add({x + width / 2, end}, kLevel);
}

void AnticipateAnimHandler::SetBonusSymbolAnimation(float x, float y, float width, float height) {
    const auto add = [&](engine::Point centre, float rotation) {
        // Nothing is cleared here, so several symbols can be framed at once; a second call for the
        // same symbol adds four more edges.
        bonusAnimationArray_.push_back(MakeEdge({.speed = 0.4f, .alpha = 0.7f}, centre, rotation));
    };
    for (const float end : {y, y + height}) add({x + width / 2, end}, kLevel);
    for (const float side : {x, x + width}) add({side, y + height / 2}, kUpright);
}

engine::Ref<tolvane::TVEBasicObject> AnticipateAnimHandler::MakeEdge(Look look,
                                                                     engine::Point centre,
                                                                     float rotation) const {
    auto edge = engine::MakeRef<tolvane::TVEBasicObject>();
    // The names are read when an edge is built, so changing them later leaves existing edges as
    // they are.
    edge->PlayAnimationWithName(frameName_, look.speed);
    edge->SetTexture(tolvane::TVETextureCache::GetTextureWithName(textureName_));
    edge->SetAlpha(look.alpha);
    edge->SetRotation(rotation);
    edge->SetCenter(centre);
    return edge;
}

}  // namespace veltrano
