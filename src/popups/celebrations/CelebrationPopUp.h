#pragma once

#include <string>

#include "gamedata/GameUtil.h"
#include "popups/kit/PopUp.h"

namespace slots {

// A popup that cheers a gain with one of the machine's tunes. None of them credits coins.
class CelebrationPopUp : public PopUp {
public:
    // Only remembered: the tune plays either way.
    void PlaySound(bool on) { soundWanted_ = on; }

protected:
    using PopUp::PopUp;

    static constexpr size_t kConfettiCount = 25;

    void PlayTune(const std::string& name) { PlayUntilClosed(MachineSound(name)); }
    // With separators; empty unless something was gained.
    static std::string GainText(int64_t amount) {
        return amount > 0 ? GameUtil::AddCommasInNumber(amount) : "";
    }
    static Font AmountFont(float spacing) {
        return Font("impressBT_80", kWhite, spacing, "impressBT_80_blue_0");
    }

private:
    bool soundWanted_ = true;
};

}  // namespace slots
