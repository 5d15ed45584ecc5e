#pragma once

// The calls into the shell's activity.
namespace bridge {

void QuitGameJni();

}  // namespace bridge
