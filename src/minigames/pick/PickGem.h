#pragma once

#include <optional>
#include <string>

#include "minigames/pick/PickEmitter.h"
#include "minigames/pick/PickLabel.h"
#include "popups/kit/Picture.h"

namespace slots {

// One gem of a level: it sparkles, dissolves in a glow when it is picked, and says what it paid.
class PickGem {
public:
    // The level's sheet must be loaded. The gem's frame gives its place.
    PickGem(const std::string& sheet, int index);

    Point Centre() const;
    bool IsWhole() const { return gem_.GetAlpha() >= 1; }
    bool Contains(int x, int y) const { return gem_.ContainsPoint(x, y); }

    // The glow grows as the gem's opacity falls.
    void Dissolve(float opacity);
    void HideGlow() { glow_.SetAlpha(0); }
    PickLabel& label() { return label_; }
    const PickLabel& label() const { return label_; }

    void RenewSparkles() { sparkles_.emplace("MinigameGlowEffect", Centre()); }
    void Update() { sparkles_->Step(); }
    void Draw(bool withLabel);

private:
    Picture gem_;
    Picture glow_;
    PickLabel label_{15, PickLabel::kAmountBox};
    std::optional<PickEmitter> sparkles_;
};

}  // namespace slots
