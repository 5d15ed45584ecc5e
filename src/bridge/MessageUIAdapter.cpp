/*
 * Passes each call straight to the shell and keeps no state, so messaging support is asked anew
 * each time.
 */
#include "bridge/MessageUIAdapter.h"

#include "bridge/MiscManagerJni.h"

namespace tolvane {

bool MessageUIAdapter::IsMessagingSupported() const { return bridge::IsMessagingSupportedJni(); }

void MessageUIAdapter::ShowEmailUI() const { bridge::ShowEmailUIJni(); }

void MessageUIAdapter::ShowMessageUI() const { bridge::ShowMessageUIJni(); }

}  // namespace tolvane
