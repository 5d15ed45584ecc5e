#pragma once

namespace tolvane {

// The screen or machine that hears how popups are answered. It gives the role up when it dies.
class PopUpDelegator {
public:
    // Called for every touch that ends on a popup, also one that released no button.
    virtual void PopUpCallback(int popUpID, int result) = 0;

protected:
    ~PopUpDelegator();
};

}  // namespace tolvane
