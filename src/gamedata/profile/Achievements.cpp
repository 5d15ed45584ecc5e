#include "gamedata/profile/Achievements.h"

#include "gamedata/config/GameData.h"
#include "gamedata/profile/IdSetText.h"

namespace slots {

bool Achievements::IsAchieved(const std::string& id) {
    // There are no flags until the game content has said how many achievements exist.
    if (achieved_.empty()) SetFlags(achievementsText_);
    return achieved_.contains(id) && achieved_.at(id);
}

void Achievements::Add(const std::string& id) {
    achieved_[id] = true;
    achievementsText_ = id_set::With(achievementsText_, id);
}

void Achievements::Forget() { SetFlags(id_set::kEmpty); }

void Achievements::Read(std::string text) {
    achievementsText_ = std::move(text);
    SetFlags(achievementsText_);
}

void Achievements::ClearText() { achievementsText_ = id_set::kEmpty; }

void Achievements::SetFlags(const std::string& text) {
    achieved_.clear();
    for (int number = 1; number <= GameData::GetInstance()->GetAchievementCount(); ++number) {
        achieved_[Id(number)] = id_set::Contains(text, Id(number));
    }
}

}  // namespace slots
