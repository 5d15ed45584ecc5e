/*
 * Builds the bet lines by pairing two parallel lists of the file, cells and colours, by position.
 * Both lists end at their first entry that is not a list, so a bad colour turns its line and the
 * later ones white, while a bad line drops itself and those after it.
 */
#include "slotengine/skins/PaytableDefinition.h"

#include "slotengine/skins/MachineFile.h"

namespace veltrano {
namespace {

// Colour components count in steps of 256, so 128 becomes 0.5 and 255 just under 1. The fourth
// component is not divided and is taken as written.
constexpr float kColorSteps = 256;

engine::Color ReadColor(const engine::Array& components) {
    const auto component = [&](unsigned index) {
        return static_cast<float>(engine::ToDouble(engine::TextOf(components.At(index))));
    };
    return {component(0) / kColorSteps, component(1) / kColorSteps, component(2) / kColorSteps,
            component(3)};
}

}  // namespace

PaytableDefinition PaytableDefinition::Read(const std::string& folder) {
    PaytableDefinition definition;
    const auto file = ReadMachineFile(folder + kFileName);
    if (!file) return definition;

    // These pointers reach into `file`, which has to stay alive until the loop is done.
    const auto colors = ListsIn(file->Get<engine::Array>("LineColors"));
    for (const auto* cells : ListsIn(file->Get<engine::Array>("Lines"))) {
        const size_t index = definition.lines.size();
        definition.lines.push_back(
            {NumbersIn(cells), index < colors.size() ? ReadColor(*colors[index]) : engine::kWhite});
    }
    return definition;
}

}  // namespace veltrano
