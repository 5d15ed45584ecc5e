/*
 * Follows one touch through press, move and release, swapping the button's frame to match. The
 * setters return the button itself so that calls can be chained.
 */
#include "popups/kit/PushButton.h"

#include "engine/audio/AudioEngine.h"

namespace slots {
namespace {

void PlayIfAny(const std::string& sound) {
    if (!sound.empty()) engine::AudioEngine::PlayEffect(sound);
}

}  // namespace

PushButton& PushButton::Show(ButtonFrames frames) {
    frames_ = std::move(frames);
    pressed_ = false;
    LoadFrameWithName(frames_.normal);
    return *this;
}

PushButton& PushButton::Show(ButtonFrames frames, Point centre) {
    Show(std::move(frames));
    SetCenter(centre);
    return *this;
}

PushButton& PushButton::Caption(Font& font, std::string text, Offset nudge) {
    // Only the address is kept, so later changes to the font, such as its alpha, show in the
    // caption.
    font_ = &font;
    caption_ = std::move(text);
    captionNudge_ = nudge;
    return *this;
}

PushButton& PushButton::SoundOnPress(std::string sound) {
    pressSound_ = std::move(sound);
    return *this;
}

PushButton& PushButton::SoundOnRelease(std::string sound) {
    releaseSound_ = std::move(sound);
    return *this;
}

bool PushButton::Press(int x, int y) {
    if (!enabled_ || !ContainsPoint(x, y)) return false;
    SetPressed(true);
    PlayIfAny(pressSound_);
    return true;
}

bool PushButton::Move(int x, int y) {
    // Sliding off lets go for good: coming back inside does not press the button again.
    if (pressed_ && !ContainsPoint(x, y)) SetPressed(false);
    return pressed_;
}

bool PushButton::Release(int x, int y) {
    // Tests the final point as a move would, so a release outside does nothing even if no move
    // came first.
    const bool acts = Move(x, y);
    SetPressed(false);
    if (acts) PlayIfAny(releaseSound_);
    return acts;
}

void PushButton::SetPressed(bool pressed) {
    // Stores the new state and stops if it is the old one, sparing a reload of the frame.
    if (std::exchange(pressed_, pressed) == pressed) return;
    LoadFrameWithName(pressed ? frames_.pressed : frames_.normal);
}

void PushButton::Draw() {
    Picture::Draw();
    if (font_ && IsVisible()) font_->DrawCaption(GetCenter() + captionNudge_, caption_);
}

}  // namespace slots
