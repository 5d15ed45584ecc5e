#pragma once

#include "engine/core/Object.h"

namespace tolvane {

// A modal popup. It is loaded when it reaches the front of the popup queue, and unloaded, if it
// was loaded, when it is removed. Touches arrive in design points.
class IPopUp : public engine::Object {
public:
    // The result of a touch that released no button.
    static constexpr int kNoButton = -1;

    virtual void LoadContent() = 0;
    virtual void UnloadContent() = 0;
    virtual void Update() = 0;
    virtual void Draw() = 0;
    virtual void HandleTouchAt(int x, int y) = 0;
    virtual void HandleMoveAt(int x, int y) = 0;
    // Returns the button that was released.
    virtual int HandleEndAt(int x, int y) = 0;
    virtual int GetPopUpID() = 0;
    virtual void HandleShaderReset() {}

    // A popup that brings the player something (coins, or the news of a reward) is owed to them:
    // the queue never throws it away unseen.
    virtual bool IsOwed() const { return false; }
    // Hands over what an owed popup brings, when it has to go without being answered.
    virtual void Settle() {}
};

}  // namespace tolvane
