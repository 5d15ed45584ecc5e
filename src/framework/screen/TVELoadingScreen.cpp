#include "framework/screen/TVELoadingScreen.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/TexturePool.h"
#include "engine/system/Log.h"
#include "framework/display/TVETextureCache.h"
#include "framework/display/TextureUse.h"
#include "framework/screen/DimWindow.h"
#include "framework/screen/EngineUtils.h"
#include "framework/screen/TVEScreenManager.h"

namespace tolvane {

TVELoadingScreen* TVELoadingScreen::GetInstance() {
    static auto* transition = new TVELoadingScreen;
    return transition;
}

void TVELoadingScreen::LoadScreen(engine::Ref<TVEGameScreen> next) {
    if (next_) RemoveTextureArray();
    AddTexturesForNextScreen(next->GetTextureNames());
    AskAhead(next->GetTexturesOfContent());
    next_ = std::move(next);
    framesOfWaiting_ = 0;
    // A screen that sends the player on while it is pushed is never shown: the dark stays.
    if (phase_ != Phase::Black) darkness_ = 0;
    phase_ = Phase::FadingToBlack;
    LoadContent();
}

void TVELoadingScreen::AskAhead(const TextureNames& contentNames) {
    ArtAhead ahead;
    std::vector<TextureUse> held;
    for (const TextureNames* names : {&std::as_const(textureNames_), &contentNames}) {
        for (const std::string& name : *names) {
            const TVETexture2D* loaded = TVETextureCache::GetTextureWithName(name);
            if (loaded && loaded->GetTexture()) {
                held.emplace_back(name);
            } else {
                ahead.Add(name);
            }
        }
    }
    // Those of an older next screen go only now, in case the newer one shows them too.
    ahead_ = std::move(ahead);
    held_ = std::move(held);
    contentNames_ = contentNames;
    contentIndex_ = 0;
}

void TVELoadingScreen::RevealScreen() {
    // A screen that is about to be replaced must not call off its successor.
    if (!IsLoadingSomething() || next_) return;
    darkness_ = GetTransitionTime();
    phase_ = Phase::Revealing;
    LoadContent();
}

void TVELoadingScreen::AddTextureForNextScreen(const std::string& name) {
    if (std::ranges::count(textureNames_, name) == 0) textureNames_.push_back(name);
}

void TVELoadingScreen::AddTexturesForNextScreen(const TextureNames& names) {
    textureNames_.insert(textureNames_.end(), names.begin(), names.end());
}

void TVELoadingScreen::LoadContent() {
    textureIndex_ = 0;
    frameCount_ = 0;
}

void TVELoadingScreen::Update(int64_t) {
    handedAhead_ = {};
    handedHeld_.clear();
    ++frameCount_;
    if (phase_ == Phase::LoadingTextures) {
        LoadNextTextureOrPush();
    } else if (phase_ == Phase::Revealing && darkness_ <= 0) {
        phase_ = Phase::Idle;
    } else if (phase_ == Phase::FadingToBlack && darkness_ >= GetTransitionTime()) {
        phase_ = Phase::LoadingTextures;
        EngineUtils::GetInstance()->screenManager->RemoveAllScreens();
    }
}

void TVELoadingScreen::LoadNextTextureOrPush() {
    if (textureIndex_ < textureNames_.size()) {
        if (!IsReady(textureNames_[textureIndex_])) return;
        next_->preloadedTextures_.emplace_back(textureNames_[textureIndex_++]);
    } else if (frameCount_ >= GetWaitTime() && ContentIsReady()) {
        // Wound up before the push, since loading the screen may start the next transition; what
        // is held or asked for stays until the screen has drawn its first frame.
        phase_ = Phase::Black;
        RemoveTextureArray();
        contentNames_.clear();
        handedAhead_ = std::exchange(ahead_, {});
        handedHeld_ = std::exchange(held_, {});
        PushScreen(std::move(next_));
    }
}

bool TVELoadingScreen::ContentIsReady() {
    while (contentIndex_ < contentNames_.size() && IsReady(contentNames_[contentIndex_])) {
        ++contentIndex_;
    }
    return contentIndex_ == contentNames_.size();
}

// Not while a worker decodes or fills it, unless that takes too long: a frame that loads it then
// decodes it itself, which is reported.
bool TVELoadingScreen::IsReady(const std::string& name) {
    using Progress = engine::DecodeAhead::Progress;
    const std::string file = ArtAhead::FileOf(name);
    const Progress progress = engine::DecodeAhead::ProgressOf(file);
    if (progress == Progress::Coming) {
        if (framesOfWaiting_ < kMostFramesOfWaiting) {
            ++framesOfWaiting_;
            return false;
        }
        engine::Log("The art of the next screen is late: %s is loaded by the frame", name.c_str());
    } else if (progress != Progress::Filled && !TVETextureCache::GetTextureWithName(name) &&
               !engine::TexturePool::Holds(file)) {
        engine::Log("%s was not decoded ahead: it is loaded by the frame", name.c_str());
    }
    return true;
}

void TVELoadingScreen::Draw() {
    if (phase_ == Phase::Revealing) {
        ScreenAnimatingOut();
    } else {
        ScreenAnimatingIn();
    }
}

void TVELoadingScreen::ScreenAnimatingIn() {
    darkness_ = std::min(darkness_ + 1, GetTransitionTime());
    ScreenFade();
}

void TVELoadingScreen::ScreenAnimatingOut() {
    darkness_ = std::max(darkness_ - 1, 0);
    ScreenFade();
}

void TVELoadingScreen::ScreenFade() const {
    DimWindow(static_cast<float>(darkness_) / GetTransitionTime());
}

void TransitionTo(engine::Ref<TVEGameScreen> next) {
    TVELoadingScreen::GetInstance()->LoadScreen(std::move(next));
}

}  // namespace tolvane
