/*
 * Picks the data folder from the environment, following the XDG convention.
 */
#include "server/UserDataFolder.h"

#include <cstdlib>

namespace desktop {
namespace {

std::filesystem::path PathInEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable becomes an empty path, which is not absolute and so selects the folder
    // below HOME.
    return value ? value : "";
}

}  // namespace

std::filesystem::path UserDataFolder() {
    const std::filesystem::path dataHome = PathInEnvironment("XDG_DATA_HOME");
    return (dataHome.is_absolute() ? dataHome : PathInEnvironment("HOME") / ".local/share") /
           "virod";
}

}  // namespace desktop
