#pragma once

#include "support/MachineTest.h"

namespace test {

// Plays as someone who only wants to spin: collects every win, and never gambles or shares.
class CasualPlayerTest : public MachineTest {
protected:
    // A paid spin, and all that comes of it.
    void PlaySpin();
    void PlaySpin(const Window& window);
    // Sees popups, free spins and bonus games through, until the machine waits for a spin.
    void PlayOn();

private:
    static bool AwaitsSpin();
    void DealWithWhatIsShown();

    int picks_ = 0;
};

}  // namespace test
