/*
 * Taps the two login pop-ups and compares the recorded pairs of pop-up id and button.
 */
#include "popups/login/FBLoginPopUp.h"
#include "popups/login/LogInPopUp.h"
#include "support/PopUpTest.h"

namespace slots {
namespace {

using LoginPopUps = test::PopUpTest;
using testing::ElementsAre;

TEST_F(LoginPopUps, TheInvitationReportsConnectAndCloseAndStays) {
    Raise<FBLoginPopUp>();
    Shot("social-login");
    for (const Point point : {Point{240, 140}, Point{365, 230}, kCorner}) TapAt(point);
    // The tap in the corner is reported as well, with -1, and none of the three removes the
    // invitation.
    EXPECT_THAT(answers, ElementsAre(Answer{12, 0}, Answer{12, 1}, Answer{12, -1}));
    EXPECT_EQ(queue.count(), 1);
}

TEST_F(LoginPopUps, TheChoiceReportsLogInAndGuest) {
    // Held in a local so that the sheet stays available until the test ends.
    const Sheets loading{"loading"};
    Raise<LogInPopUp>();
    Shot("login-choice");
    for (const Point point : {Point{180, 140}, Point{300, 140}}) TapAt(point);
    EXPECT_THAT(answers, ElementsAre(Answer{10, 0}, Answer{10, 1}));
}

}  // namespace
}  // namespace slots
