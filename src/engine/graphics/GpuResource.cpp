/*
 * Lists every living resource from construction to destruction, so that `RestoreAll` can reach
 * them, oldest first. A `Restore` must not create or destroy resources, which would alter the list
 * mid-loop.
 */
#include "engine/graphics/GpuResource.h"

#include <vector>

namespace engine {
namespace {

std::vector<GpuResource*>& LiveResources() {
    static auto* resources = new std::vector<GpuResource*>;
    return *resources;
}

}  // namespace

GpuResource::GpuResource() { LiveResources().push_back(this); }

GpuResource::~GpuResource() { std::erase(LiveResources(), this); }

void GpuResource::RestoreAll() {
    for (GpuResource* resource : LiveResources()) resource->Restore();
}

}  // namespace engine
