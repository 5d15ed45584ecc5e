/*
 * Raises pop-ups that note what is done to them and compares the order of the notes. The queue
 * holds four and shows the front one, which is loaded once a frame runs, while owed pop-ups may
 * wait behind for room. Answers to touches go to the current delegator. The queue is a shared
 * singleton, so each test has to leave it empty.
 */
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEScreenManager.h"
#include "support/GameTest.h"
#include "support/Spies.h"

namespace tolvane {
namespace {

using engine::MakeRef;
using testing::ElementsAre;
using testing::Pair;

// Answers with the x that it is released at, and removes itself for any above 100.
class SpyPopUp : public IPopUp {
public:
    SpyPopUp(int id, test::Calls& calls, bool owed = false) : id_(id), calls_(calls), owed_(owed) {}
    ~SpyPopUp() override { Note("gone"); }

    void LoadContent() override { Note("load"); }
    void UnloadContent() override { Note("unload"); }
    void Update() override { Note("update"); }
    void Draw() override { Note("draw"); }
    void HandleTouchAt(int, int) override { Note("touch"); }
    void HandleMoveAt(int, int) override { Note("move"); }
    int HandleEndAt(int x, int) override {
        if (x > 100) PopUpManager::GetInstance()->removePopUp();
        // This still uses the members after the pop-up has removed itself, so the queue must keep
        // it alive until the call returns.
        Note("end");
        return x;
    }
    int GetPopUpID() override { return id_; }
    void HandleShaderReset() override { Note("shader"); }
    bool IsOwed() const override { return owed_; }
    void Settle() override { Note("settle"); }

private:
    void Note(const std::string& what) { calls_.Note(std::to_string(id_), what); }

    int id_;
    test::Calls& calls_;
    bool owed_;
};

class PopUpQueue : public test::GameTest {
protected:
    PopUpQueue() { ClearScreens(); }
    // Pop-ups write to calls as they die, so they have to go while it still exists. Waiting ones
    // move up as others leave, and the loop runs until those are gone too.
    ~PopUpQueue() override {
        while (queue.count() > 0) queue.removePopUp();
        ClearScreens();
    }

    bool Raise(int id) { return RaisePopUp(MakeRef<SpyPopUp>(id, calls)); }
    bool RaiseOwed(int id) { return RaisePopUp(MakeRef<SpyPopUp>(id, calls, /*owed=*/true)); }

    std::vector<int> Queued() const {
        std::vector<int> ids;
        for (const auto& popUp : queue.Queue()) ids.push_back(popUp->GetPopUpID());
        return ids;
    }

    PopUpManager& queue = *PopUpManager::GetInstance();
    test::Calls calls;
};

TEST_F(PopUpQueue, HoldsFourAndUnloadsOnlyWhatItLoaded) {
    EXPECT_FALSE(queue.removePopUp());
    EXPECT_EQ(queue.getCurrentPopUp(), -1);
    for (const int id : {1, 2, 3, 2}) EXPECT_TRUE(Raise(id));
    EXPECT_FALSE(Raise(5));
    queue.removePopUp();
    game.Wait();
    queue.dismissPopUpsWithID(2);

    // The front 2 is the only one that was loaded, so it alone is unloaded. 5 was refused, and 1
    // left before a frame had run.
    EXPECT_THAT(calls.Take(), ElementsAre("5 gone", "1 gone", "2 load", "2 update", "2 draw",
                                          "2 unload", "2 gone", "2 gone"));
    EXPECT_EQ(queue.getCurrentPopUp(), 3);
}

TEST_F(PopUpQueue, AnOwedPopUpWaitsForRoomAndOnlyTheOwedAreSettledWhenDismissed) {
    for (const int id : {1, 2, 3, 4}) Raise(id);
    EXPECT_TRUE(RaiseOwed(10));
    EXPECT_TRUE(RaiseOwed(11));
    EXPECT_FALSE(Raise(5));
    queue.removePopUp();
    // 10 takes the place that 1 gave up, and 11 still waits.
    EXPECT_THAT(Queued(), ElementsAre(2, 3, 4, 10));

    queue.dismissPopUp();
    queue.dismissPopUpsWithID(10);
    EXPECT_THAT(Queued(), ElementsAre(3, 4, 11));
    queue.removePopUp();
    queue.dismissAll();
    EXPECT_EQ(queue.count(), 0);
    // 2 and 4 are dismissed as well, but they are not owed and go without being settled.
    EXPECT_THAT(calls.Take(), ElementsAre("5 gone", "1 gone", "2 gone", "10 settle", "10 gone",
                                          "3 gone", "4 gone", "11 settle", "11 gone"));
}

TEST_F(PopUpQueue, AnOwedPopUpThatFindsNoPlaceToWaitIsSettledAtOnce) {
    for (int i = 0; i < PopUpManager::kMaxPopUps + PopUpManager::kMaxWaiting; ++i) RaiseOwed(1);
    calls.Take();
    EXPECT_FALSE(RaiseOwed(2));
    EXPECT_THAT(calls.Take(), ElementsAre("2 settle", "2 gone"));
    queue.dismissPopUpsWithID(1);
    // The dismissal reaches the waiting ones too, and each pop-up leaves two notes, settle and
    // gone.
    EXPECT_EQ(calls.Take().size(), 2u * (PopUpManager::kMaxPopUps + PopUpManager::kMaxWaiting));
}

TEST_F(PopUpQueue, APopUpThatRemovesItselfLivesUntilItHasBeenReported) {
    test::SpyDelegator delegator;
    Raise(1);
    Raise(2);
    game.Tap({50, 50});
    game.Press({200, 50});
    calls.Take();
    game.Release({200, 50});

    // Pop-up 1 is destroyed after its end is handled, and 2 is loaded after that. The second
    // answer still carries the id of 1.
    EXPECT_THAT(calls.Take(),
                ElementsAre("1 unload", "1 end", "1 gone", "2 load", "2 update", "2 draw"));
    EXPECT_THAT(delegator.answers, ElementsAre(Pair(1, 50), Pair(1, 200)));
}

TEST_F(PopUpQueue, ADestroyedDelegatorIsNotCalledAndTakesNoOtherWithIt) {
    auto first = std::make_unique<test::SpyDelegator>();
    auto second = std::make_unique<test::SpyDelegator>();
    first.reset();
    // The second delegator took the place of the first, so the end of the first must not clear it.
    EXPECT_EQ(queue.getDelegator(), second.get());
    second.reset();
    EXPECT_EQ(queue.getDelegator(), nullptr);
    Raise(1);
    // An answer that no delegator is there to take must do no harm.
    game.Tap({50, 50});
}

TEST_F(PopUpQueue, TakesTouchesFromTheScreenExceptTheirEndAndHearsOfShaderResets) {
    PushScreen(MakeRef<test::SpyScreen>("screen", calls));
    Raise(1);
    game.Wait();
    calls.Take();
    game.Drag({10, 10}, {20, 20}, 1);
    game.LoseContext();

    // Updates and draws come with every frame that passes, so they are dropped to leave the order
    // of the other calls.
    auto notes = calls.Take();
    std::erase_if(
        notes, [](const auto& note) { return note.ends_with("update") || note.ends_with("draw"); });
    EXPECT_THAT(notes, ElementsAre("1 touch", "1 move", "1 end", "screen end 20 20",
                                   "screen shader", "1 shader"));
}

}  // namespace
}  // namespace tolvane
