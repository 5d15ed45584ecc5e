#pragma once

#include <string>

#include "popups/kit/ButtonGroup.h"

// The notices whose wording is part of their artwork each have a sheet of their own, laid out
// alike.
namespace slots {

inline constexpr Offset kNoticeCloseOffset{205, 125};

inline PushButton& AddNoticeButton(ButtonGroup& buttons, int result, const std::string& sheet,
                                   const std::string& name, Offset fromCentre) {
    const std::string frame = sheet + "/" + name + "/" + name;
    return buttons.Add(result, {frame + "_00", frame + "_01"}, kScreenCentre + fromCentre)
        .SoundOnPress(kClickSound);
}

}  // namespace slots
