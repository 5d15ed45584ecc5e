/*
 * Counts references and live objects atomically; the release that brings the count to 0 deletes
 * the object.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {

std::atomic<int> liveObjects{0};

}  // namespace

Object::Object() { ++liveObjects; }

Object::~Object() { --liveObjects; }

int Object::LiveCount() { return liveObjects; }

void Object::release() const {
    if (--references_ == 0) delete this;
}

}  // namespace engine
