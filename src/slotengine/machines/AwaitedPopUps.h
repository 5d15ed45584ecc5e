#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "framework/screen/IPopUp.h"

namespace veltrano {

// The popups whose answers a machine waits for. One that a full queue refuses, or that something
// else takes away unanswered, is raised again, so the machine never waits for nothing.
class AwaitedPopUps {
public:
    using Factory = std::function<engine::Ref<tolvane::IPopUp>()>;

    void Raise(int popUpID, Factory make);
    void RaiseMissing() const;
    void Answered(int popUpID);
    void Forget() { awaited_.clear(); }

    bool IsEmpty() const { return awaited_.empty(); }

private:
    struct Awaited {
        int popUpID;
        Factory make;
    };

    std::vector<Awaited> awaited_;
};

}  // namespace veltrano
