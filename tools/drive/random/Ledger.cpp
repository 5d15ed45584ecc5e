#include "drive/random/Ledger.h"

#include <charconv>

#include "Settings.h"
#include "drive/random/Finding.h"
#include "drive/random/Sight.h"
#include "engine/system/Clock.h"
#include "framework/transport/HttpClient.h"
#include "framework/transport/Url.h"
#include "gamedata/GameUtil.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/profile/UserData.h"
#include "host/DrivenGame.h"
#include "minigames/gamble/DoubleOrNothingScreen.h"
#include "minigames/pick/Minigame_LevelScreen.h"
#include "minigames/pick/PickRules.h"
#include "minigames/scratch/MiniGame_ScratchGame.h"
#include "popups/PopUpID.h"
#include "slotengine/betting/SlotMachineDataManager.h"
#include "slotengine/machines/BRMGenericSlotMachine.h"

namespace drive {

using namespace slots;

namespace {

constexpr size_t kEntriesShown = 8;
constexpr int64_t kSecondsPerHour = 3600;

// The game's balance stops at the ends of 64 bits rather than wrap around, and so do the ledger's
// sums.
int64_t Sum(int64_t first, int64_t second) {
    int64_t sum = 0;
    if (!__builtin_add_overflow(first, second, &sum)) return sum;
    return second > 0 ? INT64_MAX : INT64_MIN;
}

int64_t Product(int64_t first, int64_t second) {
    int64_t product = 0;
    if (!__builtin_mul_overflow(first, second, &product)) return product;
    return (first < 0) == (second < 0) ? INT64_MAX : INT64_MIN;
}

int64_t BalanceOnServer(const std::string& user) {
    const std::string url = settings::ServerUrl() + settings::kServerRpcPath;
    Json::Rpc::HttpClient client(url, tolvane::PortOfUrl(url));
    client.Send(ProfileRequestText("User.getData", {user}));
    const Json::Value result = ResultOf(client.RecvAll()).value_or(Json::nullValue);
    const auto coins = StringOf(Member(Member(Member(result, "user"), "coins"), "N"));
    int64_t balance = 0;
    const char* end = coins ? coins->data() + coins->size() : nullptr;
    if (!coins || std::from_chars(coins->data(), end, balance).ptr != end) {
        throw Finding("the server has no balance for " + user);
    }
    return balance;
}

int GambleFactor(const DoubleOrNothingScreen::Pick& pick, CardType suit) {
    if (const auto* picked = std::get_if<CardType>(&pick)) return *picked == suit ? 4 : 0;
    const bool red = suit == CardType::Heart || suit == CardType::Diamond;
    return red == (std::get<CardPetType>(pick) == CardPetType::Dog) ? 2 : 0;
}

bool IsCardScratched() {
    const auto* screen = tolvane::FindScreen<MiniGame_ScratchGame>();
    return screen && screen->card().PicksLeft() == 0;
}

int64_t ScratchWin(const MiniGame_ScratchGame& screen, const Tariff& tariff) {
    int64_t win = screen.HidesGrandPrize() ? Tariff::kScratchGrandPrize : 0;
    std::array<int, ScratchTiles::kSymbolCount> found{};
    for (const ScratchTiles::Tile& tile : screen.card().tiles()) {
        if (tile.exposed && ++found[tile.symbol] == 3) win += tariff.ScratchValue(tile.symbol);
    }
    return win > 0 ? win : Tariff::kScratchConsolation;
}

}  // namespace

void Ledger::Watch() {
    FollowLogin();
    if (user_.empty()) return;
    WatchSpins();
    WatchGamble();
    WatchPicks();
    WatchScratchCard();
    WatchAchievements();
    if (!loggedIn_) return;
    WatchHourlyBonus();
    WatchLevel();
    if (IsAtRest()) Audit();
}

// The account carries over from one login to the next, unless another player has logged in.
void Ledger::FollowLogin() {
    if (loggedIn_) {
        loggedIn_ = Player().GetUserID() == user_ && !GameUtil::loadingScreenActive;
    } else if (IsAtRest() && !IsCardScratched()) {
        if (Player().GetUserID() != user_) Open();
        loggedIn_ = true;
        auditedSinceLogin_ = false;
        recordAudited_.reset();
        lastBonusTime_ = GameUtil::GetInstance()->getLastBonusTime();
    }
}

void Ledger::Open() {
    const bool newcomer = user_.empty() && sight::PopUps().getCurrentPopUp() == kWelcomeBonusPopUp;
    user_ = Player().GetUserID();
    level_ = Player().GetLevel();
    xp_ = 0;
    balance_ = 0;
    Book("opening balance", newcomer ? tariff_.WelcomeBonus() : Player().GetTotalCoins());
    if (const auto* machine = sight::Machine()) spinsOnMachine_ = machine->spinCount();
}

void Ledger::WatchSpins() {
    const auto* machine = sight::Machine();
    if (!machine) {
        spinsOnMachine_ = freeSpinsLeft_ = 0;
        return;
    }
    if (std::exchange(spinsOnMachine_, machine->spinCount()) == machine->spinCount()) return;

    Tariff::Spin spin{.machine = machine->getSlotMachienName(),
                      .lines = machine->betData().GetBetLines(),
                      .betPerLine = machine->betData().GetBetAmountPerLine(),
                      .free = freeSpinsLeft_ > 0};
    for (size_t cell = 0; cell < spin.window.size(); ++cell) {
        spin.window[cell] = machine->result().grid[static_cast<int>(cell)];
    }
    tariff_.LearnPays(spin.machine, machine->getSkinFolder());
    const Tariff::Outcome outcome = tariff_.Evaluate(spin);

    ++spins_;
    totalBet_ = spin.lines * spin.betPerLine;
    stake_ = outcome.win;
    freeSpinsLeft_ += outcome.freeSpins - (spin.free ? 1 : 0);
    gemsPicked_.clear();
    if (!spin.free) Book("bet", -totalBet_);
    if (outcome.win > 0) Book(spin.free ? "free spin" : "win", outcome.win);
}

void Ledger::WatchGamble() {
    const auto* table = tolvane::FindScreen<DoubleOrNothingScreen>();
    const auto pick = table ? table->PickBeingRevealed() : std::nullopt;
    if (std::exchange(cardTurning_, pick.has_value()) || !pick) return;
    const int64_t outcome = Product(stake_, GambleFactor(*pick, table->card().GetCardType()));
    Book("gamble", outcome - std::exchange(stake_, outcome));
}

void Ledger::WatchPicks() {
    const auto* screen = tolvane::FindScreen<Minigame_LevelScreen>();
    if (!screen) return;
    const int level = screen->level();
    for (size_t gem = 0; gem < screen->gems().size(); ++gem) {
        if (screen->gems()[gem].IsWhole() || !gemsPicked_.emplace(level, gem).second) continue;
        int64_t bets = std::max(screen->payouts()[gem], 0);
        if (screen->payouts()[gem] == pick_rules::kAdvanceToken) {
            bets = tariff_.PickToken(level);
            if (level == pick_rules::kLevels) bets += tariff_.PickTreasure();
        }
        Book("gem", Product(bets, totalBet_));
    }
}

// The card is judged at its sixth tile, although the player may scratch on.
void Ledger::WatchScratchCard() {
    const auto* screen = tolvane::FindScreen<MiniGame_ScratchGame>();
    if (!screen) scratchWin_.reset();
    if (!scratchWin_ && IsCardScratched()) scratchWin_ = ScratchWin(*screen, tariff_);
    const bool paid = screen && screen->state() == MiniGame_ScratchGame::State::Result;
    if (!std::exchange(scratchCardPaid_, paid) && paid) Book("scratch card", scratchWin_.value());
}

// A bonus that is taken before its hour is up is not booked, and so shows at the next audit.
void Ledger::WatchHourlyBonus() {
    const int64_t time = GameUtil::GetInstance()->getLastBonusTime();
    const int64_t before = std::exchange(lastBonusTime_, time);
    const bool justNow = engine::Clock::Seconds() - time <= 1;
    if (justNow && time - before >= kSecondsPerHour) Book("hourly bonus", tariff_.HourlyBonus());
}

// An achievement's popup pays as it goes, whether it is collected, taken away by the back key or
// left behind with its machine.
void Ledger::WatchAchievements() {
    const auto& queue = sight::PopUps().Queue();
    std::erase_if(achievements_, [&](const auto& popUp) {
        if (std::ranges::count(queue, popUp) > 0) return false;
        Book("achievement", Tariff::kAchievement);
        return true;
    });
    for (const auto& popUp : queue) {
        if (popUp->GetPopUpID() == kAchievementUnlockedPopUp &&
            std::ranges::count(achievements_, popUp) == 0) {
            achievements_.push_back(popUp);
        }
    }
}

void Ledger::WatchLevel() {
    xp_ = std::max(xp_, Player().GetXP());
    while (level_ < Player().GetLevel()) Book("level", tariff_.LevelReward(++level_));
}

void Ledger::Book(const std::string& what, int64_t coins) {
    balance_ = Sum(balance_, coins);
    latestEntries_.push_back(what + " " + std::to_string(coins));
    if (latestEntries_.size() > kEntriesShown) latestEntries_.pop_front();
}

// No win is on its way to the balance, and no change on its way to the server.
bool Ledger::IsAtRest() {
    if (desktop::DrivenGame::InTransition() || Player().HasPendingWrites()) return false;
    const auto* machine = sight::Machine();
    if (!machine) return sight::InLobby();
    return machine->state() == veltrano::MachineState::Idle && sight::IsUncovered() &&
           !machine->IsInFreeSpinMode() && !GameUtil::bigWinPending;
}

void Ledger::Audit() {
    // Losing spins that were forgotten would otherwise pass for a grant counted twice.
    if (Player().GetXP() < xp_)
        throw Finding("the experience has fallen from " + std::to_string(xp_));
    const int64_t coins = Player().GetTotalCoins();
    const bool firstSinceLogin = !std::exchange(auditedSinceLogin_, true);
    if (server_ == Server::Misbehaving && firstSinceLogin && coins > balance_) {
        Book("counted twice", coins - balance_);
    }
    if (coins != balance_) Dispute("game's", coins);
    if (std::exchange(recordAudited_, balance_) == balance_) return;
    ++audits_;
    if (server_ == Server::Sound) AuditRecord();
}

void Ledger::AuditRecord() {
    const int64_t coins = BalanceOnServer(user_);
    if (coins != balance_) Dispute("server's", coins);
}

void Ledger::Dispute(const std::string& whose, int64_t coins) const {
    std::string text = "the " + whose + " balance is " + std::to_string(coins) +
                       " and the ledger's " + std::to_string(balance_) + ", after";
    for (const std::string& entry : latestEntries_) text += " [" + entry + "]";
    throw Finding(text);
}

}  // namespace drive
