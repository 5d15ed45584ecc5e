#include "drive/random/Referee.h"

#include <GLES2/gl2.h>

#include "drive/random/Finding.h"
#include "drive/random/Sight.h"
#include "framework/display/TVESpriteFrameCache.h"
#include "framework/display/TVETextureCache.h"
#include "framework/services/TVENotificationCenter.h"
#include "screens/machine/OutOfCoinsScreen.h"

namespace drive {

void Referee::Watch() {
    log_.Check();
    if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
        throw Finding("GL reports error " + std::to_string(error));
    }
    tour_.Watch();
    ledger_.Watch();
    WatchProgress();
    WatchGrowth();
}

void Referee::WatchProgress() {
    const bool spun = std::exchange(spins_, ledger_.spins()) != ledger_.spins();
    const bool outOfCoins = tolvane::FindScreen<slots::OutOfCoinsScreen>() != nullptr;
    const bool refused = !std::exchange(outOfCoins_, outOfCoins) && outOfCoins;
    framesWithoutProgress_ = spun || refused ? 0 : framesWithoutProgress_ + 1;
    if (framesWithoutProgress_ == kStuckFrames) throw Finding("the player is stuck");
}

// Each visit is measured at the same point: the bare lobby, with no reply waiting to be read.
void Referee::WatchGrowth() {
    if (!sight::InLobby()) visitCounted_ = false;
    if (visitCounted_ || !sight::InLobby() || !sight::IsUncovered() ||
        tolvane::TVENotificationCenter::sharedNotificationCenter()->HasQueuedNotifications()) {
        return;
    }
    visitCounted_ = true;
    ++lobbyVisits_;
    textureUses_.Note(tolvane::TVETextureCache::TotalUseCount(), tour_.SightCount());
    // A sheet stays loaded on purpose, and a rare one may come late in a run.
    const int kept = tolvane::TVESpriteFrameCache::GetInstance()->AnimationCount();
    liveObjects_.Note(engine::Object::LiveCount() - kept, tour_.SightCount());
}

}  // namespace drive
