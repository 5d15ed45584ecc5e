#include "bridge/ActivityJni.h"

#include "engine/shell/ShellClass.h"

namespace bridge {

void QuitGameJni() { engine::ShellClass("com/dudezizidare/Virod/VodurArudiruz").Call("QuitGame"); }

}  // namespace bridge
