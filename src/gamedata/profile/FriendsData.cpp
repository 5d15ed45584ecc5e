#include "gamedata/profile/FriendsData.h"

#include "engine/core/Text.h"
#include "gamedata/GameUtil.h"

namespace slots {
namespace {

constexpr int kLongestName = 6;

}  // namespace

// Counted in characters, so that the cut never falls inside a UTF-8 sequence.
std::string FriendsData::Cropped(const std::string& name, int longest) {
    int characters = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        // Continuation bytes in UTF-8 have the form 10xxxxxx; a byte of another form begins a
        // character.
        const bool startsCharacter = (name[i] & 0xC0) != 0x80;
        // With `longest` 6 the cut comes at the first byte of the seventh character: "Bartholomew"
        // gives "Bartho..", while "Martha" is returned whole.
        if (startsCharacter && ++characters > longest) return name.substr(0, i) + "..";
    }
    return name;
}

void FriendsData::SetFirstName(std::string name) {
    firstName_ = std::move(name);
    SetCroppedName();
}

void FriendsData::SetCroppedName() { croppedName_ = Cropped(firstName_, kLongestName); }

void FriendsData::SetAchievement(const std::string& id, bool achieved) {
    if (achieved) {
        achievements_.insert(id);
    } else {
        achievements_.erase(id);
    }
}

std::string FriendsData::GetHighestPayout() const {
    return GameUtil::NumberFormatter(engine::ToInt64(highestPayout_));
}

void FriendsData::SetPlaceHolder() {
    lobbySheet_ = tolvane::TextureUse::WithSheet("lobby");
    placeholder_.LoadFrameWithName("lobby/placeholder");
}

void FriendsData::SetImage(engine::Ref<engine::Texture2D> texture) {
    if (!texture) return;

    const int width = texture->width() / 2;
    const int height = texture->height() / 2;
    pictureTexture_.SetTexture(std::move(texture));
    picture_.InitializeSimple(0, 0, width, height, &pictureTexture_);
    // For the first picture, raising the flag last keeps DrawImage on the placeholder until
    // `picture_` is set up.
    imageLoaded_ = true;
}

void FriendsData::DrawImage(float x, float y, float scaleX, float scaleY) {
    tolvane::TVEBasicObject& image = imageLoaded_ ? picture_ : placeholder_;
    image.SetPosition(x, y);
    image.SetScaleX(scaleX);
    image.SetScaleY(scaleY);
    image.Draw();
}

}  // namespace slots
