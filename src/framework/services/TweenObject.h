#pragma once

#include <string_view>

#include "engine/core/Ref.h"

namespace tolvane {

// An easing curve.
class TweenObject : public engine::Object {
public:
    // The value at `time` of a run from `begin` to `begin + change` that takes `duration`.
    virtual double CalculatePositionWith(double time, double begin, double change,
                                         double duration) const = 0;
};

// The curve of one of the names in EasingNames.h; null for any other name.
engine::Ref<TweenObject> MakeEasing(std::string_view name);

}  // namespace tolvane
