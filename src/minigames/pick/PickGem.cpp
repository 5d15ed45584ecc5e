/*
 * Draws a gem that gives way to a glow, with one opacity driving both, so the glow grows as the
 * gem fades.
 */
#include "minigames/pick/PickGem.h"

namespace slots {

PickGem::PickGem(const std::string& sheet, int index) {
    gem_.Show(sheet + "/gems/gem00" + std::to_string(index), kScreenCentre);
    // Centre() reads the gem's picture, so gem_ must be shown before the glow and label are placed
    // by it.
    glow_.Show(sheet + "/Glow", Centre());
    Dissolve(1);
    label_.SetCenter(Centre() + Offset{0, -28});
    RenewSparkles();
}

Point PickGem::Centre() const { return gem_.VisibleCentre(); }

void PickGem::Dissolve(float opacity) {
    gem_.SetAlpha(opacity);
    glow_.SetAlpha(1 - opacity);
    glow_.SetScaleFromCenter(1 - opacity);
}

void PickGem::Draw(bool withLabel) {
    glow_.Draw();
    gem_.Draw();
    sparkles_->Draw();
    if (withLabel) label_.Draw();
}

}  // namespace slots
