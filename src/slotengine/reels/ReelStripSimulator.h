#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "slotengine/evaluation/ResultObject.h"
#include "slotengine/presentation/WinningLine.h"
#include "slotengine/reels/AnticipationEffect.h"
#include "slotengine/reels/Reel.h"
#include "slotengine/reels/SymbolSet.h"
#include "slotengine/skins/SkinTextures.h"

namespace veltrano {

class CellEffects;
class LineAnimation;

// A machine's reel window. It spins toward a grid that is already drawn and evaluated, stops reel
// by reel, posts "spin_completed", and then shows the winning lines one after another.
class ReelStripSimulator : public tolvane::TVEBasicObject {
public:
    // For `SetTargetSymbol`: the cell plays its own symbol's win animation once.
    static constexpr int kPlayWinAnimation = -9099;

    // The folder's path ends in a slash.
    explicit ReelStripSimulator(std::string skinFolder);
    ~ReelStripSimulator() override;

    // Needs the three icon points. With an unusable symbol definition, or pictures of it that do
    // not load whole, which is logged, the window stays unloaded: it draws nothing and never spins.
    virtual void LoadContent();
    virtual void UnloadContent();
    bool IsLoaded() const { return !reels_.empty(); }
    void Update();
    void Draw() override;

    // Spinning.
    void StartSpin(const Grid& grid, const ResultObject& result);
    void QuickStopRequested();
    void ReplaceReel(int reel, const ReelStrip& strip);
    void setCallbackFunctionAndObj(std::function<void(int reel)> onReelStop) {
        onReelStop_ = std::move(onReelStop);
    }
    void HandleFreeSpinAnticipation();

    bool IsSpinning() const { return spinning_; }
    // The reels are at rest and every cell has settled.
    bool IsInLinesPhase() const { return linesPhase_; }
    bool IsQuickStopRequested() const { return quickStop_; }
    // False for a reel that does not exist.
    bool IsAnticipated(int reel) const { return HasReel(reel) && reels_[reel].anticipated; }
    bool IsAnyReelAnticipated() const;
    // What shows at rest, or will once the reels have stopped.
    Grid GetGrid() const;

    // Winning lines.
    void DrawLines();
    void DrawSelectedLines(int count);
    bool IsCycleComplete() const;
    // The place of the shown line in the result, or `kNoLine`.
    int GetCurrentLine() const;
    // Null while no line is shown.
    const WinningLine* GetShownLine() const { return GetWinningLine(GetCurrentLine()); }
    void DisplayWinLinesForResult(const ResultObject& result);
    void SetCustomLineAnimation(std::unique_ptr<LineAnimation> animation);
    void StopDisplayingAnimations() { lineDisplay_ = false; }
    void DisplayAnimations() { lineDisplay_ = true; }
    // Shows another symbol in a cell, growing or shrinking into place from `scale`.
    void SetTargetSymbol(int symbol, int reel, int row, float scale);

    // Layout: the centres of the top-left cell, the cell right of it and the cell below it.
    engine::Point getAnchorIcon() const { return anchorIcon_; }
    void setAnchorIcon(engine::Point centre) { anchorIcon_ = centre; }
    engine::Point getRightIcon() const { return rightIcon_; }
    void setRightIcon(engine::Point centre) { rightIcon_ = centre; }
    engine::Point getBottomIcon() const { return bottomIcon_; }
    void setBottomIcon(engine::Point centre) { bottomIcon_ = centre; }
    engine::Size GetIconSize() const { return {geometry_.columnPitch, geometry_.rowPitch}; }
    engine::Point GetPositionOfSymbol(int cell) const;
    void SetSideAnticipationAnimation(const std::string& name) { anticipation_.SetSide(name); }
    void SetTopBottomAnticipationAnimation(const std::string& name) {
        anticipation_.SetTopBottom(name);
    }

    // The symbol definition; there is none unless the window is loaded.
    const std::optional<SymbolDefinition>& getParsedData() const { return parsedData_; }
    void setParsedData(std::optional<SymbolDefinition> symbols) {
        parsedData_ = std::move(symbols);
    }
    const std::string& getSlotMachineName() const { return skinFolder_; }
    void setSlotMachineName(std::string folder) { skinFolder_ = std::move(folder); }
    const std::string& getSymbolFolderPath() const { return symbolFolderPath_; }
    void setSymbolFolderPath(std::string folder) { symbolFolderPath_ = std::move(folder); }
    std::string GetSymbolKeyForReel(int /*reel*/, int symbol, int piece) const {
        return symbols_.KeyOf({symbol, piece});
    }
    bool IsSymbolRepeated(int symbol) const { return symbols_.IsTall(symbol); }

protected:
    virtual void SetPayTableData();
    virtual void OnSpinStart() {}
    virtual void OnSpinStop() {}

private:
    int ReelCount() const { return static_cast<int>(reels_.size()); }
    bool HasReel(int reel) const { return reel >= 0 && reel < ReelCount(); }
    void LoadLineAnimation();
    void MarkAnticipation(int symbol, int reelsNeeded);
    void LaunchReels();
    void MoveReels();
    void ReportStop(int reel) const;
    void FinishSpin();
    void UpdateLinesPhase();
    void ShowActiveLine();
    void LeaveLinesPhase();
    const WinningLine* GetWinningLine(int place) const;
    void DrawMovingReel(int index);
    void DrawAnticipation();
    void DrawRestingReel(int index);
    std::optional<int> ReelInSuspense() const;

    std::string skinFolder_;
    std::string symbolFolderPath_;
    std::optional<SymbolDefinition> parsedData_;
    SkinTextures textures_;
    SymbolSet symbols_;
    engine::Point anchorIcon_;
    engine::Point rightIcon_;
    engine::Point bottomIcon_;
    ReelGeometry geometry_;

    std::vector<Reel> reels_;
    std::function<void(int reel)> onReelStop_;
    AnticipationEffect anticipation_;
    bool spinning_ = false;
    bool quickStop_ = false;
    bool neverSpun_ = true;

    std::unique_ptr<CellEffects> cells_;
    std::unique_ptr<LineAnimation> lineAnimation_;
    std::vector<WinningLine> winningLines_;
    int shownLine_ = kNoLine;
    int settledFrames_ = 0;
    bool stoppedAndShown_ = false;
    bool linesPhase_ = false;
    bool lineDisplay_ = true;
};

}  // namespace veltrano
