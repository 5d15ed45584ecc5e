#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "framework/display/TextureUse.h"

namespace slots {

// The sprite sheets that its owner draws from, with one use of each one's texture.
class Sheets {
public:
    Sheets(std::initializer_list<std::string> names = {}) {
        for (const std::string& name : names) Add(name);
    }

    void Add(const std::string& name) { uses_.push_back(tolvane::TextureUse::WithSheet(name)); }
    // A sheet whose texture is a JPEG.
    void AddBackdrop(const std::string& name) {
        uses_.push_back(tolvane::TextureUse::WithSheet(name, false, "jpg"));
    }

private:
    std::vector<tolvane::TextureUse> uses_;
};

}  // namespace slots
