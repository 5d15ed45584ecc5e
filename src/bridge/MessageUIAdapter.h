#pragma once

#include "engine/core/Object.h"

namespace tolvane {

// Opens the shell's e-mail and text-message composers. The shell words the invitation.
class MessageUIAdapter : public engine::Object {
public:
    bool IsEmailingSupported() const { return true; }
    bool IsMessagingSupported() const;
    void ShowEmailUI() const;
    void ShowMessageUI() const;
};

}  // namespace tolvane
