/*
 * Collects the distinct places seen in play, one look per frame. Since the sets only grow and
 * ignore repeats, their total size rises exactly when something new appears, which lets a caller
 * tell new sights from mere repetition.
 */
#include "drive/random/Tour.h"

#include <sstream>

#include "drive/random/Sight.h"
#include "host/DrivenGame.h"
#include "minigames/pick/MiniGameProgress.h"
#include "minigames/pick/Minigame_LevelScreen.h"
#include "slotengine/machines/BRMGenericSlotMachine.h"

namespace drive {
namespace {

template <typename Set>
void List(std::ostream& out, const char* title, const Set& set) {
    out << set.size() << ' ' << title << " (";
    const char* separator = "";
    // The first item gets an empty separator and the later ones a space, as in "2 machines (a b)".
    for (const auto& each : set) out << std::exchange(separator, " ") << each;
    out << ')';
}

}  // namespace

void Tour::Watch() {
    if (!sight::Screens().empty()) screens_.insert(desktop::DrivenGame::ScreenName());
    if (sight::PopUps().IsShowing()) popUps_.insert(sight::PopUps().getCurrentPopUp());
    if (const auto* machine = sight::Machine()) machines_.insert(machine->getSlotMachienName());
    if (const auto* cave = tolvane::FindScreen<slots::Minigame_LevelScreen>()) {
        caves_.emplace(slots::MiniGameProgress::Chapter(), cave->level());
    }
}

size_t Tour::SightCount() const {
    return screens_.size() + popUps_.size() + machines_.size() + caves_.size();
}

std::string Tour::Summary() const {
    std::ostringstream out;
    // The caves count as sights but are not listed here.
    List(out, "machines", machines_);
    List(out << ", ", "screens", screens_);
    List(out << ", ", "popups", popUps_);
    return out.str();
}

}  // namespace drive
