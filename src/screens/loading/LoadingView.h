#pragma once

#include <array>
#include <string>

#include "framework/text/TVETTFLabel.h"
#include "popups/kit/PushButton.h"
#include "screens/widgets/WaitingDots.h"

namespace slots {

// What the loading screen shows: the backdrop with its stars, the progress bar, the status line
// and the link to support. The sheets "loading" and "popups" must be loaded.
class LoadingView {
public:
    LoadingView();

    void UpdateProgressBar(float percent);
    // Steps the dots behind the status.
    void Update() { dots_.Update(); }
    void Draw(const std::string& status, bool offerSupport);

    // It is touched, but never drawn.
    PushButton& SupportArea() { return supportArea_; }

private:
    void PlaceStars();
    void PlaceLabels();

    Picture background_;
    Picture bar_;
    engine::Rect fullBar_;
    std::array<Picture, 6> stars_;
    PushButton supportArea_;
    tolvane::TVETTFLabel status_;
    tolvane::TVETTFLabel version_;
    tolvane::TVETTFLabel contactSupport_;
    tolvane::TVETTFLabel havingTrouble_;
    WaitingDots dots_;
};

}  // namespace slots
