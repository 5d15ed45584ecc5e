/*
 * Clears the popup manager's plain pointer to a dying delegator, unless another has taken over.
 */
#include "framework/screen/PopUpDelegator.h"

#include "framework/screen/PopUpManager.h"

namespace tolvane {

PopUpDelegator::~PopUpDelegator() {
    PopUpManager* manager = PopUpManager::GetInstance();
    if (manager->getDelegator() == this) manager->setDelegator(nullptr);
}

}  // namespace tolvane
