#pragma once

#include <atomic>
#include <string>

#include "framework/display/ArtAhead.h"
#include "framework/screen/TVEGameScreen.h"

namespace tolvane {

// The transition between screens: fades to black, empties the stack, loads the next screen's
// textures one a frame, pushes it, and fades back in when it asks to be revealed. Those textures
// are decoded on worker threads while the picture fades, so each frame only uploads one.
class TVELoadingScreen : public TVEGameScreen {
public:
    static TVELoadingScreen* GetInstance();

    // Called while a transition runs, it starts again; the older next screen is never shown.
    void LoadScreen(engine::Ref<TVEGameScreen> next);
    void RevealScreen();
    bool IsLoadingSomething() const { return phase_ != Phase::Idle; }

    void AddTextureForNextScreen(const std::string& name);
    void AddTexturesForNextScreen(const TextureNames& names);
    void RemoveTextureArray() { textureNames_.clear(); }

    static engine::Point PointMake(float x, float y) { return {x, y}; }

    // Both in frames.
    static constexpr int GetTransitionTime() { return 25; }
    static constexpr int GetWaitTime() { return 0; }

    void LoadContent() override;
    void Update(int64_t millisecondsSinceEpoch) override;
    void Draw() override;

private:
    enum class Phase { Idle, FadingToBlack, LoadingTextures, Black, Revealing };

    void LoadNextTextureOrPush();
    void ScreenAnimatingIn();
    void ScreenAnimatingOut();
    void ScreenFade() const;

    std::atomic<Phase> phase_ = Phase::Idle;  // The home key reads it on the shell's thread.
    int darkness_ = 0;                        // From 0 to the transition time.
    int frameCount_ = 0;
    size_t textureIndex_ = 0;
    TextureNames textureNames_;
    ArtAhead ahead_;
    engine::Ref<TVEGameScreen> next_;
};

// Shorthand for replacing every stacked screen through the transition.
void TransitionTo(engine::Ref<TVEGameScreen> next);

}  // namespace tolvane
