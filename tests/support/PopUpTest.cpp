/*
 * Shows popups, touches them, and reads results back from the notes that the test takes as their
 * delegator.
 */
#include "support/PopUpTest.h"

namespace test {

engine::Point PlaceOfButton(int result) {
    // Throws if the queue is empty or the front popup is not a `slots::PopUp`. The result serves
    // as the button's index.
    auto& popUp = dynamic_cast<slots::PopUp&>(*tolvane::PopUpManager::GetInstance()->Queue().at(0));
    return popUp.Buttons()[result].VisibleCentre();
}

void TapButton(desktop::DrivenGame& game, int result) { game.Tap(PlaceOfButton(result)); }

PopUpTest::PopUpTest() {
    LogInWith(/*coins=*/10'000);
    queue.setDelegator(this);
}

void PopUpTest::Show(engine::Ref<tolvane::IPopUp> popUp) {
    EXPECT_TRUE(tolvane::RaisePopUp(std::move(popUp)));
    game.Wait();
}

int PopUpTest::TapAt(engine::Point point) {
    game.Tap(point);
    // With no answers yet the index wraps round and `at` throws.
    return answers.at(answers.size() - 1).second;
}

int PopUpTest::Slide(engine::Point from, engine::Point to) {
    game.Drag(from, to, /*frames=*/2);
    return answers.at(answers.size() - 1).second;
}

}  // namespace test
