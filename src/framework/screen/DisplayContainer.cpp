/*
 * Keeps children in a vector whose order is the drawing order. Removing and moving both start by
 * finding the object's index by pointer, and do nothing if it is absent.
 */
#include "framework/screen/DisplayContainer.h"

#include <algorithm>

#include "engine/core/Array.h"
#include "framework/display/TVEBasicObject.h"

namespace tolvane {

DisplayContainer::DisplayContainer() = default;

// Defined here, where `TVEBasicObject` is complete, because destroying the references may delete
// children.
DisplayContainer::~DisplayContainer() = default;

void DisplayContainer::addDisplayChild(engine::Ref<TVEBasicObject> object) {
    children_.push_back(std::move(object));
}

void DisplayContainer::removeDisplayChild(const TVEBasicObject* object) {
    const unsigned index = getIndexOfDisplayChild(object);
    // Removes the first match only, so an object added twice stays listed once.
    if (index != engine::Array::kNotFound) children_.erase(children_.begin() + index);
}

void DisplayContainer::removeAllDisplayChildren() { children_.clear(); }

void DisplayContainer::setIndex(unsigned index, const TVEBasicObject* object) {
    const unsigned from = getIndexOfDisplayChild(object);
    if (from == engine::Array::kNotFound) return;

    engine::Ref<TVEBasicObject> child = std::move(children_[from]);
    children_.erase(children_.begin() + from);
    // The index counts places after the child is taken out: in A, B, C, moving A to 1 gives B, A,
    // C, and anything from 2 up puts it last.
    const size_t to = std::min<size_t>(index, children_.size());
    children_.insert(children_.begin() + to, std::move(child));
}

void DisplayContainer::setToTop(const TVEBasicObject* object) {
    setIndex(static_cast<unsigned>(children_.size()), object);
}

unsigned DisplayContainer::getIndexOfDisplayChild(const TVEBasicObject* object) const {
    const auto child = std::ranges::find(children_, object, &engine::Ref<TVEBasicObject>::get);
    if (child == children_.end()) return engine::Array::kNotFound;
    return static_cast<unsigned>(child - children_.begin());
}

void DisplayContainer::Draw() {
    // A child must not add or remove children of this container while it draws, as that would
    // invalidate the loop's iterators.
    for (const auto& child : children_) child->Draw();
}

}  // namespace tolvane
