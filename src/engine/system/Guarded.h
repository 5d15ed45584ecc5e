#pragma once

#include <exception>

#include "engine/system/Log.h"

namespace engine {

// Runs work whose exceptions must go no further: one is logged and costs the rest of that work.
template <typename Work>
void Guarded(const char* what, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        LogFailure("Uncaught exception in %s: %s", what, error.what());
    }
}

}  // namespace engine
