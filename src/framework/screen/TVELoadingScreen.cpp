#include "framework/screen/TVELoadingScreen.h"

#include <algorithm>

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
    ahead_ = ArtAhead(textureNames_);
    next_ = std::move(next);
    darkness_ = 0;
    phase_ = Phase::FadingToBlack;
    LoadContent();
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
        next_->preloadedTextures_.emplace_back(textureNames_[textureIndex_++]);
    } else if (frameCount_ >= GetWaitTime()) {
        // Wound up before the push, since loading the screen may start the next transition.
        phase_ = Phase::Black;
        RemoveTextureArray();
        ahead_.Clear();
        PushScreen(std::move(next_));
    }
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
