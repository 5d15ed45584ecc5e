#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Ref.h"
#include "engine/graphics/DecodeAhead.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

// The textures of files that nobody uses any more, kept in GL while they fit, the least recently
// used first out, so that the next load of the same file takes its texture back instead of
// decoding the file again. It also keeps textures that are filled ahead of their first use.
//
// A kept texture is given back only while its file has the stamp that it had when it was read,
// so that a file written anew, such as a machine's skin downloaded again, is read anew. A texture
// whose pixels came from elsewhere has no file and is never kept.
//
// What is kept, and in which order, follows from the loads and the letting go alone, never from
// the workers' timing: a texture filled ahead counts from the moment it is asked for, as large as
// its file's header says. Main thread.
class TexturePool {
public:
    // Of texels. The sheets that popups, celebrations and minigames share, and which any screen
    // may open, come to some 45 MB and are kept whatever comes after them; the rest leaves room
    // for the last screen's own sheets, so that going back to it decodes nothing either. Resident
    // memory grows by as much.
    static constexpr size_t kMostBytes = size_t{64} << 20;

    // What the pool had of a file: its texture, or while it is being filled ahead, the ask that
    // keeps what `DecodeAhead` made until the caller has taken it.
    struct Kept {
        Ref<Texture2D> texture;
        DecodeAhead::Ask ask;
    };

    // A texture that nobody else holds; one without a file, or larger than the bound, is let go.
    static void Keep(Ref<Texture2D> texture);
    // Takes the file's texture out of the pool, when one is kept for the file as it is now.
    static Kept Take(const std::string& path);
    // Whether a texture is kept for the file as it is now.
    static bool Holds(const std::string& path);
    // Art that any screen may raise at any moment: the file is decoded and filled ahead, kept for
    // its first load, and kept again each time it is let go of, before anything else. Fills
    // nothing for a file whose texture is loaded or kept already, or whose header cannot be read.
    static void FillAhead(const std::string& path);

    // The GL context was lost, and every kept texture with it.
    static void Empty();

    static size_t Bytes();
    static size_t Count();
};

}  // namespace engine
