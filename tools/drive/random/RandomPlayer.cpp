#include "drive/random/RandomPlayer.h"

#include <sstream>

#include "drive/random/Finding.h"
#include "gamedata/profile/UserData.h"

namespace drive {
namespace {

constexpr int kHourSeconds = 3600;
constexpr int kDaySeconds = 24 * kHourSeconds;
constexpr int kLongPressFrames = 200;

}  // namespace

RandomPlayer::RandomPlayer(desktop::DrivenGame& game, uint32_t seed, Ledger::Server server)
    : game_(game),
      seed_(seed),
      firstFrame_(game.FrameCount()),
      hand_(game, uint64_t{seed} << 32 | firstFrame_),
      tactics_(game, hand_),
      referee_(server) {
    game_.AfterEachFrame([this] { referee_.Watch(); });
}

RandomPlayer::~RandomPlayer() { game_.AfterEachFrame(nullptr); }

void RandomPlayer::Play(int64_t frames) {
    const int64_t lastFrame = game_.FrameCount() + frames;
    try {
        while (game_.FrameCount() < lastFrame) Move();
    } catch (const Finding& finding) {
        throw Finding("seed " + std::to_string(seed_) + ", frame " +
                      std::to_string(game_.FrameCount()) + ": " + finding.what() +
                      "; the game is at " + game_.State());
    }
}

std::string RandomPlayer::Summary() const {
    std::ostringstream out;
    out << "seed " << seed_ << ": " << game_.FrameCount() - firstFrame_ << " frames, "
        << referee_.ledger().spins() << " spins, " << referee_.ledger().audits() << " audits, "
        << referee_.lobbyVisits() << " lobby visits, level " << slots::Player().GetLevel() << ", "
        << referee_.tour().Summary();
    return out.str();
}

void RandomPlayer::Move() {
    if (hand_.OneIn(250)) return GoAway();
    if (hand_.OneIn(1000)) return game_.LoseContext();
    hand_.OneIn(10) ? Stray() : tactics_.Move();
}

void RandomPlayer::Stray() {
    const engine::Point place = hand_.OneIn(3) ? tactics_.LikelyButton() : hand_.Anywhere();
    if (hand_.OneIn(20)) return game_.Back();
    if (hand_.OneIn(20)) return hand_.Fumble(place);
    if (hand_.OneIn(20)) return hand_.Hold(place, hand_.Between(1, kLongPressFrames));
    if (hand_.OneIn(4)) return hand_.Drag(place, hand_.Anywhere());
    hand_.Tap(place);
}

// After more than an hour the game starts over, which must not rescue a player who is stuck.
void RandomPlayer::GoAway() {
    const bool mayRestart = referee_.framesWithoutProgress() < Referee::kStuckFrames / 10;
    if (mayRestart && hand_.OneIn(3)) {
        return game_.Away(hand_.OneIn(2) ? kHourSeconds + 1 : kDaySeconds);
    }
    game_.Away(hand_.OneIn(2) ? kHourSeconds : hand_.Between(0, 100));
}

}  // namespace drive
