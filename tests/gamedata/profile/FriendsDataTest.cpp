/*
 * Checks how a friend's name is shortened, how the picture is drawn and how a list of friends is
 * sorted by coins. The tests need no server.
 */
#include <gmock/gmock.h>

#include "gamedata/profile/FriendsData.h"
#include "gamedata/profile/UserData.h"
#include "support/GraphicsTest.h"

namespace slots {
namespace {

TEST(FriendsDataTest, ALongNameIsCutBetweenCharacters) {
    // Six characters fit, and a longer name keeps six and gets two dots. Characters count, not
    // bytes, so accented letters are not split.
    const std::pair<const char*, const char*> cases[] = {{"Edward", "Edward"},
                                                         {"Charles", "Charle.."},
                                                         {"Jérôme", "Jérôme"},
                                                         {"Françoise", "Franço.."}};
    FriendsData mate;
    for (const auto& [name, cropped] : cases) {
        mate.SetFirstName(name);
        EXPECT_EQ(mate.GetCroppedName(), cropped);
    }
}

using FriendPictureTest = test::GraphicsTest;

TEST_F(FriendPictureTest, APictureIsDrawnAtTwoTexelsToThePoint) {
    FriendsData mate;
    mate.SetImage(engine::Texture2D::FromFile(WriteImage("mate", {"rr"}, 20) + "-hd.png"));
    // A null image leaves the one set before in place.
    mate.SetImage(nullptr);
    mate.DrawImage(10, 20, 1, 2);
    // 40 by 20 texels are 20 by 10 points. The scale makes that 20 by 20 points, drawn as 40 by
    // 40.
    EXPECT_EQ(DrawnBounds(), (engine::Rect{20, 40, 40, 40}));
}

TEST(FriendsDataTest, TheRichestIsSortedFirst) {
    UserData::Friends friends;
    for (const int coins : {5, 1, 9, 5, 0, 7}) {
        friends.push_back(engine::MakeRef<FriendsData>());
        friends.back()->SetCoins(coins);
    }
    // Both bounds are inclusive, so six friends need 0 and 5.
    UserData::QuickSort(0, 5, friends);

    std::vector<int64_t> sorted;
    for (const auto& mate : friends) sorted.push_back(mate->GetCoins());
    EXPECT_THAT(sorted, testing::ElementsAre(9, 7, 5, 5, 1, 0));
}

}  // namespace
}  // namespace slots
