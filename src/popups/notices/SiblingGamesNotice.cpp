/*
 * Builds a notice from one sheet, whose name the derived class supplies: the background and the
 * three game buttons are looked up under it. A button yields just a result, which the static
 * OpenChosenGame turns into a link from the game data.
 */
#include "popups/notices/SiblingGamesNotice.h"

#include "bridge/MiscAdapter.h"
#include "engine/system/Log.h"
#include "framework/services/json/TVEJson.h"
#include "gamedata/config/GameData.h"
#include "popups/notices/NoticeButtons.h"

namespace slots {

void SiblingGamesNotice::OpenChosenGame(int result) {
    const GameData& data = *GameData::GetInstance();
    try {
        // kClose has no case, so closing the notice opens nothing.
        switch (result) {
            case kAmbergale: tolvane::Misc().OpenURL(data.ambURL()); break;
            case kHalvesta: tolvane::Misc().OpenURL(data.halURL()); break;
            case kCorvenna: tolvane::Misc().OpenURL(data.corURL()); break;
        }
    } catch (const TVEJson::JsonError& error) {
        // A link that the configuration cannot supply costs a log entry; the exception goes no
        // further.
        engine::LogFailure("The configuration has no link to game %d: %s", result, error.what());
    }
}

void SiblingGamesNotice::LoadContent() {
    panel_.Show(sheet_ + "/Bg", kScreenCentre);
    buttons_.LetOnePressHitSeveral();
    AddNoticeButton(buttons_, kAmbergale, sheet_, "Ambergale", {0, -70});
    AddNoticeButton(buttons_, kCorvenna, sheet_, "Corvenna", {90, -70});
    AddNoticeButton(buttons_, kHalvesta, sheet_, "Halvesta", {-90, -70});
}

void SiblingGamesNotice::Draw() {
    DrawOverlay();
    panel_.Draw();
    buttons_.Draw();
}

}  // namespace slots
