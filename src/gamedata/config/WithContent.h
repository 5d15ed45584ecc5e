#pragma once

#include "engine/system/Log.h"
#include "framework/services/json/JsonError.h"
#include "gamedata/config/GameData.h"

namespace slots {

// Runs an action that questions the game content. One that gets no answer is logged and ends there.
template <typename Action>
void WithContent(const char* purpose, Action action) {
    try {
        action(*GameData::GetInstance());
    } catch (const TVEJson::JsonError& error) {
        engine::LogFailure("The game content lacks %s: %s", purpose, error.what());
    }
}

}  // namespace slots
