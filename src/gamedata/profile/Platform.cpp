/*
 * Looks up the device's reported name in a fixed table, by exact match. A name without a row
 * yields a default Platform, whose null `recordKey` callers must test before using it.
 */
#include "gamedata/profile/Platform.h"

#include "bridge/MiscAdapter.h"

namespace slots {
namespace {

constexpr Platform kPlatforms[] = {
    {"iphone", "iOS", "", true},
    {"android", "android", "Virod Of Brimhaul Android"},
    {"amazon", "amazon", "Virod Of Brimhaul Amazon"},
    {"samsung", "samsung", "Virod Of Brimhaul Samsung"},
};

}  // namespace

Platform CurrentPlatform() {
    for (const Platform& platform : kPlatforms) {
        if (platform.name == tolvane::Misc().GetPlatform()) return platform;
    }
    return {};
}

}  // namespace slots
