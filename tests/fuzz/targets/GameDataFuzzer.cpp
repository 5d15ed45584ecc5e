// The replies that `GameData` reads, and then every question that it answers. Only the questions
// that its header marks may throw, and only `JsonError`. The input is changes to `Documents`.

#include <functional>

#include "framework/services/json/JsonError.h"
#include "fuzz/harness/Stage.h"
#include "fuzz/harness/Target.h"
#include "gamedata/config/GameData.h"
#include "screens/hud/LevelProgress.h"

namespace {

using slots::GameData;

// The handlers run in this order, whatever the order in the input. Each name must be among the
// methods that Stage records, or the lookup of its reply throws.
constexpr std::pair<const char*, void (GameData::*)(const std::string&)> kHandlers[] = {
    {"GameData.getGameConfig", &GameData::GetGameConfigResponse},
    {"GameData.getGameData", &GameData::GetGameDataResponse},
    {"GameData.getGameDataVersion", &GameData::GetGameDataVersionResponse},
    {"GameData.getMachineConfig", &GameData::GetMachineConfigResponse},
    {"User.getCrossPromo", &GameData::GetCrossPromoResponse},
    {"SlotMachines.doBonusSpinCall", &GameData::DoBonusSpinCallResponse},
    {"User.getDailyBrimhaulTime", &GameData::GetDailyBrimhaulTimeResponse},
    {"User.resetDailyBrimhaulTime", &GameData::ResetDailyBrimhaulTimeResponse}};

// Looks the instance up at each call, because it is reset for each input and a kept reference
// could outlive it.
GameData& Data() { return *GameData::GetInstance(); }

// Asks each of these with the same arguments.
void MayThrow(const auto& arguments, auto... questions) {
    // Binds the instance as the first argument and unpacks the tuple behind it: with (0, 1),
    // getNextBetIndex is called as Data().getNextBetIndex(0, 1). Each question has its own try, so
    // one that throws does not keep the rest from being asked. Exceptions of other types pass
    // through and end the run.
    const auto ask = [&](auto question) {
        try {
            std::apply(std::bind_front(question, &Data()), arguments);
        } catch (const TVEJson::JsonError&) {
        }
    };
    (ask(questions), ...);
}

void AskWhatMayThrow() {
    using G = GameData;
    MayThrow(std::tuple(), &G::HasToShutDown, &G::halURL, &G::ambURL, &G::corURL,
             &G::GetMinBetAmount, &G::GetDefaultBetAmount, &G::defaultBetAmount, &G::GetMaxBetLine,
             &G::SetAchievementCount, &G::SetPayTableValues, &G::GetBonusPayoutValue,
             &G::GetFreeSpinValues, &G::GetReelStripValues, &G::GetHourlyBonusAmount,
             &G::GetScratcherValues, &G::parseCustomerMailData, &G::GetInviteViralityWeightage,
             &G::GetLogGameActivityWeightage, &G::GetCoinPurchaseMonetizationWeightage,
             &G::showLikeAfterBigWin, &G::GetInAppCoinPacks, &G::GetInAppCoinPackNames,
             &G::GetAnalyticsLoggingPrice, &G::SetKontagentKey, &G::GetInHouseAnalyticsURL);
    for (const int number : {1, 20}) {
        MayThrow(std::tuple(number), &G::GetBetAmount, &G::IsBetAmountUnlocked,
                 &G::getIndexOfAmount, &G::getBetAmountForIndex, &G::GetBetLines,
                 &G::IncrementBetLines, &G::DecrementBetLines, &G::GetLevel, &G::GetPlayerLevelName,
                 &G::GetRewardCoins, &G::GetSplitMinigamePayouts, &G::GetSplitMinigameMessage,
                 &G::GetSplitMinigameAdvanceTokenPayout, &G::GetUSDForRevenueTrackingInCents);
    }
    // Each id goes to all eight questions, 40 calls in all, so a question about feeds is also
    // asked about a machine.
    for (const char* id : {"f_1", "a_7", "share", "piratequeens", "pack1"}) {
        MayThrow(std::tuple(id), &G::GetFeed, &G::GetFeedTitle, &G::GetFeedIdForAchievement,
                 &G::GetIncentiveAmount, &G::GetMachineUnlockingLevel, &G::GetMachineUnlockingCoins,
                 &G::GetLimitedTimeMachineUnlockStatus, &G::GetInAppPackPrice);
    }
    MayThrow(std::tuple(0, 1), &G::getNextBetIndex);
    MayThrow(std::tuple(1, 1, 1), &G::GetMinigamePurchasePayouts, &G::GetMinigameMessage,
             &G::GetIsTotalBetAmountForMinigame);
    bool once = false;
    // The arguments arrive as constants, and std::ref is what still lets the question write to
    // `once`.
    MayThrow(std::tuple("offerwall", "lobby", std::ref(once)), &G::ShouldShowPlacement);
}

// There is no try here, so any exception leaves the target and counts as a crash.
void AskWhatNeverThrows() {
    Data().IsMaintenanceMode();
    Data().HasToForceUpdate();
    Data().GetWelcomeBonusAmount();
    Data().GetFacebookLink();
    Data().GetPlaynomicsKey();
    EXPECT_GE(Data().GetOutOfCoinsPackID(), -1);
    EXPECT_GE(Data().UpdateDailyBrimhaulRemainingTime(), 0);
    // The two have to agree even when the document that lists the machines has not arrived.
    EXPECT_EQ(std::ssize(Data().GetMachineNameArray()), Data().GetNumberOfMachines());
}

// Takes the unused pointer because MayThrow() passes the instance first to whatever it calls.
void ExpectProgressOnTheBar(const GameData* /*data*/, int xp) {
    const float fraction = slots::LevelProgress::For(xp).fraction;
    // NaN fails both comparisons, so it is reported as well.
    EXPECT_TRUE(fraction >= 0 && fraction <= 1) << fraction;
}

}  // namespace

// Each seed is a piece of the recorded replies under its method's name, so it starts as a change
// that changes nothing.
std::vector<std::string> fuzz::Seeds() { return Stage::Shared().replies().Pieces(); }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Stage& stage = fuzz::Stage::Shared();
    const std::string input = fuzz::Text(data, size);
    const fuzz::Documents::Texts replies = stage.replies().ChangedBy(input);
    // Empty only when the input is not a JSON object, as the stage has recorded replies.
    if (replies.empty()) return 0;

    // The other documents have then not arrived, which the questions have to bear as well.
    GameData::ForceResetInstance();
    for (const auto& [method, handler] : kHandlers) {
        // The name is searched for in the input's text, so {"User.getCrossPromo": {}} runs only
        // the cross-promo handler. The handler gets the whole merged reply, not just the change.
        if (input.find(method) != input.npos) (Data().*handler)(replies.at(method));
    }
    AskWhatNeverThrows();
    AskWhatMayThrow();
    // The largest int lies far beyond any ordinary progress and shows up overflow in the fraction.
    for (const int xp : {0, 300, INT_MAX}) MayThrow(std::tuple(xp), ExpectProgressOnTheBar);
    // Runs the frame loop before the input ends, so that an exception there is logged as uncaught
    // and fails this input, not a later one.
    stage.game.Wait();
    return 0;
}
