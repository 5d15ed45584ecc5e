#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace veltrano {

// The contents of a machine's "PaytableDefinition.json": the shape and colour of each bet line.
struct PaytableDefinition {
    static constexpr char kFileName[] = "PaytableDefinition.json";

    struct Line {
        std::vector<int> cells;  // Row * 5 + reel. They are not checked against any grid.
        engine::Color color;     // White when the file has too few colours.
    };

    // An unusable file, which is logged, has no lines. The folder's path ends in a slash.
    static PaytableDefinition Read(const std::string& folder);

    std::vector<Line> lines;
};

}  // namespace veltrano
