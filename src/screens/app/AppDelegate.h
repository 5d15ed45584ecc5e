#pragma once

#include "engine/app/Application.h"

namespace slots {

// Launches the game, and decides on return from the background whether it goes on or starts anew.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool DidFinishLaunching() override;
    void DidEnterBackground() override;
    void WillEnterForeground() override;

private:
    static void LaunchGame();
    static void RestartGame();
    void KeepVolumes();

    float keptSoundVolume_ = 1;
    float keptMusicVolume_ = 1;
};

}  // namespace slots
