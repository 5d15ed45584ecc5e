#pragma once

#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"

namespace tolvane {

// The topmost screen of that class; null when the stack holds none.
template <typename Screen>
Screen* FindScreen() {
    const auto& screens = EngineUtils::GetInstance()->screenManager->Screens();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen) {
        if (auto* found = dynamic_cast<Screen*>(screen->get())) return found;
    }
    return nullptr;
}

}  // namespace tolvane
