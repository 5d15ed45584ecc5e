#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace veltrano {

// The contents of a machine's "SkinDefinition.json": its textures and the layout of its screen.
struct SkinDefinition {
    static constexpr char kFileName[] = "SkinDefinition.json";

    struct Element {
        std::string type;
        engine::Point centre;
        engine::Size box;
        bool isRect = false;  // A place without a picture.
        bool isAnimated = false;
        std::string packerId;
        std::string textureName;
        float rotation = 0;
        float alpha = 0;
        float scaleX = 0;
        float scaleY = 0;
    };

    // Logs the file's name when it gives nothing. The folder's path ends in a slash.
    static std::optional<SkinDefinition> Read(const std::string& folder);

    bool isHD = false;
    engine::Size canvas;  // In points.
    std::vector<std::string> usedTextures;
    std::vector<Element> elements;  // In drawing order.
};

}  // namespace veltrano
