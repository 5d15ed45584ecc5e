#pragma once

#include "framework/text/TVETTFLabel.h"
#include "popups/kit/Picture.h"
#include "screens/widgets/WaitingDots.h"

namespace slots {

// The progress bar and status line under a machine's icon. It follows the camera.
class DownloadBar {
public:
    explicit DownloadBar(Point iconCentre);

    void SetLevel(float percent);
    void Update() { dots_.Update(); }
    void Draw(bool downloading);

private:
    Picture background_;
    Picture bar_;
    engine::Rect fullBar_;
    tolvane::TVETTFLabel status_;
    WaitingDots dots_;
};

}  // namespace slots
