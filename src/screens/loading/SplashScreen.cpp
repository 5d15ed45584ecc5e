/*
 * Shows one picture, fades it a little in each update and, once it is gone, asks a single time for
 * the loading screen.
 */
#include "screens/loading/SplashScreen.h"

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "bridge/TVEFileSaverAdapter.h"
#include "framework/screen/TVELoadingScreen.h"
#include "screens/loading/LoadingScreen.h"

namespace slots {
namespace {

// From an alpha of 1 the fade takes about 100 updates.
constexpr float kFadePerFrame = 0.01f;

}  // namespace

void SplashScreen::LoadContent() {
    ClearNonRetinaFolderOnce();
    sheets_.Add(kSheet);
    picture_.Show("splashscreen/splash", kScreenCentre);
    RevealScreen();
}

void SplashScreen::Update(int64_t) {
    if (picture_.GetAlpha() > 0) {
        picture_.SetAlpha(picture_.GetAlpha() - kFadePerFrame);
    } else if (!std::exchange(handedOver_, true)) {
        tolvane::TransitionTo(engine::MakeRef<LoadingScreen>());
    }
}

void SplashScreen::ClearNonRetinaFolderOnce() {
    if (tolvane::Misc().GetBoolean(stored_key::kClearedNonRetinaFolder, false)) return;
    tolvane::TVEFileSaverAdapter::RemoveFileInDocuments("NonRetinaImages");
    // Saved after the removal, so a run cut short between the two tries the removal again next
    // time.
    tolvane::Misc().SaveBoolean(stored_key::kClearedNonRetinaFolder, true);
}

}  // namespace slots
