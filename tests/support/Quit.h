#pragma once

#include "host/Host.h"

namespace test {

// Closes the game as its window does, by ending a host, while the test's server is still there to
// be asked. No frame may follow.
inline void Quit(desktop::JavaShell& shell) { const desktop::Host closing(shell, 960, 640); }

}  // namespace test
