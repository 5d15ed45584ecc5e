#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "framework/display/ArtAhead.h"
#include "framework/display/TextureUse.h"
#include "framework/screen/TVEGameScreen.h"

namespace tolvane {

// The transition between screens: fades to black, empties the stack, loads the next screen's
// textures one a frame, pushes it, and fades back in when it asks to be revealed. Those textures,
// and those that the screen loads as it is pushed, are decoded and filled on worker threads while
// the picture fades; the black lasts longer while they are not ready, so that a frame only takes
// them. What is shown already is held through the emptying of the stack instead.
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
    // Of waiting for the next screen's art, at most, after which the frames load it themselves.
    static constexpr int kMostFramesOfWaiting = 120;

    void LoadContent() override;
    void Update(int64_t millisecondsSinceEpoch) override;
    void Draw() override;

private:
    enum class Phase { Idle, FadingToBlack, LoadingTextures, Black, Revealing };

    void AskAhead(const TextureNames& contentNames);
    void LoadNextTextureOrPush();
    bool ContentIsReady();
    bool IsReady(const std::string& name);
    void ScreenAnimatingIn();
    void ScreenAnimatingOut();
    void ScreenFade() const;

    std::atomic<Phase> phase_ = Phase::Idle;  // The home key reads it on the shell's thread.
    int darkness_ = 0;                        // From 0 to the transition time.
    int frameCount_ = 0;
    size_t textureIndex_ = 0;
    int framesOfWaiting_ = 0;
    TextureNames textureNames_;
    TextureNames contentNames_;
    size_t contentIndex_ = 0;
    ArtAhead ahead_;
    std::vector<TextureUse> held_;
    // Of the screen last pushed, through its first frame: its drawing may take them too.
    ArtAhead handedAhead_;
    std::vector<TextureUse> handedHeld_;
    engine::Ref<TVEGameScreen> next_;
};

// Shorthand for replacing every stacked screen through the transition.
void TransitionTo(engine::Ref<TVEGameScreen> next);

}  // namespace tolvane
