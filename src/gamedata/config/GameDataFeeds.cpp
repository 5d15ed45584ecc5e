// Stories for the social network, and other texts.

#include "Settings.h"
#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "gamedata/GameUtil.h"
#include "gamedata/channel/DataConnection.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"

namespace slots {
namespace {

constexpr const char* kStoryKeys[] = {"name",        "link",     "picture",  "caption",
                                      "description", "subtype1", "subtype2", "subtype3"};

// Replaces one occurrence at most and leaves a text without the placeholder as it is. A second
// occurrence stays in the text.
void ReplaceFirst(std::string& text, std::string_view placeholder, const std::string& value) {
    const size_t position = text.find(placeholder);
    if (position != std::string::npos) text.replace(position, placeholder.size(), value);
}

}  // namespace

// An unknown id gives an empty dictionary, not null. A feed that lacks one of the story keys
// throws instead of giving half a story.
engine::Ref<engine::Dictionary> GameData::GetFeed(const std::string& id) const {
    auto story = engine::MakeRef<engine::Dictionary>();
    const auto feed = Content("feeds").Find(Where("id", id));
    if (!feed) return story;

    const auto set = [&](const char* key, std::string text) {
        story->Set(key, engine::MakeRef<engine::String>(std::move(text)));
    };
    // Copies all texts as they stand. The picture and the description are then set again below in
    // their finished form, so those two calls must come after this loop.
    for (const char* key : kStoryKeys) set(key, feed->Text(key));
    set("picture",
        DataConnection::GetServerURL() + settings::kServerAssetsPath + feed->Text("picture"));
    set("description", MakeReplacements(feed->Text("description")));
    return story;
}

// The placeholder {0} has two meanings, told apart only by the word beside it. At level 12 with a
// score of 350, "Level {0} and {0} coins" becomes "Level 12 and 350 coins".
std::string GameData::MakeReplacements(std::string text) const {
    const UserData& player = Player();
    const int score = tolvane::Misc().GetInteger(stored_key::kMiniGameScore, 0);
    ReplaceFirst(text, "{player}", player.GetFirstName());
    // Any gender text other than "male", an empty one included, gives "her".
    ReplaceFirst(text, "{hisORher}", player.GetGender() == "male" ? "his" : "her");
    ReplaceFirst(text, "Level {0}", "Level " + std::to_string(player.GetLevel()));
    ReplaceFirst(text, "{bigwincoins} coins",
                 GameUtil::AddCommasInNumber(player.GetBigWinCoins()) + " coins");
    ReplaceFirst(text, "{0} coins", std::to_string(score) + " coins");
    return text;
}

// The table's first entry is a heading, not an achievement.
std::string GameData::GetFeedIdForAchievement(const std::string& id) const {
    const auto achievement = Content("achievements").Find(Where("id", id), 1);
    return achievement ? achievement->Text("feedId") : std::string();
}

// Takes the last feed with this id, whereas GetFeed takes the first, so the two differ if an id
// occurs twice.
std::string GameData::GetFeedTitle(const std::string& id) const {
    const auto feed = Content("feeds").FindLast(Where("id", id));
    return feed ? feed->Text("name") : std::string();
}

std::string GameData::GetFacebookLink() const {
    std::string link = settings::kSocialPageUrl;
    // An error leaves the built-in link in place, since the assignment is then never reached. An
    // empty link in the content is not an error and is returned as it is.
    TryReading("the social page's link", [&] { link = Content("appLink")[0].Text("link"); });
    return link;
}

std::vector<std::string> GameData::parseCustomerMailData() const {
    const Row form = Content("customerFeedbackForm")[0];
    // The four texts have no keys here: callers have to rely on this order.
    return {form.Text("title"), form.Text("body"), form.Text("button1"), form.Text("button2")};
}

}  // namespace slots
