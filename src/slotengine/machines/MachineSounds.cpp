/*
 * Chooses and plays a machine's sounds through the shared audio engine. Music loops, while tunes
 * and drum rolls are effects whose ids are kept so that a later call can stop them. PlayReelStop()
 * expects to be called as the reels stop from left to right, since it looks one reel ahead.
 */
#include "slotengine/machines/MachineSounds.h"

#include "engine/core/Text.h"
#include "gamedata/GameUtil.h"
#include "slotengine/reels/ReelStripSimulator.h"

namespace veltrano {
namespace {

using namespace SlotEngineConstants;
using engine::AudioEngine;

constexpr int kSpinTunes = 4;

std::string InMachineFolder(const std::string& file) {
    return slots::GameUtil::GetInstance()->GetAssetFolderPath() + file;
}

}  // namespace

void MachineSounds::PlayAmbience() {
    AudioEngine::PlayMusic(InMachineFolder("ambience.wav"), /*loop=*/true);
}

void MachineSounds::PlayFreeSpinMusic() {
    AudioEngine::PlayMusic(InMachineFolder("freeSpin.wav"), /*loop=*/true);
}

void MachineSounds::PlayWin() { AudioEngine::PlayEffect("coinCount1.wav"); }

void MachineSounds::StopAll() {
    AudioEngine::StopMusic();
    AudioEngine::StopAllEffects();
}

void MachineSounds::PlaySpinMusic(int spinCount) {
    // Counts 0 to 3 give tunes 1 to 4, and count 4 starts again at tune 1.
    const std::string tune = engine::Format("spin_%d.wav", spinCount % kSpinTunes + 1);
    spinSoundId_ = AudioEngine::PlayEffect(InMachineFolder(tune));
}

void MachineSounds::StopSpinMusic() { AudioEngine::StopEffect(spinSoundId_); }

void MachineSounds::PlayReelStop(int reel, const Grid& grid, const ReelStripSimulator& reels) {
    // Reels count from 0, so with five reels and a minimum of three, reels 0 to 2 qualify: from
    // reel 2 on, exactly three are left, itself included.
    const bool enoughReelsLeft = reel <= numCols - minSymbolsForFreespin;
    if (grid.ReelShows(reel, symFreeSpin) && (enoughReelsLeft || reels.IsAnyReelAnticipated())) {
        AudioEngine::PlayEffect("coinCount2.wav");
    } else {
        AudioEngine::PlayEffect(InMachineFolder(engine::Format("reel%d.wav", reel + 1)));
    }

    // The old roll ends before a new one starts, because the new id replaces the one needed to
    // stop it.
    if (reels.IsAnticipated(reel)) AudioEngine::StopEffect(timpaniSoundId_);
    if (reels.IsAnticipated(reel + 1) && !reels.IsQuickStopRequested()) {
        timpaniSoundId_ = AudioEngine::PlayEffect(InMachineFolder("timpani.wav"));
    }
}

}  // namespace veltrano
