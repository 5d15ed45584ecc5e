#pragma once

#include <functional>
#include <vector>

#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/channel/JsonText.h"
#include "gamedata/config/GameData.h"
#include "gamedata/profile/UserData.h"
#include "screens/lobby/LobbyScreen.h"
#include "screens/lobby/MachineIcon.h"
#include "support/PopUpTest.h"

namespace test {

// Plays the lobby by touches. Each test logs in itself.
class LobbyTest : public GameTest {
protected:
    using PopUps = std::vector<int>;

    static constexpr int64_t kCoins = 10'000;
    static constexpr engine::Point kCentreCard{240, 160};
    static constexpr engine::Point kLeftCard{110, 160};
    static constexpr engine::Point kRightCard{370, 160};
    static constexpr engine::Point kCollectButton{430, 20};

    // Opens a new lobby, and returns the popups that it has queued.
    PopUps Visit() {
        Open(engine::MakeRef<slots::LobbyScreen>());
        game.Wait();
        return Queued();
    }
    void VisitAndClosePopUps() {
        Visit();
        ClosePopUps();
    }
    void ClosePopUps() {
        while (queue.count() > 0) game.Back();
    }
    PopUps Queued() const {
        PopUps ids;
        for (const auto& popUp : queue.Queue()) ids.push_back(popUp->GetPopUpID());
        return ids;
    }
    void Answer(int popUpID, int button) {
        ASSERT_TRUE(game.UntilPopUp(popUpID));
        TapButton(game, button);
    }

    // Lets the carousel come to rest, and returns the camera's place.
    float Settle() {
        game.Wait(80);
        return Camera();
    }
    static float Camera() { return tolvane::EngineUtils::GetInstance()->getCameraX(); }
    static slots::MachineIcon& Icon(int index) {
        return *slots::GameData::GetInstance()->GetMachineIconAtIndex(index);
    }
    static slots::LobbyScreen& Lobby() {
        const auto& screens = tolvane::EngineUtils::GetInstance()->screenManager->Screens();
        return dynamic_cast<slots::LobbyScreen&>(*screens.at(0));
    }
    // The least experience that a player of that level has.
    static int XpOfLevel(int level) {
        LoadGameContent();
        return slots::GameData::GetInstance()->GetLevelLimit(level);
    }

    tolvane::PopUpManager& queue = *tolvane::PopUpManager::GetInstance();
};

}  // namespace test
