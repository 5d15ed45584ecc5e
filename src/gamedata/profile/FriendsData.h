#pragma once

#include <atomic>
#include <cstdint>
#include <set>
#include <string>

#include "framework/display/TVEBasicObject.h"
#include "framework/display/TextureUse.h"

namespace slots {

// One friend who plays: name, standing, statistics as the texts that are shown, and picture.
// Dormant: the game builds none today; a reply with the player's friends would make one for each.
class FriendsData : public engine::Object {
public:
    // A name of more than `longest` characters is cut to that many, and ends in "..".
    static std::string Cropped(const std::string& name, int longest);

    const std::string& GetFirstName() const { return firstName_; }
    void SetFirstName(std::string name);
    // The first name, cut to fit a tile: "Bartho..".
    const std::string& GetCroppedName() const { return croppedName_; }
    void SetCroppedName();
    const std::string& GetFacebookID() const { return facebookID_; }
    void SetFacebookID(std::string id) { facebookID_ = std::move(id); }
    const std::string& GetGameID() const { return gameID_; }
    void SetGameID(std::string id) { gameID_ = std::move(id); }

    int64_t GetCoins() const { return coins_; }
    void SetCoins(int64_t coins) { coins_ = coins; }
    int GetLevel() const { return level_; }
    void SetLevel(int level) { level_ = level; }
    const std::string& GetLevelName() const { return levelName_; }
    void SetLevelName(std::string name) { levelName_ = std::move(name); }
    bool IsAchieved(const std::string& id) const { return achievements_.contains(id); }
    void SetAchievement(const std::string& id, bool achieved);

    const std::string& GetPirateSince() const { return pirateSince_; }
    void SetPirateSince(std::string date) { pirateSince_ = std::move(date); }
    const std::string& GetTotalSpins() const { return totalSpins_; }
    void SetTotalSpins(std::string count) { totalSpins_ = std::move(count); }
    const std::string& GetBonusRounds() const { return bonusRounds_; }
    void SetBonusRounds(std::string count) { bonusRounds_ = std::move(count); }
    const std::string& GetFreeSpins() const { return freeSpins_; }
    void SetFreeSpins(std::string count) { freeSpins_ = std::move(count); }
    // Set as plain digits, read as "150.5K".
    std::string GetHighestPayout() const;
    void SetHighestPayout(std::string coins) { highestPayout_ = std::move(coins); }

    // The placeholder is drawn until a picture has been set. A null picture is ignored.
    void SetPlaceHolder();
    void SetImage(engine::Ref<engine::Texture2D> texture);
    bool IsImageLoaded() const { return imageLoaded_; }
    void SetImageLoaded(bool loaded) { imageLoaded_ = loaded; }
    void DrawImage(float x, float y, float scaleX, float scaleY);

private:
    std::string firstName_;
    std::string croppedName_;
    std::string facebookID_;
    std::string gameID_;

    int64_t coins_ = 0;
    int level_ = 0;
    std::string levelName_;
    std::set<std::string> achievements_;

    std::string pirateSince_;
    std::string totalSpins_ = "0";
    std::string bonusRounds_ = "0";
    std::string freeSpins_ = "0";
    std::string highestPayout_ = "0";

    std::atomic<bool> imageLoaded_ = false;
    tolvane::TVETexture2D pictureTexture_;
    tolvane::TVEBasicObject picture_;
    tolvane::TextureUse lobbySheet_;
    tolvane::TVEBasicObject placeholder_;
};

}  // namespace slots
