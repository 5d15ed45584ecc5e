#pragma once

#include <utility>
#include <vector>

#include "framework/screen/PopUpManager.h"
#include "popups/kit/PopUp.h"
#include "support/GameTest.h"

namespace test {

// Of the front popup, which must be showing: the middle of the button that gives this result.
engine::Point PlaceOfButton(int result);
// Taps that button, on whatever screen.
void TapButton(desktop::DrivenGame& game, int result);

// Tests popups on their own: a guest is logged in, no screen is open, and the test itself is the
// delegator, which only takes notes.
class PopUpTest : public GameTest, private tolvane::PopUpDelegator {
protected:
    using Answer = std::pair<int, int>;  // Popup ID and result.
    // On no panel and no button.
    static constexpr engine::Point kCorner{470, 10};

    PopUpTest();

    // Queues the popup and runs a frame, which loads it if it is in front.
    template <typename T, typename... Arguments>
    engine::Ref<T> Raise(Arguments&&... arguments) {
        auto popUp = engine::MakeRef<T>(std::forward<Arguments>(arguments)...);
        Show(popUp);
        return popUp;
    }
    void Show(engine::Ref<tolvane::IPopUp> popUp);

    // Each returns the result that the delegator was given last.
    int TapButton(int result) { return TapAt(PlaceOfButton(result)); }
    int TapAt(engine::Point point);
    int Slide(engine::Point from, engine::Point to);

    tolvane::PopUpManager& queue = *tolvane::PopUpManager::GetInstance();
    std::vector<Answer> answers;

private:
    void PopUpCallback(int popUpID, int result) override { answers.emplace_back(popUpID, result); }
};

}  // namespace test
