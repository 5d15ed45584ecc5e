#pragma once

#include <span>
#include <string_view>

namespace veltrano {

class SlotMachineSkinLoader;

enum class SkinLabel { Win, BetLines, LineWin, TotalBet, BetPerLine };

// How the element types of a skin file are understood. The engine's own machines and the game's
// differ in a few type names, in their lettering and in where they put the layout.
struct SkinStyle {
    struct Button {
        std::string_view type;
        void (SlotMachineSkinLoader::*action)();
    };

    struct Label {
        std::string_view type;
        SkinLabel role;
        float fontSize;
    };

    std::span<const Button> buttons;
    std::span<const Label> labels;
    const char* font;
    // The layout is centred by its canvas, and may bring its own anticipation animations.
    bool isGeneric;
};

extern const SkinStyle kGenericSkinStyle;
extern const SkinStyle kGameSkinStyle;

}  // namespace veltrano
