/*
 * Builds and scrolls the column of one reel. `AimAt` picks the stop and saves the old column, then
 * `StartSpin` joins old and new into one display strip, so it has to follow `AimAt`. The motion
 * only supplies a height, from which `EntryY` places each entry. `column_` already holds the
 * coming result while the display strip is still scrolling.
 */
#include "slotengine/reels/Reel.h"

#include <algorithm>

#include "engine/system/Log.h"
#include "slotengine/evaluation/SlotEngineConstants.h"

namespace veltrano {
namespace {

// A quick stop leaves this many entries at the top alone, and as many more for each reel.
constexpr int kKeptEntries = 5;

}  // namespace

Reel::Reel(ReelStrip strip, int stop, float restY, float rowPitch)
    : strip_(std::move(strip)), stop_(stop), rowPitch_(rowPitch) {
    motion.RestAt(restY);
    ReadColumn();
    previousColumn_ = column_;
    display_.push_back(peek_.symbol);
    for (const Face& face : column_) display_.push_back(face.symbol);
}

void Reel::ReplaceStrip(ReelStrip strip) {
    // `StripAt` divides by the strip's length, so an empty strip must never get in.
    if (strip.empty()) return engine::LogFailure("A reel cannot take an empty strip");
    strip_ = std::move(strip);
}

void Reel::AimAt(const std::vector<int>& column) {
    for (int stop = 0; stop < std::ssize(strip_); ++stop) {
        if (!ShowsAt(stop, column)) continue;
        stop_ = stop;
        break;
    }
    // Saved before `ReadColumn` overwrites it, because `StartSpin` lays the new run on top of the
    // old column.
    previousColumn_ = column_;
    ReadColumn();
}

void Reel::StartSpin(int runLength, const IsTall& isTall) {
    display_.clear();
    for (int entry = 0; entry < runLength; ++entry) display_.push_back(StripAt(stop_ + entry));
    // Has to come while `display_` holds nothing but the run, since it works backward from the
    // end.
    CompleteCutSymbol(previousColumn_.front(), isTall);
    for (const Face& face : previousColumn_) display_.push_back(face.symbol);
    display_.push_back(previousColumn_.back().symbol);
    display_.insert(display_.begin(), peek_.symbol);

    // With a run of 25, entry 26, the old top symbol, starts in the top row; 25 pitches later
    // entry 1 has arrived there.
    motion.Start(motion.target() + static_cast<float>(runLength) * rowPitch_, motion.target());
    drawnSinceStop_ = false;
}

void Reel::Shorten(int index, float topOfView) {
    // Nothing more is skipped once the reel is this near its target: 5 rows for reel 0, 15 for
    // reel 2.
    const float lowest =
        motion.target() + static_cast<float>(kKeptEntries * (index + 1)) * rowPitch_;
    for (int entry = kKeptEntries; entry < displayLength() - kKeptEntries * index; ++entry) {
        const float y = EntryY(entry);
        if ((y >= 0 && y <= topOfView) || motion.position() <= lowest) continue;
        // The skipped entry goes to the end, so the length stays the same. Entries after it move
        // up one index, and the drop by one pitch keeps them at the same y.
        std::rotate(display_.begin() + entry, display_.begin() + entry + 1, display_.end());
        motion.Drop(rowPitch_);
    }
}

bool Reel::Shows(int symbol) const {
    return std::ranges::any_of(column_, [&](Face face) { return face.symbol == symbol; });
}

void Reel::ForEachMovingFace(const std::function<void(Face, float)>& visit) const {
    // One piece less than the peek's, so that entry 0 comes out as exactly the peek, even in the
    // middle of a tall symbol.
    Face face{peek_.symbol, peek_.piece - 1};
    for (int entry = 0; entry < displayLength(); ++entry) {
        face = {display_[entry], display_[entry] == face.symbol ? face.piece + 1 : 0};
        visit(face, EntryY(entry));
    }
}

int Reel::StripAt(int index) const {
    const int length = static_cast<int>(strip_.size());
    // The second remainder handles negative indices: -1 on a strip of 30 gives 29.
    return strip_[(index % length + length) % length];
}

Reel::Face Reel::FaceAt(int index) const {
    Face face{StripAt(index), 0};
    // A strip of one symbol would run on for ever.
    while (face.piece < std::ssize(strip_) - 1 && StripAt(index - face.piece - 1) == face.symbol) {
        ++face.piece;
    }
    return face;
}

bool Reel::ShowsAt(int stop, const std::vector<int>& column) const {
    return std::ranges::all_of(column, [&](int symbol) { return symbol == StripAt(stop++); });
}

void Reel::ReadColumn() {
    peek_ = FaceAt(stop_ - 1);
    column_.clear();
    for (int row = 0; row < SlotEngineConstants::numRows; ++row) {
        column_.push_back(FaceAt(stop_ + row));
    }
}

// The new run is laid on top of the old column. A tall symbol that the top of the window cut gets
// its upper pieces back, and one that the run happens to end in must not grow onto it.
void Reel::CompleteCutSymbol(Face top, const IsTall& isTall) {
    // The piece number equals the pieces missing above the window: a top face with piece 2 turns
    // the last two entries of the run into its symbol.
    const auto pieces = std::min<std::ptrdiff_t>(top.piece, std::ssize(display_));
    std::fill_n(display_.rbegin(), pieces, top.symbol);
    if (!isTall(top.symbol)) return;
    // Equal neighbours would be numbered as one longer symbol by `ForEachMovingFace`, so those
    // directly above are changed up to the first different entry.
    for (auto entry = display_.rbegin() + pieces; entry != display_.rend() && *entry == top.symbol;
         ++entry) {
        *entry = SlotEngineConstants::symWild;
    }
}

float Reel::EntryY(int entry) const {
    return motion.position() - static_cast<float>(entry - 1) * rowPitch_;
}

}  // namespace veltrano
