#include "engine/core/AutoreleasePool.h"

#include <vector>

namespace engine {
namespace {

std::vector<Ref<Object>>& Pool() {
    static auto* pool = new std::vector<Ref<Object>>;
    return *pool;
}

}  // namespace

void AutoreleasePool::Add(Ref<Object> object) { Pool().push_back(std::move(object)); }

void AutoreleasePool::Drain() {
    // A destructor may add to the pool, so it is emptied before anything is released.
    while (!Pool().empty()) std::exchange(Pool(), {}).clear();
}

}  // namespace engine
