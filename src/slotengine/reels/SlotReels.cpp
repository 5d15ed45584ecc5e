/*
 * Spins reels toward a grid known beforehand: StartSpin() finds where each strip shows it and sets
 * targets, Update() starts at most one tween per call and advances them, and the tween callbacks
 * place sprites and finish reels. A strip's sprites lie on a circle, placed from a single offset
 * that falls during a spin, so they move down. LoadContent() must come before StartSpin().
 */
#include "slotengine/reels/SlotReels.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Notifications.h"
#include "framework/services/TVENotificationCenter.h"
#include "gamedata/GameUtil.h"
#include "slotengine/reels/TVEReelTweener.h"

namespace veltrano {
namespace {

constexpr int kRows = 3;
constexpr int kStartMargin = 4;  // A reel first shows no entry this near to its strip's ends.
constexpr int kTurnsPerSpin = 6;

// In milliseconds.
constexpr int kFirstReelDuration = 400;
constexpr int kExtraDurationPerReel = 320;
constexpr int kSuspenseDuration = 1000;
constexpr int kDurationJitter = 50;

std::string MachineSound(const char* file) {
    return slots::GameUtil::GetInstance()->GetAssetFolderPath() + file;
}

// A strip of 20 starts at an entry from 4 to 15; one of 8 or fewer starts at 0.
int RandomStart(int length) {
    const int choices = length - 2 * kStartMargin;
    return choices > 0 ? kStartMargin + static_cast<int>(lrand48() % choices) : 0;
}

// Into the range from 0 up to `period`.
float Wrapped(float value, float period) { return value - std::floor(value / period) * period; }

}  // namespace

SlotReels::SlotReels(std::string folder)
    : slotMachienName_(std::move(folder)), parsedData_(SymbolDefinition::Read(slotMachienName_)) {}

// Tweens hold a pointer to a strip's offset and callbacks bound to this object, so they must go
// first.
SlotReels::~SlotReels() { TVEReelTweener::RemoveTween(this); }

void SlotReels::LoadContent() {
    // A zero pitch would make PlaceSymbols() divide by zero. Refusing a second load also keeps the
    // strips, and the offsets that tweens point to, where they are.
    if (!parsedData_ || RowPitch() <= 0 || !strips_.empty()) return;
    textures_.Load(slotMachienName_, parsedData_->usedTextures);
    for (const ReelStrip& ids : parsedData_->reels) AddStrip(ids);
}

void SlotReels::AddStrip(const ReelStrip& ids) {
    const int reel = ReelCount();
    const engine::Point top{firstIcon_.x + reel * (rightIcon_.x - firstIcon_.x), firstIcon_.y};
    Strip& strip = strips_.emplace_back();
    // A short strip is repeated, since a sprite can be in only one place.
    while (strip.length() < kRows + 2) {
        for (const int id : ids) {
            SymbolDefinition::Symbol entry;
            entry.id = std::to_string(id);
            for (const auto& symbol : parsedData_->symbols) {
                if (symbol.id == entry.id) entry = symbol;
            }
            strip.symbols.push_back(engine::MakeRef<SlotSymbol>());
            strip.symbols.back()->LoadContent(slotMachienName_, entry, top);
        }
    }
    strip.stop = RandomStart(strip.length());
    ReturnToRest(reel);
}

void SlotReels::StartSpin(const Grid& grid) {
    if (IsSpinning() || strips_.empty()) return;
    int bonusReels = 0;
    int suspense = 0;
    for (int reel = 0; reel < ReelCount(); ++reel) {
        // Tested before this reel's own bonus counts, so only later reels slow down, each by a
        // second more than the one before. If three were needed and reels 0 and 1 had one, reel 2
        // would get 400 + 640 + 1000 ms plus jitter.
        if (bonusReels >= SlotEngineConstants::numSymbolsForBonus - 1)
            suspense += kSuspenseDuration;
        if (grid.ReelShows(reel, SlotEngineConstants::symBonus)) ++bonusReels;

        Strip& strip = strips_[reel];
        strip.stop = FindStop(strip, grid, reel);
        // Six turns back from the new stop: with 20 entries, going from stop 5 to stop 8 targets
        // row -112, a travel of 117 rows.
        strip.target = (strip.stop - kTurnsPerSpin * strip.length()) * RowPitch();
        strip.duration = kFirstReelDuration + kExtraDurationPerReel * reel + suspense +
                         static_cast<int>(lrand48() % kDurationJitter);
    }
    reelsStarted_ = 0;
    reelsMoving_ = ReelCount();
}

int SlotReels::FindStop(const Strip& strip, const Grid& grid, int reel) {
    for (int stop = 0; stop < strip.length(); ++stop) {
        int row = 0;
        while (row < kRows && strip.IdAt(stop + row) == grid.At(row, reel)) ++row;
        if (row == kRows) return stop;
    }
    // No place on the strip shows this column, so the reel comes back to its previous stop.
    return strip.stop;
}

void SlotReels::Update() {
    if (!IsSpinning()) return;
    if (reelsStarted_ == 0) spinSound_.Play(MachineSound("spin.wav"));
    if (reelsStarted_ < ReelCount()) StartTween(reelsStarted_++);
    TVEReelTweener::Update();
}

void SlotReels::StartTween(int reel) {
    Strip& strip = strips_[reel];
    TVEReelTweener::AddTween({.target = this,
                              .value = &strip.offset,
                              .destination = strip.target,
                              .delayMilliseconds = strip.duration,
                              .identifier = reel,
                              .onUpdate = std::bind_front(&SlotReels::PlaceSymbols, this),
                              .onComplete = std::bind_front(&SlotReels::OnTweenEvent, this)});
}

void SlotReels::OnTweenEvent(int reel) {
    if (reel == TVEReelTween::kPassedDestination) {
        engine::AudioEngine::PlayEffect(MachineSound("reel1.wav"));
        return;
    }
    ReturnToRest(reel);
    tolvane::Post(notification::kReelSpinStopped);
    // The count drops after the reel's own notice, so IsSpinning() still holds when the last one
    // is posted, and is false by the time completion is posted.
    if (--reelsMoving_ > 0) return;

    engine::AudioEngine::PlayEffect(MachineSound("reel5.wav"));
    spinSound_.Stop();
    tolvane::Post(notification::kSpinCompleted);
}

void SlotReels::ReturnToRest(int reel) {
    Strip& strip = strips_[reel];
    // Drops the whole turns: row -112 of a 20-entry strip becomes row 8, the same picture, so
    // offsets do not pile up from spin to spin.
    strip.offset = strip.stop * RowPitch();
    PlaceSymbols(reel);
    for (const auto& symbol : strip.symbols) symbol->ResetInitialPositionY();
}

// An entry that leaves the bottom of the strip's circle comes back one row above the window.
void SlotReels::PlaceSymbols(int reel) {
    const Strip& strip = strips_[reel];
    const float pitch = RowPitch();
    for (int entry = 0; entry < strip.length(); ++entry) {
        // At stop 8 of 20, entry 8 has a depth of one row and fills the top row, entry 7 has depth
        // 0 and sits just above, and entry 0 wraps from -7 to 13, below the window.
        const float depth = Wrapped((entry + 1) * pitch - strip.offset, strip.length() * pitch);
        strip.symbols[entry]->SetCenterY(firstIcon_.y + pitch - depth);
    }
}

void SlotReels::Draw() {
    const float bottom = firstIcon_.y - kRows * RowPitch();
    for (const Strip& strip : strips_) {
        for (const auto& symbol : strip.symbols) {
            if (symbol->GetCenterY() > bottom) symbol->Draw();
        }
    }
}

int SlotReels::SymbolAt(int row, int reel) const {
    const float y = firstIcon_.y - row * RowPitch();
    const auto distance = [&](const auto& symbol) { return std::abs(symbol->GetCenterY() - y); };
    // A reel that does not exist makes at() throw.
    return std::ranges::min(strips_.at(reel).symbols, {}, distance)->GetIconID();
}

}  // namespace veltrano
