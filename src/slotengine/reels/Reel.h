#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "slotengine/evaluation/ReelStrip.h"
#include "slotengine/reels/ReelMotion.h"

namespace veltrano {

// One reel of the window: its circular strip, the column it stops on, and the display strip that
// scrolls from the last column to the next.
class Reel {
public:
    // One picture. A tall symbol is a run of pieces, counted from its top.
    struct Face {
        int symbol = 0;
        int piece = 0;

        bool operator==(const Face&) const = default;
    };

    using IsTall = std::function<bool(int symbol)>;

    // `restY` is where the top row stands.
    Reel(ReelStrip strip, int stop, float restY, float rowPitch);

    // What shows stays until the next spin. An empty strip is refused.
    void ReplaceStrip(ReelStrip strip);
    // Chooses the first stop that shows `column`; the last stop stays when there is none.
    void AimAt(const std::vector<int>& column);
    // Lays `runLength` entries of the strip above what shows now, and sets off.
    void StartSpin(int runLength, const IsTall& isTall);
    // Skips entries that nobody can see. Reels further right keep more, so they still stop in turn.
    void Shorten(int index, float topOfView);

    // The visible cells at rest, from the top.
    const std::vector<Face>& column() const { return column_; }
    bool Shows(int symbol) const;
    int displayLength() const { return static_cast<int>(display_.size()); }
    // Visits the display strip from its top, with the y of each entry.
    void ForEachMovingFace(const std::function<void(Face face, float y)>& visit) const;

    // Counts one drawing. The first since the stop still shows the display strip; for any later
    // one this is true.
    bool CountDrawAtRest() { return motion.IsStopped() && std::exchange(drawnSinceStop_, true); }
    bool WasDrawnSinceStop() const { return drawnSinceStop_; }

    ReelMotion motion;
    bool anticipated = false;

private:
    int StripAt(int index) const;
    Face FaceAt(int index) const;
    bool ShowsAt(int stop, const std::vector<int>& column) const;
    void ReadColumn();
    void CompleteCutSymbol(Face top, const IsTall& isTall);
    float EntryY(int entry) const;

    ReelStrip strip_;
    int stop_;
    float rowPitch_;
    bool drawnSinceStop_ = true;
    Face peek_;  // Just above the top row.
    std::vector<Face> column_;
    std::vector<Face> previousColumn_;
    std::vector<int> display_;  // Entry 1 ends up in the top row.
};

}  // namespace veltrano
