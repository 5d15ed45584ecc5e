/*
 * Shows three pages over the machine and lets two arrows turn them. LoadContent builds all the
 * pictures, buttons and pages in one Content object, which UnloadContent drops. Touches turn the
 * page on press but leave on release, and leaving just sets a flag that the next Update acts on.
 * IsOffered decides from the page number which controls are drawn and can be pressed.
 */
#include "screens/paytable/PayTableScreen.h"

#include <array>
#include <utility>

#include "framework/screen/DimWindow.h"
#include "framework/screen/EngineUtils.h"
#include "popups/kit/ButtonGroup.h"
#include "screens/hud/HUD.h"
#include "screens/paytable/BetLinesPage.h"
#include "screens/paytable/FeaturesPage.h"
#include "screens/paytable/SymbolPaysPage.h"

namespace slots {
namespace {

// In the order in which a touch tries them.
enum Control { kLeftArrow, kRightArrow, kBackToGame, kClose, kControlCount };

// An index, not a count; the page array has one element more.
constexpr int kLastPage = 2;
constexpr float kDimming = 0.8f;

}  // namespace

// The sheets come first, so they are loaded before the pictures and outlive them.
struct PayTableScreen::Content {
    Content();

    Sheets sheets{"popups", kSheet};
    Font captionFont{kCaptionFont, kWhite, 0.2f};
    Picture background;
    Picture titleLine;  // Not drawn: it would cross the pages.
    std::array<PushButton, kControlCount> controls;
    SymbolPaysPage symbolPays;
    FeaturesPage features;
    BetLinesPage betLines;
    // Points into this same object, so a Content must not be copied or moved.
    std::array<PayTablePage*, kLastPage + 1> pages{&symbolPays, &features, &betLines};
};

PayTableScreen::Content::Content() {
    background.Show(kLargePanel);
    titleLine.Show("paytable/line", background.At(0, 50));
    controls[kLeftArrow].Show({"paytable/leftArrow", "paytable/leftArrowGlow"});
    controls[kRightArrow].Show({"paytable/rightArrow", "paytable/rightArrowGlow"});
    controls[kBackToGame]
        .Show(kLongGreenButton, background.At(0, -100))
        .Caption(captionFont, "Back to game", {0, 3});
    controls[kClose].Show(kCloseButton, background.At(170, 125)).SoundOnRelease(kCloseSound);
}

PayTableScreen::PayTableScreen() = default;
// Defined here because unique_ptr needs the complete Content type to destroy it.
PayTableScreen::~PayTableScreen() = default;

void PayTableScreen::LoadContent() {
    content_ = std::make_unique<Content>();
    tolvane::EngineUtils::GetInstance()->setCameraX(0);
    for (PayTablePage* page : content_->pages) page->LoadContent();
    RevealScreen();
    PlaySoundEffect(kPopUpSound);
}

void PayTableScreen::UnloadContent() { content_.reset(); }

void PayTableScreen::Update(int64_t /*milliseconds*/) {
    HUD::GetInstance()->Update();
    // Exiting here, not in the touch handler, lets the handler finish its loop over the controls
    // first. The exchange clears the request, so it is acted on once.
    if (std::exchange(exitRequested_, false)) ExitScreen();
}

void PayTableScreen::Draw() {
    HUD::GetInstance()->Draw();
    tolvane::DimWindow(kDimming);
    content_->background.Draw();
    // These lie under the page, while "Back to game" is drawn over it.
    for (const Control control : {kClose, kRightArrow, kLeftArrow}) DrawIfOffered(control);
    content_->pages[page_]->Draw();
    DrawIfOffered(kBackToGame);
}

void PayTableScreen::DrawIfOffered(int control) {
    if (IsOffered(control)) content_->controls[control].Draw();
}

void PayTableScreen::HandleTouchAtX(int x, int y) {
    for (int control = 0; control < kControlCount; ++control) {
        if (!IsOffered(control) || !content_->controls[control].Press(x, y)) continue;
        if (control == kLeftArrow) --page_;
        if (control == kRightArrow) ++page_;
        // Stop at the first control hit. Turning from page 1 to 2 makes "Back to game" available,
        // and the same touch must not go on to press it.
        return;
    }
}

void PayTableScreen::HandleTouchMoveAtX(int x, int y) {
    for (PushButton& control : content_->controls) control.Move(x, y);
}

void PayTableScreen::HandleTouchEndAtX(int x, int y) {
    for (int control = 0; control < kControlCount; ++control) {
        // Hidden controls get the release too: the press that led to the last page hid the right
        // arrow, which still has to be let go.
        const bool released = content_->controls[control].Release(x, y);
        if (released && (control == kBackToGame || control == kClose)) LoadGameScreen();
    }
}

bool PayTableScreen::IsOffered(int control) const {
    switch (control) {
        // The first page has no left arrow and the last has no right one; "Back to game" appears
        // on the last, and the close button on all of them.
        case kLeftArrow: return page_ > 0;
        case kRightArrow: return page_ < kLastPage;
        case kBackToGame: return page_ == kLastPage;
        default: return true;
    }
}

}  // namespace slots
