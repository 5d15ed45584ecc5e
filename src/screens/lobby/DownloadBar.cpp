/*
 * Lays out a bar and a status line around an icon's centre, then narrows the bar to the level it
 * is given and words the status when drawn.
 */
#include "screens/lobby/DownloadBar.h"

#include <algorithm>

#include "screens/lobby/MachineIcon.h"

namespace slots {

DownloadBar::DownloadBar(Point iconCentre)
    : status_("ImpressBT", 8, engine::HorizontalAlignment::Left) {
    background_.Show("lobby/loadingbar_bg", iconCentre + Offset{0, -70});
    bar_.Show("lobby/loadingbar", iconCentre + Offset{0, -73.5f});
    // The full width is kept, since SetLevel narrows bar_ itself.
    fullBar_ = bar_.GetRect();
    status_.SetDimensions({150, 50});
    status_.SetPosition(bar_.GetPosition() + Offset{0, -15});

    background_.SetObjectLayer(MachineIcon::kLayer);
    bar_.SetObjectLayer(MachineIcon::kLayer);
    status_.SetObjectLayer(MachineIcon::kLayer);
}

void DownloadBar::SetLevel(float percent) {
    engine::Rect filled = fullBar_;
    // Clamped first: 40 gives 0.4 of the full width, 130 all of it.
    filled.width *= std::clamp(percent / 100, 0.0f, 1.0f);
    bar_.SetRect(filled);
}

void DownloadBar::Draw(bool downloading) {
    background_.Draw();
    bar_.Draw();
    status_.setText(downloading ? std::string("Downloading") + dots_.text() : "Ready");
    status_.Draw();
}

}  // namespace slots
