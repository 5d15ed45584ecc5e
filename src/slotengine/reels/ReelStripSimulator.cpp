/*
 * Runs the reel window from loading through spinning to the showing of wins. `StartSpin` aims the
 * reels at a given grid, and `Update` then moves them until the last one stops; after that it
 * waits for the cells to settle and follows the active winning line. Drawing takes part in this
 * control flow: it counts the first picture after a stop and lets cell effects settle, so `Update`
 * alone does not bring a win on screen. `shownLine_` is a place in `winningLines_`, not a payline
 * number.
 */
#include "slotengine/reels/ReelStripSimulator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Notifications.h"
#include "engine/core/Text.h"
#include "engine/system/Log.h"
#include "framework/screen/EngineUtils.h"
#include "framework/services/TVENotificationCenter.h"
#include "slotengine/evaluation/SlotMachineUtils.h"
#include "slotengine/presentation/LineAnimation.h"
#include "slotengine/reels/CellEffects.h"
#include "slotengine/reels/SlotSymbol.h"

namespace veltrano {
namespace {

using namespace SlotEngineConstants;

// How many symbols pass before a reel stops; an anticipated one adds a share of its neighbour's.
constexpr int kFirstReelRun = 25;
// Unanticipated reels run 25, 30, 35 and so on, so they stop from left to right.
constexpr int kExtraRunPerReel = 5;
constexpr double kSuspenseShare = 0.8;
constexpr float kQuickStopHaste = 2;
constexpr int kFramesToSettle = 2;
// The lines' rows lie a little closer together than the symbols'.
constexpr float kLineRowInset = 2;

// Moving symbols are drawn from y = 0 up to here. The screen's width leaves room above its top.
float TopOfView() { return static_cast<float>(tolvane::EngineUtils::GetInstance()->logicalWidth); }

int RandomStop(const ReelStrip& strip) {
    // With a single entry the divisor would be 0, hence the check.
    return strip.size() > 1 ? static_cast<int>(lrand48() % (std::ssize(strip) - 1)) : 0;
}

std::vector<int> ColumnOf(const Grid& grid, int reel) {
    std::vector<int> column;
    for (int row = 0; row < numRows; ++row) column.push_back(grid.At(row, reel));
    return column;
}

// The win animations are loaded with the reels, so that one that does not load whole keeps the
// machine from being played rather than leaving its cells bare on a win.
std::vector<std::string> PicturesOf(const SymbolDefinition& definition) {
    std::vector<std::string> pictures = definition.usedTextures;
    for (const SymbolDefinition::Symbol& symbol : definition.symbols) {
        const std::string& animation = symbol.winAnim;
        if (animation.empty() || animation == SlotSymbol::kNoAnimation) continue;
        // Symbols may share an animation, so each picture is listed once.
        if (std::ranges::find(pictures, animation) == pictures.end()) pictures.push_back(animation);
    }
    return pictures;
}

void LogPieces(const Reel& reel) {
    std::string pieces;
    for (const Reel::Face face : reel.column()) pieces += engine::Format(" %d ", face.piece);
    engine::Log("%s", pieces.c_str());
}

}  // namespace

ReelStripSimulator::ReelStripSimulator(std::string skinFolder)
    : skinFolder_(std::move(skinFolder)), lineAnimation_(std::make_unique<LineAnimation>()) {}

// Defaulted here, where `LineAnimation` and `CellEffects` are complete types, as their owning
// pointers need for deletion.
ReelStripSimulator::~ReelStripSimulator() = default;

void ReelStripSimulator::LoadContent() {
    parsedData_ = SymbolDefinition::Read(skinFolder_);
    if (!parsedData_) return;
    // A spin lasts as long as its rows take to pass.
    if (std::abs(anchorIcon_.y - bottomIcon_.y) > TopOfView()) {
        parsedData_.reset();
        return engine::LogFailure("The rows of %s lie too far apart to be played",
                                  skinFolder_.c_str());
    }

    SetPayTableData();
    symbolFolderPath_ = skinFolder_;
    // Like the other failures above, this leaves `parsedData_` empty.
    if (!textures_.Load(symbolFolderPath_, PicturesOf(*parsedData_))) return parsedData_.reset();
    symbols_.Load(symbolFolderPath_, *parsedData_);
    // Keeps a reference to `symbols_`, so it must be gone before the symbols are; `UnloadContent`
    // resets it first.
    cells_ = std::make_unique<CellEffects>(symbols_, symbolFolderPath_);

    // Only the origin is cut to whole points; the pitches keep their fractions. y grows upward, so
    // the row pitch is the anchor's y less the bottom icon's.
    geometry_ = {.origin = {std::trunc(anchorIcon_.x), std::trunc(anchorIcon_.y)},
                 .columnPitch = rightIcon_.x - anchorIcon_.x,
                 .rowPitch = anchorIcon_.y - bottomIcon_.y};
    LoadLineAnimation();
    reels_.clear();
    for (const ReelStrip& strip : parsedData_->reels) {
        reels_.emplace_back(strip, RandomStop(strip), geometry_.origin.y, geometry_.rowPitch);
    }
    linesPhase_ = true;
}

void ReelStripSimulator::SetPayTableData() {
    // Also seeds the generator from which the first stops are drawn.
    auto* utils = SlotMachineUtils::GetInstance();
    // Without a table of its own, the machine leaves the shared pay table as it was.
    if (!parsedData_->basePayTable) return;
    utils->ResetPayTable();
    for (const auto& [id, pays] : *parsedData_->basePayTable)
        utils->SetPaytableValueForId(pays, id);
}

void ReelStripSimulator::LoadLineAnimation() {
    // Also run for an animation that is set later. A row pitch of 100 reaches the lines as 98.
    lineAnimation_->LoadContent(anchorIcon_,
                                {geometry_.columnPitch, geometry_.rowPitch - kLineRowInset},
                                symbolFolderPath_ + "symbols");
}

void ReelStripSimulator::UnloadContent() {
    reels_.clear();
    spinning_ = linesPhase_ = false;
    cells_.reset();
    symbols_.Clear();
    textures_.Unload();
    parsedData_.reset();
}

void ReelStripSimulator::Update() {
    if (!IsLoaded()) return;
    spinning_ ? MoveReels() : UpdateLinesPhase();
}

// Spinning

void ReelStripSimulator::StartSpin(const Grid& grid, const ResultObject& result) {
    if (!IsLoaded()) return;
    OnSpinStart();
    // Clearing `quickStop_` lets the player ask again in this spin, and clearing
    // `stoppedAndShown_` holds back the pulse until `DrawLines` has met the stopped last reel.
    quickStop_ = neverSpun_ = stoppedAndShown_ = false;
    cells_->Reset();
    LeaveLinesPhase();
    DisplayWinLinesForResult(result);

    for (int index = 0; index < ReelCount(); ++index) {
        reels_[index].AimAt(ColumnOf(grid, index));
        // Drops the marks of the last spin, since `MarkAnticipation` only ever adds them.
        reels_[index].anticipated = false;
        LogPieces(reels_[index]);
    }
    // Reads the columns just aimed at, so all reels must be aimed first. It must also precede
    // `LaunchReels`, which gives marked reels longer runs.
    MarkAnticipation(symBonus, numSymbolsForBonus);
    LaunchReels();
    spinning_ = true;
}

// Once a single further symbol would do, every remaining reel is a chance of it.
void ReelStripSimulator::MarkAnticipation(int symbol, int reelsNeeded) {
    int reelsShowing = 0;
    for (Reel& reel : reels_) {
        // Tested before this reel is counted, so its own symbol cannot mark it. With three needed
        // and the symbol on reels 0 and 1, marking starts at reel 2.
        if (reelsShowing >= reelsNeeded - 1) reel.anticipated = true;
        if (reel.Shows(symbol)) ++reelsShowing;
    }
}

void ReelStripSimulator::HandleFreeSpinAnticipation() {
    // Adds to the marks already set. Once the reels are launched, new marks no longer change the
    // run lengths, only the frame and the quick stop.
    MarkAnticipation(symFreeSpin, minSymbolsForFreespin);
}

void ReelStripSimulator::LaunchReels() {
    int neighbourLength = 0;
    for (int index = 0; index < ReelCount(); ++index) {
        Reel& reel = reels_[index];
        // With three rows, reel 2 has a display strip of 40 entries. If reels 3 and 4 are
        // anticipated, reel 3 runs 25 + 15 + 32 = 72 and its strip has 77 entries; reel 4 then
        // runs 106, cut down from 106.6.
        const double suspense = reel.anticipated ? kSuspenseShare * neighbourLength : 0;
        reel.StartSpin(static_cast<int>(kFirstReelRun + kExtraRunPerReel * index + suspense),
                       std::bind_front(&SymbolSet::IsTall, &symbols_));
        neighbourLength = reel.displayLength();
    }
}

void ReelStripSimulator::MoveReels() {
    for (int index = 0; index < ReelCount(); ++index) {
        ReelMotion& motion = reels_[index].motion;
        if (motion.IsStopped()) continue;
        // The left neighbour has already moved in this frame. Once it starts to settle, this reel
        // stops speeding up and coasts at the speed it has.
        const bool driven = index == 0 || reels_[index - 1].motion.IsAccelerating();
        motion.Step(quickStop_ ? kQuickStopHaste : 1, driven);
        if (!motion.IsStopped()) continue;
        // The last reel ends the spin for all, and `FinishSpin` reports its stop, so it is not
        // reported here.
        if (index == ReelCount() - 1) return FinishSpin();
        ReportStop(index);
    }
}

void ReelStripSimulator::ReportStop(int reel) const {
    if (onReelStop_) onReelStop_(reel);
}

void ReelStripSimulator::FinishSpin() {
    // A quick stop lets the last reel overtake an anticipated one, which nothing would move again.
    for (int index = 0; index < ReelCount(); ++index) {
        ReelMotion& motion = reels_[index].motion;
        if (motion.IsStopped()) continue;
        motion.RestAt(motion.target());
        ReportStop(index);
    }
    ReportStop(ReelCount() - 1);
    // Cleared before anyone is told, so that a new spin started from the notification or from
    // `OnSpinStop` keeps its own flag.
    spinning_ = false;
    tolvane::Post(notification::kSpinCompleted);
    OnSpinStop();
}

void ReelStripSimulator::QuickStopRequested() {
    // A second request in the same spin does nothing. The flag doubles the haste of all reels
    // still moving, including those that are not shortened.
    if (std::exchange(quickStop_, true)) return;
    for (int index = 0; index < ReelCount(); ++index) {
        Reel& reel = reels_[index];
        if (!reel.motion.IsRunning()) continue;
        // Reels from the first anticipated one onward keep their whole run, so the suspense is not
        // cut out.
        if (reel.anticipated) break;
        reel.Shorten(index, TopOfView());
    }
}

void ReelStripSimulator::ReplaceReel(int reel, const ReelStrip& strip) {
    if (HasReel(reel)) reels_[reel].ReplaceStrip(strip);
}

bool ReelStripSimulator::IsAnyReelAnticipated() const {
    return std::ranges::any_of(reels_, &Reel::anticipated);
}

Grid ReelStripSimulator::GetGrid() const {
    // Reads the resting columns, so it already gives the coming result while the reels still turn.
    Grid grid;
    for (int reel = 0; reel < ReelCount(); ++reel) {
        int row = 0;
        for (const Reel::Face face : reels_[reel].column()) grid.At(row++, reel) = face.symbol;
    }
    return grid;
}

engine::Point ReelStripSimulator::GetPositionOfSymbol(int cell) const {
    return geometry_.CellCentre(Grid::ReelOf(cell), Grid::RowOf(cell));
}

// Winning lines

void ReelStripSimulator::DisplayWinLinesForResult(const ResultObject& result) {
    winningLines_.clear();
    // The lists of the result run in parallel: each must have an entry for every winning line.
    for (int place = 0; place < result.winningLines.size(); ++place) {
        winningLines_.push_back({.payline = result.winningLines[place],
                                 .coins = result.lineWins[place],
                                 .lineMultiplier = result.lineMultipliers[place],
                                 .symbolMultiplier = result.symbolMultipliers[place],
                                 .symbol = result.lineSymbols[place]});
    }
    // Forgets the shown line so that the next active line counts as a change and is highlighted.
    shownLine_ = kNoLine;
    lineAnimation_->DisplayLineAnimationForResult(result);
}

void ReelStripSimulator::UpdateLinesPhase() {
    if (shownLine_ != kNoLine && linesPhase_ && lineDisplay_) {
        cells_->AdvancePulse();
        lineAnimation_->Update();
    }
    // The count rises only in updates that find every cell settled, and the second such update
    // opens the lines phase.
    if (!linesPhase_ && cells_->AreAllSettled()) linesPhase_ = ++settledFrames_ >= kFramesToSettle;
    if (lineAnimation_->GetActiveLine() != shownLine_ && !neverSpun_ && lineDisplay_) {
        ShowActiveLine();
    }
}

void ReelStripSimulator::ShowActiveLine() {
    shownLine_ = lineAnimation_->GetActiveLine();
    const WinningLine* line = GetWinningLine(shownLine_);
    // A place outside `winningLines_` yields no line, and then `kNoSymbol` is passed on in place
    // of a symbol.
    cells_->Highlight(lineAnimation_->GetLineToHighlight(),
                      lineAnimation_->GetNumberOfSymbolsInActiveLine(),
                      line ? line->symbol : kNoSymbol);
}

void ReelStripSimulator::LeaveLinesPhase() {
    linesPhase_ = false;
    // Without this the next wait would be cut short by frames counted earlier.
    settledFrames_ = 0;
}

bool ReelStripSimulator::IsCycleComplete() const { return lineAnimation_->IsCycleComplete(); }

int ReelStripSimulator::GetCurrentLine() const {
    // No line is reported until the stopped last reel has been drawn, so callers do not run ahead
    // of the picture.
    return IsLoaded() && reels_.back().WasDrawnSinceStop() ? shownLine_ : kNoLine;
}

const WinningLine* ReelStripSimulator::GetWinningLine(int place) const {
    // The pointer leads into the vector and is good only until the next result is displayed.
    return place >= 0 && place < std::ssize(winningLines_) ? &winningLines_[place] : nullptr;
}

void ReelStripSimulator::SetCustomLineAnimation(std::unique_ptr<LineAnimation> animation) {
    // Must not be null, as later calls use it unchecked. The new animation learns of winning lines
    // with the next `DisplayWinLinesForResult`.
    lineAnimation_ = std::move(animation);
    if (IsLoaded()) LoadLineAnimation();
}

void ReelStripSimulator::SetTargetSymbol(int symbol, int reel, int row, float scale) {
    if (!HasReel(reel) || row < 0 || row >= numRows) return;
    const int cell = Grid::Cell(row, reel);
    if (symbol == kPlayWinAnimation) {
        // Celebrates the symbol that the reel itself stopped on, not one put there by an earlier
        // replacement.
        cells_->Celebrate(cell, GetGrid()[cell], scale);
    } else {
        cells_->Replace(cell, symbol, scale);
    }
    // The cell is unsettled now, so the winning lines pause until it has settled again.
    LeaveLinesPhase();
}

// Drawing

void ReelStripSimulator::Draw() {
    for (int index = 0; index < ReelCount(); ++index) {
        // The call also records the drawing: the first one after a stop still goes through the
        // display strip, and later ones draw the resting cells.
        if (reels_[index].CountDrawAtRest()) {
            DrawRestingReel(index);
        } else {
            DrawMovingReel(index);
            DrawAnticipation();
        }
    }
}

// Part of every moving reel's drawing, so a reel that is drawn later lies over it, and the box
// takes a new colour each time.
void ReelStripSimulator::DrawAnticipation() {
    if (const auto reel = ReelInSuspense()) anticipation_.Draw(geometry_, *reel);
}

void ReelStripSimulator::DrawMovingReel(int index) {
    const float x = geometry_.CellCentre(index, 0).x;
    const float top = TopOfView();
    reels_[index].ForEachMovingFace([&](Reel::Face face, float y) {
        // Entries outside the view are left out before any drawing is tried, so the log lines
        // below tell only of visible faces without a picture.
        if (y < 0 || y > top || symbols_.Draw(face, {x, y})) return;
        engine::Log("%d %d", index, face.piece);
        engine::Log("null found for symbol : %d in reel %d for symbol %d %s ", face.piece, index,
                    face.symbol, symbols_.KeyOf(face).c_str());
    });
}

void ReelStripSimulator::DrawRestingReel(int index) {
    // `stoppedAndShown_` is set in `DrawLines`, so no cell pulses before that has run with the
    // last reel at rest.
    const bool showWin = linesPhase_ && stoppedAndShown_ && lineDisplay_;
    int row = 0;
    for (const Reel::Face face : reels_[index].column()) {
        cells_->Draw(Grid::Cell(row, index), face, geometry_.CellCentre(index, row), showWin);
        ++row;
    }
}

// The anticipated reel that stops next.
std::optional<int> ReelStripSimulator::ReelInSuspense() const {
    for (int index = minSymbolsForFreespin - 1; index < ReelCount(); ++index) {
        // While the left neighbour still moves, neither this reel nor one further right is next,
        // so at most one reel is framed.
        if (!reels_[index - 1].motion.IsStopped()) break;
        if (reels_[index].anticipated && !reels_[index].motion.IsStopped()) return index;
    }
    return std::nullopt;
}

void ReelStripSimulator::DrawLines() {
    // Counts as a drawing of the last reel too. When it follows `Draw` in the same frame, that
    // call has made the first count and the lines can appear at once.
    if (!IsLoaded() || !reels_.back().CountDrawAtRest()) return;
    stoppedAndShown_ = true;
    if (linesPhase_ && lineDisplay_) lineAnimation_->Draw();
}

void ReelStripSimulator::DrawSelectedLines(int count) { lineAnimation_->DrawLines(count); }

}  // namespace veltrano
