/*
 * Follows the fanfare with a panel that explains the round, and keeps the panel and its button
 * hidden and deaf to touches until the call to action. One alpha value drives the whole panel:
 * Update raises it, and setPopupAlpha hands it to the pictures, fonts and button.
 */
#include "popups/intros/SwashbucklingPopUp.h"

#include <algorithm>

namespace slots {
namespace {

constexpr float kFadeStep = 0.025f;

}  // namespace

SwashbucklingPopUp::SwashbucklingPopUp()
    : IntroPopUp(kSwashbucklingPopUp, {.leftWord = "bonusAnim/bonus",
                                       .rightWord = "bonusAnim/game",
                                       .wordGap = 10,
                                       .pirateFrames = 50}) {}

void SwashbucklingPopUp::LoadContent() {
    IntroPopUp::LoadContent();
    panel_.Show(kLargePanel);
    shade_.Show("popups/swashbucklingShade");
    cave_.Show("popups/swashbuckling1");
    buttons_.Add(kReady, kGreenButton, panel_.At(0, -110)).Caption(caption_, "I'm Ready!", {-1, 1});
    // Comes last because it looks up the button, which must have been added by then.
    setPopupAlpha(0);
}

void SwashbucklingPopUp::Update() {
    // Tested before the base update, so the panel is first drawn at alpha 0; steps of 0.025 then
    // take about 40 updates.
    if (IsCallingToAction()) setPopupAlpha(std::min(panelAlpha_ + kFadeStep, 1.f));
    IntroPopUp::Update();
}

void SwashbucklingPopUp::Draw() {
    IntroPopUp::Draw();
    if (!IsCallingToAction()) return;

    panel_.Draw();
    shade_.Draw();
    cave_.Draw();
    buttons_.Draw();
    title_.DrawCentred(panel_.At(3, 105), "Swashbuckling Adventure Round!");
    DrawPhrase(-110, kBrown, "Traverse the ");
    DrawPhrase(-8, kBlue, "Enchanted Caves ");
    DrawPhrase(107, kBrown, "to get some loot!");
}

void SwashbucklingPopUp::HandleTouchAt(int x, int y) {
    if (IsCallingToAction()) buttons_.Press(x, y);
}

void SwashbucklingPopUp::setPopupAlpha(float alpha) {
    panelAlpha_ = alpha;
    for (Picture* picture : {&panel_, &shade_, &cave_}) picture->SetAlpha(alpha);
    for (Font* font : {&caption_, &body_, &title_}) font->setAlpha(alpha);
    buttons_[kReady].SetAlpha(alpha);
}

void SwashbucklingPopUp::DrawPhrase(float dx, Color color, std::string_view text) {
    // The new colour replaces the body font's old one, alpha included, so the fade must be put in
    // again here.
    color.alpha = panelAlpha_;
    body_.SetColor(color);
    body_.DrawCentred(shade_.At(dx, 42), text);
}

}  // namespace slots
