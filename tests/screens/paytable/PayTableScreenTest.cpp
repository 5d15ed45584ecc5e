/*
 * Opens the pay table over a machine, turns its pages and closes it, checking that the machine
 * keeps its textures and that odd line lists do no harm. OpenPayTable and IsOpen drive the real
 * screen through the game loop, and the test of quick taps calls the screen directly. Tests open a
 * machine first, since the fixture merely logs in.
 */
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TVETextureCache.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"
#include "screens/paytable/LineAndCircle.h"
#include "screens/paytable/PayTableScreen.h"
#include "screens/paytable/SlotObject.h"
#include "slotengine/evaluation/SlotStateEvaluator.h"
#include "slotengine/skins/PaytableDefinition.h"
#include "support/MachineTest.h"

namespace slots {
namespace {

using tolvane::TVETextureCache;

class PayTableScreenTest : public test::MachineTest {
protected:
    static constexpr engine::Point kLeft{44, 160};
    static constexpr engine::Point kRight{436, 160};
    static constexpr engine::Point kBackToGame{240, 60};
    static constexpr engine::Point kClose{410, 285};

    PayTableScreenTest() { LogInWith(5000); }

    // The reference is good while the screen stays open. If another screen is on top, the cast
    // throws and the test fails.
    PayTableScreen& OpenPayTable() {
        game.Tap(kPayTableButton);
        EXPECT_TRUE(game.UntilScreen("PayTableScreen"));
        return dynamic_cast<PayTableScreen&>(
            *tolvane::EngineUtils::GetInstance()->screenManager->TopScreen());
    }

    // Runs two frames before it looks, so that a close just asked for can take effect. It is not a
    // mere query.
    bool IsOpen() {
        game.Wait(2);
        return game.ScreenName() == "PayTableScreen";
    }
};

TEST_F(PayTableScreenTest, EveryPageOfBothMachinesIsCompleteAndLeavesTheMachineItsPictures) {
    for (const std::string machine : {"petsonboard", "piratequeens"}) {
        OpenMachine(machine);
        Shot(machine);
        const std::string symbols = InDocuments(machine + "/symbols");
        OpenPayTable();
        for (const char* page : {"-pays", "-features", "-lines"}) {
            Shot(machine + page);
            // The third tap comes on the last page, which has to stay there for the button below
            // to work.
            game.Tap(kRight);
        }
        game.Tap(kBackToGame);

        EXPECT_FALSE(IsOpen());
        EXPECT_EQ(TVETextureCache::GetUseCount("paytable"), 0);
        // The machine still holds its symbols once, so the pay table must release its own use and
        // no more.
        EXPECT_EQ(TVETextureCache::GetUseCount(symbols), 1);
        EXPECT_TRUE(tolvane::TVESpriteFrameCache::GetInstance()->SpriteAnimationByName("symbols"));
    }
}

TEST_F(PayTableScreenTest, ShowsTheLinesThatTheGamePays) {
    OpenMachine();
    const auto lines = veltrano::PaytableDefinition::Read(InDocuments("petsonboard") + "/").lines;
    // The loop takes its length from the list that was read, so a short list would pass unnoticed
    // without this.
    ASSERT_EQ(lines.size(), 20u);
    for (size_t line = 0; line < lines.size(); ++line) {
        EXPECT_THAT(lines[line].cells,
                    testing::ElementsAreArray(veltrano::SlotStateEvaluator::_lines[line]));
    }
}

TEST_F(PayTableScreenTest, TapsWithinOneFrameStayOnThePages) {
    OpenMachine();
    PayTableScreen& screen = OpenPayTable();
    // Five taps would lead to page 5 and then five back to -3 if nothing held them, but the page
    // stops at 2 and at 0.
    for (const auto& [arrow, end] : {std::pair{kRight, 2}, {kLeft, 0}}) {
        for (int tap = 0; tap < 5; ++tap) {
            screen.HandleTouchAtX(arrow.x, arrow.y);
            screen.HandleTouchEndAtX(arrow.x, arrow.y);
        }
        EXPECT_EQ(screen.page(), end);
    }
}

TEST_F(PayTableScreenTest, ClosesByItsButtonOrTheBackKeyButNotByAHiddenOrAbandonedButton) {
    OpenMachine();
    OpenPayTable();
    // On the first page this button is hidden, so a tap at its place must do nothing. The drag
    // after it starts on the close button but ends away from it.
    game.Tap(kBackToGame);
    game.Drag(kClose, {240, 160}, 3);
    EXPECT_TRUE(IsOpen());
    game.Tap(kClose);
    EXPECT_FALSE(IsOpen());

    OpenPayTable();
    game.Back();
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(game.ScreenName(), "GamePlayScreen");
}

TEST_F(PayTableScreenTest, SurvivesShortAndStrayLineLists) {
    OpenMachine();
    // One short line and 25 lines of seven cells make 26, more than the 20 that the machine pays.
    std::string tooMany = "[0]";
    for (int line = 0; line < 25; ++line) tooMany += ", [1, 2, 3, 4, 5, 6, 7]";
    for (const std::string& text :
         {std::string("not JSON"), std::string(R"({"Lines": [[0, 1], []], "LineColors": [[9]]})"),
          std::string(R"({"Lines": [[-1, 15, 99999], [], [], []]})"),
          R"({"Lines": [)" + tooMany + "]}"}) {
        test::WriteFile(InDocuments("petsonboard/PaytableDefinition.json"), text);
        OpenPayTable();
        // Two taps lead from the first page to the third, which draws the lines and has the button
        // back to the game.
        game.Tap(kRight);
        game.Tap(kRight);
        game.Tap(kBackToGame);
        EXPECT_FALSE(IsOpen());
    }
}

TEST_F(PayTableScreenTest, TheOlderSymbolIsTweenedFromItsRestingPlace) {
    assetsMayBeMissing = true;  // No machine has numbered frames any more.
    OpenMachine();
    SlotObject symbol(3, {100, 200});
    symbol.OnOffsetTween(30);
    // Offsets count from the resting place and do not add up: 200 - 10 gives 190, where a sum of
    // both would give 220. The scale leaves the centre alone.
    symbol.OnOffsetTween(-10);
    symbol.OnScaleTween(2);
    symbol.SetSlot(4);

    EXPECT_EQ(symbol.GetSlot(), 4);
    EXPECT_EQ(symbol.GetCenter(), (engine::Point{100, 190}));
}

// The fixture fails a test in which a frame was missing.
TEST_F(PayTableScreenTest, TheOlderWinMarkerFindsItsFrames) {
    OpenMachine();
    LineAndCircle(1).DisplayLineAndCircle();
}

}  // namespace
}  // namespace slots
