/*
 * Turns a skin file into plain values that no longer depend on the parsed JSON. Numbers all pass
 * through one filter, so later arithmetic on places and sizes works with finite, bounded values.
 * Only a file that cannot be read or parsed gives nothing; missing lists just leave their vectors
 * empty.
 */
#include "slotengine/skins/SkinDefinition.h"

#include <algorithm>
#include <cmath>

#include "engine/system/Log.h"
#include "slotengine/skins/MachineFile.h"

namespace veltrano {
namespace {

// Far beyond any screen. Places end up in integers and in the length of a spin.
constexpr float kLargestNumber = 4096;

// NaN has to go first, as `clamp` would let it through. The limit is applied while the value is
// still a double, so 1e300 becomes 4096 before it is narrowed to float. Negative values are kept,
// down to -4096, even for sizes.
float Number(const engine::Dictionary& record, const char* key) {
    const double value = record.Value(key).AsDouble();
    if (std::isnan(value)) return 0;
    return static_cast<float>(std::clamp<double>(value, -kLargestNumber, kLargestNumber));
}

// The initialisers must follow the order in which `Element` declares its members.
SkinDefinition::Element ReadElement(const engine::Dictionary& entry) {
    return {.type = entry.Value("type").text(),
            .centre = {Number(entry, "x"), Number(entry, "y")},
            .box = {Number(entry, "width"), Number(entry, "height")},
            .isRect = entry.Value("isRect").AsBool(),
            .isAnimated = entry.Value("isAnimated").AsBool(),
            .packerId = entry.Value("packerId").text(),
            .textureName = entry.Value("textureName").text(),
            .rotation = Number(entry, "rotation"),
            .alpha = Number(entry, "alpha"),
            .scaleX = Number(entry, "scaleX"),
            .scaleY = Number(entry, "scaleY")};
}

}  // namespace

std::optional<SkinDefinition> SkinDefinition::Read(const std::string& folder) {
    const std::string path = folder + kFileName;
    engine::Log("%s", path.c_str());
    const auto file = ReadMachineFile(path);
    if (!file) return std::nullopt;

    SkinDefinition skin;
    skin.isHD = file->Value("isHD").AsBool();
    // Only the canvas is halved; element places are taken as written. A CanvasX of 2048 gives
    // 1024, and as the limit comes before the halving, no canvas side exceeds 2048.
    skin.canvas = {Number(*file, "CanvasX") / 2, Number(*file, "CanvasY") / 2};
    skin.usedTextures = TextsIn(file->Get<engine::Array>("UsedTextures"));
    for (const auto* entry : RecordsIn(file->Get<engine::Array>("DisplayElements"))) {
        skin.elements.push_back(ReadElement(*entry));
    }
    return skin;
}

}  // namespace veltrano
