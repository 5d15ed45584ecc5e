#pragma once

#include <string>
#include <vector>

#include "framework/display/TVEBasicObject.h"

namespace slots {

// Confetti or coins that rain over the whole screen, each piece turning as it falls.
class FallingField {
public:
    struct Kind {
        std::string animation;
        float fall = 0;       // Points a frame.
        bool isCoin = false;  // Coins vary in size, confetti in colour.
    };

    static Kind Confetti() { return {"common/winAnim/confettiAnim", 4}; }
    static Kind Coins(float fall, std::string animation = "common/winAnim/coinAnim") {
        return {std::move(animation), fall, true};
    }

    // The pieces start spread over `spread` screen heights, from where they would leave the field
    // upward. Their sheet must be loaded.
    FallingField(Kind kind, size_t count, float spread = 1.6f);

    // Returns whether any piece fell. One that has left the field starts again from the top, unless
    // the rain is to die away.
    bool Update(bool respawn = true);
    void Respawn(size_t index);

    // Draws only the first pieces.
    void Draw(size_t count);
    void Draw() { Draw(pieces_.size()); }
    void DrawLastToFirst();

    const tolvane::TVEBasicObject& Piece(size_t index) const { return pieces_[index]; }

private:
    struct FallingPiece : tolvane::TVEBasicObject {
        float spin = 0;  // Degrees a frame.
    };

    Kind kind_;
    std::vector<FallingPiece> pieces_;
};

}  // namespace slots
