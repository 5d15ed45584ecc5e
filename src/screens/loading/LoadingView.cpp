/*
 * Places the parts of the loading screen once, in the constructor, and afterwards changes the
 * width of the bar and the status text. The bar's full rectangle is kept from construction,
 * because each update cuts the visible part from it anew. The support labels take their place from
 * the touch area, which must therefore be placed before them.
 */
#include "screens/loading/LoadingView.h"

#include <algorithm>

#include "bridge/MiscAdapter.h"

namespace slots {

using enum engine::HorizontalAlignment;

namespace {

struct Star {
    Offset place;
    int startFrame;
    float speed;
    float scale;
};

// PlaceStars reads one row for each picture in stars_, so this table needs at least as many rows
// as that array has elements.
constexpr Star kStars[] = {
    {{-90, 20}, 15, 0.15f, 0.7f},  {{-20, -40}, 10, 0.225f, 0.6f}, {{0, -60}, 20, 1, 0.4f},
    {{20, -30}, 25, 0.225f, 0.6f}, {{85, -10}, 5, 0.2f, 0.6f},     {{80, 100}, 0, 0.175f, 0.4f},
};

constexpr char kLabelFont[] = "ImpressBT";
constexpr Color kLinkBlue{0, 0, 1};

void Place(tolvane::TVETTFLabel& label, engine::Size box, Point position, const std::string& text) {
    label.SetDimensions(box);
    label.SetPosition(position);
    label.setText(text);
}

}  // namespace

LoadingView::LoadingView()
    : status_(kLabelFont, 10, Left),
      version_(kLabelFont, 10, Left),
      contactSupport_(kLabelFont, 11, Centre),
      havingTrouble_(kLabelFont, 11, Left) {
    background_.Show("loading/bg", kScreenCentre);
    bar_.Show("loading/progressBar", background_.At(-2, 131.5));
    // Taken before UpdateProgressBar(0) narrows the picture to nothing; later, the full width
    // could not be recovered from it.
    fullBar_ = bar_.GetRect();
    PlaceStars();
    supportArea_.Show(kBlueButton, background_.At(140, -148));
    UpdateProgressBar(0);
    PlaceLabels();
}

void LoadingView::UpdateProgressBar(float percent) {
    // Past 100 the bar would show its neighbour on the sheet.
    const float width = fullBar_.width * std::min(percent, 100.f) / 100;
    // Measured from the full rectangle, so successive updates do not compound: 45 percent of a bar
    // 200 wide is 90, whatever was shown before.
    bar_.SetRect(fullBar_.x, fullBar_.y, width, fullBar_.height);
}

void LoadingView::Draw(const std::string& status, bool offerSupport) {
    background_.Draw();
    bar_.Draw();
    for (Picture& star : stars_) star.Draw();
    // Set again on each draw because both the status and the dots can have changed.
    status_.setText(status + dots_.text());
    status_.Draw();
    version_.Draw();
    if (offerSupport) {
        contactSupport_.Draw();
        havingTrouble_.Draw();
    }
}

void LoadingView::PlaceStars() {
    for (size_t i = 0; i < stars_.size(); ++i) {
        const auto& [place, startFrame, speed, scale] = kStars[i];
        stars_[i].Play("loading/star", speed, background_.GetCenter() + place);
        stars_[i].SetFrame(startFrame);
        stars_[i].SetScaleFromCenter(scale);
    }
}

void LoadingView::PlaceLabels() {
    const Point link = supportArea_.GetPosition() + Offset{-3, 6};
    Place(status_, {130, 50}, {180, 275}, "");
    Place(version_, {50, 20}, {10, 2}, tolvane::Misc().GetGameVersionName());
    Place(contactSupport_, {100, 25}, link, "Contact Support");
    Place(havingTrouble_, {120, 25}, link + Offset{-75, 0}, "Having trouble ?");
    contactSupport_.SetColor(kLinkBlue);
}

}  // namespace slots
