/*
 * Records framework calls as short texts in a shared log, so that a test can compare their order
 * across several screens. Screens write to a `Calls` that the test owns and empties with `Take`,
 * while popup answers go to a list in the delegator. A screen also takes hold of named textures,
 * at loading and at its first draw, so that a test can follow when art is loaded and let go.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Text.h"
#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/Primitives.h"
#include "framework/display/ArtAhead.h"
#include "framework/display/TextureUse.h"
#include "framework/screen/PopUpManager.h"
#include "framework/screen/TVEGameScreen.h"

// Screens, popups and delegators that note what the framework does to them.
namespace test {

class Calls {
public:
    void Note(const std::string& who, const std::string& what) {
        notes_.push_back(who + " " + what);
    }
    // A touch at (3, 4) on a screen named "map" is noted as "map touch 3 4".
    void Note(const std::string& who, const char* what, int a, int b) {
        Note(who, engine::Format("%s %d %d", what, a, b));
    }
    // What was noted since the last time.
    std::vector<std::string> Take() { return std::exchange(notes_, {}); }

private:
    std::vector<std::string> notes_;
};

class SpyScreen : public tolvane::TVEGameScreen {
public:
    // `calls` is kept by reference and must outlive the screen, whose destructor still writes to
    // it.
    SpyScreen(std::string name, Calls& calls) : name_(std::move(name)), calls_(calls) {}
    ~SpyScreen() override { calls_.Note(name_, "gone"); }

    void LoadContent() override {
        calls_.Note(name_, "load");
        for (const std::string& name : content) contentUses_.emplace_back(name);
        RevealScreen();
    }
    // Just a note: the texture uses stay until the screen is destroyed.
    void UnloadContent() override { calls_.Note(name_, "unload"); }
    void Update(int64_t) override { calls_.Note(name_, "update"); }
    void Draw() override {
        calls_.Note(name_, "draw");
        // `std::exchange` hands back the old value, so this block runs at the first draw and not
        // again.
        if (!std::exchange(drawnOnce_, true)) {
            for (const std::string& name : drawn) {
                const auto file = tolvane::ArtAhead::FileOf(name);
                // Asked before the use below is made, so the answer tells what was done ahead of
                // the draw.
                filledWhenDrawn.push_back(engine::DecodeAhead::ProgressOf(file) ==
                                          engine::DecodeAhead::Progress::Filled);
                contentUses_.emplace_back(name);
            }
        }
        if (paintsWindow) engine::Primitives::DrawSolidRect({0, 0, 9999, 9999}, engine::kWhite);
    }
    void HandleTouchAtX(int x, int y) override { calls_.Note(name_, "touch", x, y); }
    void HandleTouchMoveAtX(int x, int y) override { calls_.Note(name_, "move", x, y); }
    void HandleTouchEndAtX(int x, int y) override { calls_.Note(name_, "end", x, y); }
    void HandleBackButton() override { calls_.Note(name_, "back"); }
    void HandleShaderReset() override { calls_.Note(name_, "shader"); }
    TextureNames GetTextureNames() override { return textures; }
    TextureNames GetTexturesOfContent() override {
        TextureNames names = content;
        names.insert(names.end(), drawn.begin(), drawn.end());
        return names;
    }

    TextureNames textures;
    // Loaded by `LoadContent`, and held until the screen goes.
    TextureNames content;
    // Loaded as the screen is first drawn, and held until it goes; whether each was filled ahead.
    TextureNames drawn;
    // One entry for each name in `drawn`, in the same order; empty until the first draw.
    std::vector<bool> filledWhenDrawn;
    bool paintsWindow = false;

private:
    std::string name_;
    Calls& calls_;
    std::vector<tolvane::TextureUse> contentUses_;
    bool drawnOnce_ = false;
};

// Takes the delegator's role, and keeps each answer as (popup ID, result).
class SpyDelegator final : public tolvane::PopUpDelegator {
public:
    SpyDelegator() { tolvane::PopUpManager::GetInstance()->setDelegator(this); }

    void PopUpCallback(int popUpID, int result) override { answers.emplace_back(popUpID, result); }

    std::vector<std::pair<int, int>> answers;
};

}  // namespace test
