/*
 * Finds which button a touch means and answers with its result, or with kNone. A press marks the
 * buttons it hits, and a release gives the answer and clears every mark.
 */
#include "popups/kit/ButtonGroup.h"

#include <algorithm>
#include <cassert>

namespace slots {

PushButton& ButtonGroup::Add(int result, ButtonFrames frames) {
    // A deque leaves references to its elements valid when it grows at the end, so callers may
    // keep the button returned.
    Entry& entry = buttons_.emplace_back();
    entry.result = result;
    return entry.button.Show(std::move(frames));
}

PushButton& ButtonGroup::Add(int result, ButtonFrames frames, Point centre) {
    PushButton& button = Add(result, std::move(frames));
    button.SetCenter(centre);
    return button;
}

PushButton& ButtonGroup::operator[](int result) {
    const auto entry = std::ranges::find(buttons_, result, &Entry::result);
    assert(entry != buttons_.end());
    return entry->button;
}

std::vector<int> ButtonGroup::Results() const {
    std::vector<int> results;
    for (const Entry& entry : buttons_) results.push_back(entry.result);
    return results;
}

int ButtonGroup::Press(int x, int y) {
    int first = kNone;
    for (auto& [result, button] : buttons_) {
        if (first != kNone && !pressHitsSeveral_) break;
        if (button.Press(x, y) && first == kNone) first = result;
    }
    return first;
}

int ButtonGroup::Release(int x, int y) {
    int released = kNone;
    // Goes on after one button has acted, since the others must be let go too; those neither act
    // nor play their release sound.
    for (auto& [result, button] : buttons_) {
        if (released == kNone && button.Release(x, y)) released = result;
        button.SetPressed(false);
    }
    return released;
}

void ButtonGroup::Move(int x, int y) {
    for (Entry& entry : buttons_) entry.button.Move(x, y);
}

void ButtonGroup::Draw() {
    for (Entry& entry : buttons_) entry.button.Draw();
}

}  // namespace slots
