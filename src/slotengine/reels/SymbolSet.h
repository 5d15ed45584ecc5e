#pragma once

#include <map>
#include <string>

#include "slotengine/reels/Reel.h"
#include "slotengine/reels/SlotSymbol.h"

namespace veltrano {

// A machine's symbol pictures by key: "9", or "12_a" for the second piece of a tall symbol. Each
// picture exists once and is drawn wherever its key shows.
class SymbolSet {
public:
    void Load(const std::string& folder, const SymbolDefinition& definition);
    void Clear() { symbols_.clear(); }

    // A piece without a picture of its own has the key of its symbol.
    std::string KeyOf(Reel::Face face) const;
    bool IsTall(int symbol) const;
    // Null when the machine has no such picture.
    SlotSymbol* Find(Reel::Face face) const;
    // False when the machine has no such picture.
    bool Draw(Reel::Face face, engine::Point centre, float scale = 1) const;

private:
    std::map<std::string, engine::Ref<SlotSymbol>> symbols_;
};

}  // namespace veltrano
