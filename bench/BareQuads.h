#pragma once

namespace bench {

// The least that drawing takes: one program, one texture, and one blended, textured quad a call,
// in the current GL context and with none of the game's code.
class BareQuads {
public:
    BareQuads();

    // One quad covers the window, as a backdrop does; the others are the size of a reel's symbol.
    void DrawFrame(int quads) const;
};

}  // namespace bench
