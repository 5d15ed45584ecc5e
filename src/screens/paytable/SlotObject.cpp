/*
 * Loads a symbol's frame by machine and number, so slot 3 is frame "3" in the machine's folder,
 * and keeps the resting height that offset tweens start from.
 */
#include "screens/paytable/SlotObject.h"

#include "gamedata/GameUtil.h"

namespace slots {

SlotObject::SlotObject(int slot, Point centre) : restY_(centre.y) {
    SetSlot(slot);
    SetCenter(centre);
}

void SlotObject::SetSlot(int slot) {
    slot_ = slot;
    LoadFrameWithName(GameUtil::GetInstance()->GetMachineID() + "/" + std::to_string(slot));
}

}  // namespace slots
