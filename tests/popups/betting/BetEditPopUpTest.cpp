/*
 * Opens the two bet editors over a machine and records what they report for taps and slides. The
 * fixture takes over as the queue's delegator, so the answers land in results instead of changing
 * the machine's bet. The second test reuses one editor to see that its number is always the last
 * one set.
 */
#include "gamedata/GameUtil.h"
#include "popups/betting/BetAmountEditPopUp.h"
#include "popups/betting/BetLinesEditPopUp.h"
#include "support/MachineTest.h"
#include "support/PopUpTest.h"

namespace slots {
namespace {

using testing::ElementsAre;

// The machine is open for its skin only: the test hears the answers in its place.
class BetEditors : public test::MachineTest, private tolvane::PopUpDelegator {
protected:
    BetEditors() {
        LogInWith(10'000);
        OpenMachine("petsonboard");
        // Has to follow OpenMachine, because the test takes the machine's place as listener. The
        // private base still converts to the delegator here, inside the class.
        queue.setDelegator(this);
    }

    template <typename Editor>
    static engine::Ref<BetEditPopUp> Make() {
        // Returns the common base type, which lets both editors share one table.
        return engine::MakeRef<Editor>(GameUtil::GetInstance()->GetAssetFolderPath(),
                                       "petsonboard");
    }

    tolvane::PopUpManager& queue = *tolvane::PopUpManager::GetInstance();
    std::vector<int> results;

private:
    // Keeps the answer alone; the tests check the pop-up's id through the queue.
    void PopUpCallback(int /*popUpID*/, int result) override { results.push_back(result); }
};

TEST_F(BetEditors, ReportUpAndDownAndCloseOnlyOutsideTheirPanel) {
    const std::tuple<engine::Ref<BetEditPopUp>, int, Point> editors[] = {
        {Make<BetAmountEditPopUp>(), 23, {140, 68}}, {Make<BetLinesEditPopUp>(), 24, {78, 68}}};
    for (const auto& [editor, id, number] : editors) {
        results.clear();
        tolvane::RaisePopUp(editor);
        editor->SetText(20);
        game.Wait();
        Shot("editor-" + std::to_string(id));

        test::TapButton(game, BetEditPopUp::kUp);
        test::TapButton(game, BetEditPopUp::kDown);
        // Starts on the up button and ends on the number, so no button is meant. The editor
        // reports -1 and stays open.
        game.Drag(test::PlaceOfButton(BetEditPopUp::kUp), number, /*frames=*/2);
        EXPECT_EQ(queue.getCurrentPopUp(), id);
        game.Tap(kScreenCentre);
        EXPECT_EQ(queue.count(), 0);
        // Up gives 0 and down 1. The slide and the tap outside the panel both give -1, so only the
        // queue tells that the last one closed the editor.
        EXPECT_THAT(results, ElementsAre(0, 1, -1, -1));
    }
}

TEST_F(BetEditors, ShowTheLatestNumberEachTimeTheyAreQueued) {
    const auto editor = Make<BetAmountEditPopUp>();
    for (const int number : {25, 10'000}) {
        tolvane::RaisePopUp(editor);
        editor->SetText(number);
        game.Wait();
        EXPECT_EQ(editor->ShownText(), std::to_string(number));
        Shot("editor-with-" + editor->ShownText());
        // Leaves 50 behind in the editor, which the next round must replace with 10,000 when the
        // same object is queued again.
        editor->SetText(50);
        EXPECT_EQ(editor->ShownText(), "50");
        queue.removePopUp();
    }
}

}  // namespace
}  // namespace slots
