#pragma once

#include <string>

namespace engine {
class Dictionary;
}

namespace veltrano {

// What a machine's "machineData.json" names: the achievements that it grants and the event logged
// when it opens. Whatever the file lacks is empty.
class MachineData {
public:
    void LoadData(const std::string& machineId);

    const std::string& GetJackpotAchievement() const { return jackpot_; }
    const std::string& GetBonusGameAchievement() const { return bonusGame_; }
    const std::string& GetFreeSpinAchievement() const { return freeSpin_; }
    const std::string& GetFiveInRowAchievement() const { return fiveInRow_; }
    const std::string& GetFourInRowAchievement() const { return fourInRow_; }
    const std::string& GetGUIEvent() const { return guiEvent_; }
    const std::string& GetPlacement() const { return placement_; }

private:
    void Read(const engine::Dictionary& record);

    std::string jackpot_;
    std::string bonusGame_;
    std::string freeSpin_;
    std::string fiveInRow_;
    std::string fourInRow_;
    std::string guiEvent_;
    std::string placement_;
};

}  // namespace veltrano
