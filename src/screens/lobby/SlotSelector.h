#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/String.h"
#include "framework/services/Observations.h"
#include "screens/lobby/MachineIcon.h"

namespace slots {

// The lobby's carousel of machines. The icons stand still in a row; it is the camera that follows
// the finger and then settles on one of them.
class SlotSelector : public engine::Object {
public:
    // From one icon to the next, in points.
    static constexpr int kSpacing = 130;

    // Of the catalogue's first `count` machines.
    explicit SlotSelector(int count);

    void LoadContent();
    void UnloadContent() { observations_.Clear(); }
    void Update();
    void Draw();
    void HandleTouchAtX(int x, int y);
    void HandleTouchMoveAtX(int x, int y);
    void HandleTouchEndAtX(int x, int y);

    static float ScreenToWorldX(float x);

private:
    struct Grip {
        int x = 0;
        int cameraX = 0;
    };

    int LastIndex() const { return static_cast<int>(icons_.size()) - 1; }
    std::optional<int> CentredIndex() const;
    void SelectAt(int x, int y);
    void SelectNeighbour(int centred, int direction);
    void Select(int index);
    void Step(int direction);
    void EaseCamera() const;
    void Choose(MachineIcon& icon);

    void CallBackFromButton(engine::Object* name) { OnDownloadComplete(engine::TextOf(name)); }
    void OnDownloadComplete(const std::string& name) { LoadGameScreen(name); }
    static void LoadGameScreen(const std::string& name);

    std::vector<engine::Ref<MachineIcon>> icons_;
    int targetCameraX_ = 0;
    std::optional<Grip> grip_;         // Where the finger came down, while it is down.
    MachineIcon* selected_ = nullptr;  // By that finger.
    tolvane::Observations observations_;
};

}  // namespace slots
