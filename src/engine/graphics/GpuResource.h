#pragma once

#include "engine/core/Object.h"

namespace engine {

// Something that lives in the GL context and can make itself anew when that context was lost.
class GpuResource : public Object {
public:
    GpuResource();
    ~GpuResource() override;

    static void RestoreAll();

private:
    // The old GL names died with their context. They are overwritten and never deleted: in the
    // new context the same numbers belong to others.
    virtual void Restore() = 0;
};

}  // namespace engine
