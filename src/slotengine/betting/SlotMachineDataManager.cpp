/*
 * Holds a bet as lines times coins per line and steps each part through a list of options. Every
 * step ends in one of two setters, which store the value and recompute the total through a virtual
 * method, so a derived class can react to each change.
 */
#include "slotengine/betting/SlotMachineDataManager.h"

#include <algorithm>

namespace veltrano {
namespace {

// The option `steps` places from `current`; `current` when there is no such option.
int Stepped(const std::vector<int>& options, int current, int steps) {
    const auto found = std::ranges::find(options, current);
    const auto index = found - options.begin() + steps;
    // The test for a missing value is needed too: with a step of -1 its index would be the last
    // option's.
    const bool exists = found != options.end() && index >= 0 && index < std::ssize(options);
    return exists ? options[index] : current;
}

int Cycled(const std::vector<int>& options, int current) {
    // With the options 1, 5, 10, 25 and 50, 50 goes to 1, 10 to 25, and an unlisted 7 stays. The
    // empty check must precede the call of back.
    const bool isLast = !options.empty() && current == options.back();
    return isLast ? options.front() : Stepped(options, current, 1);
}

}  // namespace

void SlotMachineDataManager::SetBetLines() { ChooseLines(Cycled(lineOptions_, betLines_)); }

void SlotMachineDataManager::IncrementBetLines() {
    ChooseLines(Stepped(lineOptions_, betLines_, 1));
}

void SlotMachineDataManager::DecrementBetLines() {
    ChooseLines(Stepped(lineOptions_, betLines_, -1));
}

void SlotMachineDataManager::SetMaxBetForCurrentBetAmount() {
    if (!lineOptions_.empty()) ChooseLines(lineOptions_.back());
}

void SlotMachineDataManager::SetBetAmountPerLine() {
    ChooseBetPerLine(Cycled(betOptions_, betPerLine_));
}

void SlotMachineDataManager::IncrementBetAmount() {
    ChooseBetPerLine(Stepped(betOptions_, betPerLine_, 1));
}

void SlotMachineDataManager::DecrementBetAmount() {
    ChooseBetPerLine(Stepped(betOptions_, betPerLine_, -1));
}

void SlotMachineDataManager::SetMinBetAmount() {
    if (!betOptions_.empty()) ChooseBetPerLine(betOptions_.front());
}

// Widened before multiplying, so a large product does not overflow an int.
void SlotMachineDataManager::SetTotalBet() { totalBet_ = int64_t{betLines_} * betPerLine_; }

void SlotMachineDataManager::ReplaceReelValues(int reel, ReelStrip strip) {
    // Grows the list up to this reel; any reels skipped get empty strips.
    if (reel >= std::ssize(reelStrips_)) reelStrips_.resize(reel + 1);
    reelStrips_[reel] = std::move(strip);
}

void SlotMachineDataManager::ChooseLines(int lines) {
    betLines_ = lines;
    SetTotalBet();
}

void SlotMachineDataManager::ChooseBetPerLine(int coins) {
    betPerLine_ = coins;
    SetTotalBet();
}

}  // namespace veltrano
