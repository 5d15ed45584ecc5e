/*
 * Connects a machine's bet to the game content, the player's level and the stored settings. The
 * constructor restores the last choices or falls back to the defaults. Later changes ask the
 * content for the next value and pass it to the base class, which calls the total's virtual
 * method; the override here then saves both parts of the bet.
 */
#include "slotengine/betting/BRMSlotMachineDataManager.h"

#include <string>

#include "StoredKeys.h"
#include "bridge/MiscAdapter.h"
#include "gamedata/GameUtil.h"
#include "gamedata/config/WithContent.h"
#include "gamedata/profile/UserData.h"

namespace veltrano {

using slots::GameData;

namespace {

GameData& Content() { return *GameData::GetInstance(); }

int PlayerLevel() { return slots::UserData::GetInstance()->GetLevel(); }

// Contains both the player and the machine, so each pair has its own saved bet.
std::string KeyFor(const char* setting) {
    return slots::UserData::GetInstance()->GetUserID() + setting +
           slots::GameUtil::GetInstance()->GetMachineID();
}

// An unlisted amount fails because the amount at its index differs. A listed one is allowed if it
// is the first, or if a step up from its predecessor at this level reaches it: index 3 needs the
// step from 2 to give 3.
bool MayBet(int coins) {
    const int index = Content().getIndexOfAmount(coins);
    const bool isListed = Content().getBetAmountForIndex(index) == coins;
    return isListed && (index == 0 || Content().getNextBetIndex(index - 1, PlayerLevel()) == index);
}

int OpeningBetPerLine() {
    const int usual = Content().defaultBetAmount();
    const int saved = tolvane::Misc().GetInteger(KeyFor(stored_key::kBetPerLineInfix), usual);
    return MayBet(saved) ? saved : usual;
}

int OpeningLines() {
    const int usual = Content().GetDefaultBetLine();
    const int saved = tolvane::Misc().GetInteger(KeyFor(stored_key::kBetLinesInfix), usual);
    // Only the sign is checked, so a saved count stays even if it differs from the content's
    // options.
    return saved > 0 ? saved : usual;
}

// A table with a damaged row leaves the bet as it is.
int NextStep(int (GameData::*query)(int) const, int current) {
    slots::WithContent("the next step of the bet",
                       [&](const GameData& content) { current = (content.*query)(current); });
    return current;
}

}  // namespace

BRMSlotMachineDataManager::BRMSlotMachineDataManager(ReelStrips strips) {
    betLines_ = OpeningLines();
    betPerLine_ = OpeningBetPerLine();
    SetReelValues(std::move(strips));
    // Both parts must be set by now, since this call saves them. The qualified name shows that no
    // further override runs during construction.
    BRMSlotMachineDataManager::SetTotalBet();
}

void BRMSlotMachineDataManager::SetBetLines() {
    ChooseLines(NextStep(&GameData::GetBetLines, betLines_));
}

void BRMSlotMachineDataManager::IncrementBetLines() {
    ChooseLines(NextStep(&GameData::IncrementBetLines, betLines_));
}

void BRMSlotMachineDataManager::DecrementBetLines() {
    ChooseLines(NextStep(&GameData::DecrementBetLines, betLines_));
}

void BRMSlotMachineDataManager::SetMaxBetForCurrentBetAmount() {
    ChooseLines(Content().GetMaxBetLine());
}

void BRMSlotMachineDataManager::SetBetAmountPerLine() {
    ChooseBetPerLine(NextStep(&GameData::GetBetAmount, betPerLine_));
}

void BRMSlotMachineDataManager::SetMinBetAmount() { ChooseBetPerLine(Content().GetMinBetAmount()); }

void BRMSlotMachineDataManager::IncrementBetAmountPerLine() {
    const int next = Content().getNextBetIndex(betIndex(), PlayerLevel());
    ChooseBetPerLine(Content().getBetAmountForIndex(next));
}

void BRMSlotMachineDataManager::DecrementBetAmountPerLine() {
    // Going down needs no level, unlike going up.
    const int previous = Content().getPrevBetIndex(betIndex());
    ChooseBetPerLine(Content().getBetAmountForIndex(previous));
}

void BRMSlotMachineDataManager::SetTotalBet() {
    SlotMachineDataManager::SetTotalBet();
    tolvane::Misc().SaveInteger(KeyFor(stored_key::kBetLinesInfix), betLines_);
    tolvane::Misc().SaveInteger(KeyFor(stored_key::kBetPerLineInfix), betPerLine_);
}

int BRMSlotMachineDataManager::betIndex() const { return Content().getIndexOfAmount(betPerLine_); }

}  // namespace veltrano
