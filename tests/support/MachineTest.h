#pragma once

#include <array>
#include <string>

#include "slotengine/machines/BRMGenericSlotMachine.h"
#include "support/GameTest.h"

namespace test {

// What the reel window shows, row by row.
using Window = std::array<int, 15>;

// On every machine: no win, and the least that wins each feature.
inline constexpr Window kLosingWindow{0, 3, 6, 0, 3, 1, 4, 7, 1, 4, 2, 5, 8, 2, 5};
inline constexpr Window kFreeSpinsWindow{0, 3, 10, 0, 10, 1, 4, 7, 1, 4, 10, 5, 8, 2, 5};
inline constexpr Window kBonusWindow{0, 3, 11, 0, 11, 1, 4, 7, 1, 4, 11, 5, 8, 2, 5};
// Three of a kind along the first line; `MachineTest::UsePlainPays` says what they pay.
inline constexpr Window kSmallWinWindow{0, 3, 6, 0, 3, 1, 1, 1, 2, 4, 2, 5, 7, 6, 5};
inline constexpr Window kBigWinWindow{0, 3, 6, 0, 3, 8, 8, 8, 2, 4, 2, 5, 7, 6, 5};
inline constexpr Window kBigWinAndBonusWindow{0, 3, 11, 0, 11, 8, 8, 8, 2, 4, 11, 5, 7, 6, 5};

// Plays a machine by touches, in the whole game:
//
//     LogInWith(5000);
//     OpenMachine();
//     Spin(kBonusWindow);
//     Answer(slots::kSwashbucklingPopUp, 0);
class MachineTest : public GameTest {
protected:
    // What the two winning windows pay for each coin bet per line, after `UsePlainPays`.
    static constexpr int kSmallPay = 30;
    static constexpr int kBigPay = 200;

    // Where every machine has its buttons, and the heads-up display its way home.
    static constexpr engine::Point kPayTableButton{26, 24};
    static constexpr engine::Point kLinesButton{78, 24};
    static constexpr engine::Point kBetButton{140, 24};
    static constexpr engine::Point kMaxBetButton{341, 24};
    static constexpr engine::Point kSpinButton{426, 24};
    static constexpr engine::Point kHomeButton{436, 305};

    using GameTest::GameTest;

    // Unpacks the machine's archives as a download would, and makes it the current machine.
    void InstallMachine(const std::string& id);
    // Installs it and goes there. The player must be logged in.
    void OpenMachine(const std::string& id = "petsonboard");
    // Of the open machine screen.
    static veltrano::BRMGenericSlotMachine& Machine();

    // Only runs of three pay, whatever the open machine's own file says.
    static void UsePlainPays();
    // The next spin, paid or free, draws this. Call it while the reels are at rest.
    static void ForceNextSpin(const Window& window);

    // Taps the spin button once the machine is idle; returns when the result has been paid.
    void Spin(const Window& window);
    // The same for a spin that the machine starts by itself.
    void AwaitSpin(const Window& window);
    // Answers the free-spin popup, and plays the round's first spin.
    void BeginFreeSpins(const Window& first);
    void HoldSpinButton(int frames);
    bool UntilState(veltrano::MachineState state);

    // Waits for the popup and taps the button of that result until the popup has gone.
    void Answer(int popUpID, int result);
    // The same for a popup that goes on a tap anywhere.
    void TapAway(int popUpID);

    // The server's balance, once everything has been reported.
    int64_t ServerCoins();

private:
    void FinishSpin();
    void TapUntilGone(int popUpID, const std::function<engine::Point()>& place);
};

}  // namespace test
