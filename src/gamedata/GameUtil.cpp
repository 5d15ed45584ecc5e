/*
 * Formats amounts for display, clips drawing to a rectangle, opens the bonus game and clears the
 * session for a new login. The formatters keep no state: below its threshold each groups digits
 * with commas, and from there on it abbreviates. The single instance holds the session's facts.
 * Its full reset also covers the profile, the configuration and the heads-up display, and a
 * relogin raises its flag before taking that same path.
 */
#include "gamedata/GameUtil.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Text.h"
#include "engine/graphics/GlState.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEGameScreen.h"
#include "framework/services/TVEDate.h"
#include "gamedata/config/CrossPromoGame.h"
#include "gamedata/config/GameData.h"
#include "gamedata/config/MachineTraits.h"
#include "gamedata/profile/UserData.h"
#include "minigames/pick/MiniGameProgress.h"
#include "minigames/pick/Minigame_IntroScene.h"
#include "screens/hud/HUD.h"

namespace slots {
namespace {

struct Unit {
    int64_t size;
    char letter;
};

constexpr Unit kThousand{1'000, 'K'};
constexpr Unit kMillion{1'000'000, 'M'};
constexpr Unit kBillion{1'000'000'000, 'B'};
constexpr int64_t kFirstAbbreviated = 100'000;

// In the largest unit that fits. The decimals are cut off, so an amount never looks larger.
std::string Abbreviated(int64_t amount, size_t decimals) {
    // Largest unit first. An amount below 1,000 would come out as "0." and decimals of K, but both
    // callers abbreviate only from 100,000 or more.
    const Unit unit = amount >= kBillion.size   ? kBillion
                      : amount >= kMillion.size ? kMillion
                                                : kThousand;
    // Adding the unit puts a 1 in front that preserves the remainder's leading zeros, and
    // `substr(1)` drops it again. For 2,050,000 the sum is 1,050,000, the padded text "050000",
    // and one decimal gives "2.0M".
    const std::string paddedRemainder = std::to_string(unit.size + amount % unit.size).substr(1);
    return std::to_string(amount / unit.size) + '.' + paddedRemainder.substr(0, decimals) +
           unit.letter;
}

// Empty for a machine that has none.
std::string BonusGameAchievement(const std::string& machineID) {
    const MachineTraits* machine = TraitsOf(machineID);
    return machine ? machine->bonusGameAchievement : "";
}

}  // namespace

GameUtil::GameUtil() = default;
GameUtil::~GameUtil() = default;

GameUtil* GameUtil::GetInstance() {
    static auto* instance = new GameUtil;
    return instance;
}

std::string GameUtil::AddCommasInNumber(int64_t amount) {
    // The other two formatters send negative amounts here as well, since these lie below their
    // thresholds.
    if (amount < 0) return {};
    if (amount < kThousand.size) return std::to_string(amount);
    // Each call splits off the last three digits: 1,005,067 becomes the text of 1,005 plus ",067",
    // and that in turn "1" plus ",005". Without the padding the zeros would be lost.
    return AddCommasInNumber(amount / kThousand.size) +
           engine::Format(",%03d", static_cast<int>(amount % kThousand.size));
}

std::string GameUtil::NumberFormatter(int64_t amount) {
    return amount < kFirstAbbreviated ? AddCommasInNumber(amount) : Abbreviated(amount, 1);
}

std::string GameUtil::CoinFormatterForHUD(int64_t amount) {
    return amount < kMillion.size ? AddCommasInNumber(amount) : Abbreviated(amount, 3);
}

std::string GameUtil::GetToday() {
    const auto today = tolvane::TVEDate::date();
    return engine::Format("%d-%d-%d", today->getYear(), today->getMonth(), today->getDay());
}

void GameUtil::EnableClippingInRect(float x, float y, float width, float height) {
    const auto& metrics = *tolvane::EngineUtils::GetInstance();
    // The corner is a position and needs the full conversion to window coordinates; width and
    // height are lengths and are only scaled.
    const engine::Point corner = metrics.DesignToWindow({x, y});
    const float scale = metrics.PixelsPerPoint() * metrics.getResolutionHandler();
    engine::GlState::EnableScissor(static_cast<int>(corner.x), static_cast<int>(corner.y),
                                   static_cast<int>(width * scale),
                                   static_cast<int>(height * scale));
}

void GameUtil::DisableClipping() { engine::GlState::DisableScissor(); }

engine::Ref<tolvane::TVEGameScreen> GameUtil::LoadMiniGame(const std::string& machineID,
                                                           int64_t bet) {
    MiniGameProgress::StartRound();
    Player().SetAchievement(BonusGameAchievement(machineID));
    return engine::MakeRef<Minigame_IntroScene>(MiniGameProgress::Limited(bet));
}

void GameUtil::ResetAllGameData() {
    // Into the profile that has earned them, before it goes.
    tolvane::PopUps().dismissAll();
    Player().ResetInstance();
    GameData::ResetInstance();
    HUD::GetInstance()->ResetInstance();
    ResetInstance();
}

// Puts back only these four. The device's facts, the push keys, the counters and both login flags
// survive, which is why `SetRelogin` can raise its flag before the reset.
void GameUtil::ResetInstance() {
    machineID_ = kNoMachine;
    lobbyCameraX_ = 0;
    fbDataLoaded_ = false;
    machineAttributesLoaded_ = false;
}

void GameUtil::SetRelogin() {
    reLogin_ = true;
    ResetAllGameData();
}

void GameUtil::SetAPNSDeviceKey(const std::string& key) {
    // Keys are kept in order of arrival, repeats included, and the getter returns the last.
    // Storing an empty one would hide the key before it.
    if (!key.empty()) pushKeys_.push_back(key);
}

void GameUtil::SetCrossPromoGames(CrossPromoGames games) { crossPromoGames_ = std::move(games); }

const std::array<int, GameUtil::kInAppPackCount>& GameUtil::GetInAppPackValues() {
    std::vector<std::string> packs = GameData::GetInstance()->GetInAppCoinPacks();
    // The output is a fixed array that `transform` fills without a bounds check. A longer list is
    // cut to 27 entries and a shorter one filled up with empty texts.
    packs.resize(kInAppPackCount);
    std::ranges::transform(packs, inAppPackValues_.begin(), engine::ToInt);
    // A reference to the member, so the next call overwrites what an earlier caller still holds.
    return inAppPackValues_;
}

}  // namespace slots
