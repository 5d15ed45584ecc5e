#include "screens/machine/GamePlayScreen.h"

#include "framework/display/TVETextureCache.h"
#include "framework/screen/FindScreen.h"
#include "framework/screen/PopUpManager.h"
#include "gamedata/GameUtil.h"
#include "gamedata/profile/UserData.h"
#include "minigames/gamble/DoubleOrNothingScreen.h"
#include "minigames/pick/Minigame_LevelScreen.h"
#include "popups/notices/ConnectionLostPopUp.h"
#include "screens/hud/HUD.h"
#include "slotengine/download/SlotEngineAssetManager.h"
#include "slotengine/machines/BRMExpandingWildsMachine.h"
#include "slotengine/machines/ExpandingWildsAnimation.h"
#include "slotengine/machines/GameRules.h"
#include "slotengine/reels/BRMReelStripSimulator.h"

namespace slots {
namespace {

using namespace veltrano;

engine::Ref<BRMGenericSlotMachine> MakeMachine(const std::string& id) {
    if (HasExpandingWilds(id)) return engine::MakeRef<BRMExpandingWildsMachine>(id);
    return engine::MakeRef<BRMGenericSlotMachine>(id);
}

}  // namespace

GamePlayScreen::GamePlayScreen()
    : GamePlayScreen(MakeMachine(GameUtil::GetInstance()->GetMachineID())) {}

GamePlayScreen::GamePlayScreen(engine::Ref<BRMGenericSlotMachine> machine)
    : machine_(std::move(machine)) {}

GamePlayScreen::~GamePlayScreen() = default;

GamePlayScreen* GamePlayScreen::Current() {
    const auto& screens = tolvane::EngineUtils::GetInstance()->screenManager->Screens();
    return screens.empty() ? nullptr : dynamic_cast<GamePlayScreen*>(screens.front().get());
}

void GamePlayScreen::LeaveCurrentMachine() {
    const bool inBonusRound = GameUtil::isMiniGameActive;
    if (GamePlayScreen* screen = Current()) screen->machine_->Leave();
    if (DoubleOrNothingScreen* gamble = DoubleOrNothingScreen::Current()) gamble->CashOut();
    if (auto* level = tolvane::FindScreen<Minigame_LevelScreen>()) level->CashOut();
    // The round's result popup would have told the server.
    if (inBonusRound) Player().SetSpinResult();
}

tolvane::TVEGameScreen::TextureNames GamePlayScreen::GetTexturesOfContent() {
    // Its own art is decoded from the moment it was chosen; what it shares with every machine is
    // not.
    TextureNames names = {BRMReelStripSimulator::kSheet};
    if (dynamic_cast<BRMExpandingWildsMachine*>(machine_.get())) {
        names.emplace_back(ExpandingWildsAnimation::kSheet);
    }
    return names;
}

void GamePlayScreen::LoadContent() {
    HUD::GetInstance()->SetHomeButtonStatus(true);
    Player().SetAsNotFirstSpin();
    machine_->LoadContent();
    if (!machine_->IsPlayable()) return Refuse();
    RevealScreen();
}

void GamePlayScreen::Refuse() {
    // What the machine holds of its files goes before they do, its textures out of the cache too
    // rather than when the screen goes, so that nothing reads them again, not even a lost GL
    // context. The next tap on its icon fetches them anew.
    refused_ = true;
    machine_->UnloadContent();
    tolvane::TVETextureCache::CleanUpTextures();
    SlotEngineAssetManager::ForgetInstalledVersions(machine_->getSlotMachienName());
    tolvane::RaisePopUp(engine::MakeRef<ConnectionLostPopUp>());
    HUD::GetInstance()->HandleBackButton();
}

void GamePlayScreen::UnloadContent() {
    StopBackgroundMusic();
    if (!refused_) machine_->UnloadContent();
}

void GamePlayScreen::Update(int64_t milliseconds) {
    if (refused_) return;
    // A machine that could not be loaded sends the player back.
    if (!machine_->IsInPlay()) return HUD::GetInstance()->HandleBackButton();

    machine_->Update(milliseconds);
    HUD::GetInstance()->Update();
}

void GamePlayScreen::Draw() {
    if (!refused_) machine_->Draw();
    HUD::GetInstance()->Draw();
}

void GamePlayScreen::HandleTouchAtX(int x, int y) {
    machine_->HandleTouchAtX(x, y);
    HUD::GetInstance()->HandleTouchAtX(x, y);
}

void GamePlayScreen::HandleTouchMoveAtX(int x, int y) {
    machine_->HandleTouchMoveAtX(x, y);
    HUD::GetInstance()->HandleTouchMoveAtX(x, y);
}

void GamePlayScreen::HandleTouchEndAtX(int x, int y) {
    machine_->HandleTouchEndAtX(x, y);
    HUD::GetInstance()->HandleTouchEndAtX(x, y);
}

void GamePlayScreen::HandleBackButton() {
    if (!machine_->HandleBackButtonTouch()) HUD::GetInstance()->HandleBackButton();
}

void GamePlayScreen::DoActionToFirstSpinResponse() {
    Player().SetAsNotFirstSpin();
    RevealScreen();
}

}  // namespace slots
