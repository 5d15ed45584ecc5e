/*
 * Plays the captions in turn: Update starts a zoom whenever none is running, and its end moves
 * captionIndex_ on. After the last caption, or on a tap, CloseIntro stores the bet, pushes the
 * level and exits. Chapter and level are only read here, so MiniGameProgress must hold the new
 * round before this scene is built.
 */
#include "minigames/pick/Minigame_IntroScene.h"

#include "framework/screen/DimWindow.h"
#include "framework/screen/TVEScreenManager.h"
#include "minigames/pick/MiniGameProgress.h"
#include "minigames/pick/Minigame_LevelScreen.h"
#include "screens/hud/HUD.h"

namespace slots {
namespace {

constexpr const char* kCaptions[] = {"MGIntroScene/text/Beginsnow", "MGIntroScene/text/Claimthegem",
                                     "MGIntroScene/text/Letsbegin"};
constexpr float kFirstScale = 2;
constexpr int kZoomFrames = 240;

}  // namespace

// The art prepared here belongs to the stored chapter and level. CloseIntro reads both again, so a
// change in between would leave the wrong art prepared.
Minigame_IntroScene::Minigame_IntroScene(int bet)
    : bet_(bet),
      firstLevel_(
          Minigame_LevelScreen::ArtOf(MiniGameProgress::Chapter(), MiniGameProgress::Level())) {
    sheets_.AddBackdrop("MGIntroSceneBg");
}

void Minigame_IntroScene::LoadContent() {
    snow_.emplace("MGIntroScene/Particle/particle_type1");
    ShowCaption();
    PlayBackgroundMusic("IntroMovieBG.wav");
    HUD::GetInstance()->SetHUDActive(false);
}

void Minigame_IntroScene::UnloadContent() {
    tweens_.Clear();
    StopAllSoundEffects();
    StopBackgroundMusic();
}

void Minigame_IntroScene::ShowCaption() {
    // The zoom before this one ended at scale 1, so each caption has to be set back to 2.
    caption_.SetScalingFactor(kFirstScale);
    caption_.Show(kCaptions[captionIndex_], kScreenCentre);
}

void Minigame_IntroScene::Update(int64_t /*milliseconds*/) {
    // Without this check every frame would add another zoom and start the sound again.
    if (tweens_.IsActive()) return;
    PlaySoundEffect("IntroMovieZoom.wav");
    tweens_.Add(
        tolvane::kTweenEaseNone, kFirstScale, 1, kZoomFrames,
        [this](double value) { updateScaleTween(value); }, [this] { TweenComplete(); });
}

void Minigame_IntroScene::TweenComplete() {
    // After the third caption the index is 3, so the scene closes before ShowCaption could read
    // past the array.
    if (++captionIndex_ == std::size(kCaptions)) return CloseIntro();
    ShowCaption();
}

void Minigame_IntroScene::Draw() {
    tolvane::DimWindow(1);
    snow_->UpdateAndDraw();
    caption_.Draw();
}

void Minigame_IntroScene::HandleTouchEndAtX(int /*x*/, int /*y*/) {
    if (tapped_) CloseIntro();
}

void Minigame_IntroScene::CloseIntro() {
    // A level takes no pick while any tween runs, whoever's it is.
    tolvane::Tweener::RemoveAllTweens();
    // Must come before any pick in the level, which prices its payouts by the stored bet.
    MiniGameProgress::SetBet(bet_);
    tolvane::PushScreen(engine::MakeRef<Minigame_LevelScreen>(MiniGameProgress::Chapter(),
                                                              MiniGameProgress::Level()));
    ExitScreen();
}

}  // namespace slots
