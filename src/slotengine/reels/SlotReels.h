#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/LoopingEffect.h"
#include "slotengine/evaluation/Grid.h"
#include "slotengine/reels/SlotSymbol.h"
#include "slotengine/skins/SkinTextures.h"

namespace veltrano {

// The older reel window, of three rows: every strip entry is a sprite of its own, and the reels
// are moved by the clock rather than by frames.
// Dormant: the game builds none today; the machines draw their reels with `ReelStripSimulator`; a
// machine on this older renderer would.
class SlotReels : public tolvane::TVEBasicObject {
public:
    // The folder's path ends in a slash.
    explicit SlotReels(std::string folder);
    ~SlotReels() override;

    // Needs the three icon points. An unusable symbol definition leaves the window without reels.
    void LoadContent();
    // Each reel's end posts "reel_spin_stopped", and the last one "spin_completed".
    void StartSpin(const Grid& grid);
    void Update();
    void Draw() override;

    bool IsSpinning() const { return reelsMoving_ > 0; }
    // The symbol that stands nearest to a cell's centre.
    int SymbolAt(int row, int reel) const;

    // The folder of the machine, "Machien" as the name has always been spelled.
    const std::string& getSlotMachienName() const { return slotMachienName_; }
    void setSlotMachienName(std::string folder) { slotMachienName_ = std::move(folder); }
    const std::optional<SymbolDefinition>& getParsedData() const { return parsedData_; }
    void setParsedData(std::optional<SymbolDefinition> symbols) {
        parsedData_ = std::move(symbols);
    }
    // The centres of the top-left cell, the cell right of it and the cell below it.
    engine::Point getFirstIcon() const { return firstIcon_; }
    void setFirstIcon(engine::Point centre) { firstIcon_ = centre; }
    engine::Point getRightIcon() const { return rightIcon_; }
    void setRightIcon(engine::Point centre) { rightIcon_ = centre; }
    engine::Point getDownIcon() const { return downIcon_; }
    void setDownIcon(engine::Point centre) { downIcon_ = centre; }

private:
    struct Strip {
        int length() const { return static_cast<int>(symbols.size()); }
        int IdAt(int index) const { return symbols[index % length()]->GetIconID(); }

        std::vector<engine::Ref<SlotSymbol>> symbols;
        int stop = 0;
        float offset = 0;  // How far the strip's first entry lies above the top row.
        float target = 0;
        int duration = 0;  // In milliseconds.
    };

    int ReelCount() const { return static_cast<int>(strips_.size()); }
    float RowPitch() const { return firstIcon_.y - downIcon_.y; }
    void AddStrip(const ReelStrip& ids);
    static int FindStop(const Strip& strip, const Grid& grid, int reel);
    void StartTween(int reel);
    void PlaceSymbols(int reel);
    void ReturnToRest(int reel);
    void OnTweenEvent(int reel);

    std::string slotMachienName_;
    std::optional<SymbolDefinition> parsedData_;
    SkinTextures textures_;
    engine::Point firstIcon_;
    engine::Point rightIcon_;
    engine::Point downIcon_;
    std::vector<Strip> strips_;
    int reelsStarted_ = 0;
    int reelsMoving_ = 0;
    engine::LoopingEffect spinSound_;
};

}  // namespace veltrano
