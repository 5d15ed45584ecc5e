#include "bridge/ActivityJni.h"

#include "engine/shell/ShellClass.h"

namespace bridge {

// `VodurArudiruz` is the shell's activity class.
void QuitGameJni() { engine::ShellClass("com/dudezizidare/Virod/VodurArudiruz").Call("QuitGame"); }

}  // namespace bridge
