#include "generate/BaseClass.h"

#include <unordered_set>

namespace generate {
namespace {

std::unordered_set<const Object*>& liveObjects() {
    static std::unordered_set<const Object*> objects;
    return objects;
}

}  // namespace

Object::~Object() {
    liveObjects().erase(this);
}

void Object::noteLive(const Object& object) {
    liveObjects().insert(&object);
}

bool Object::isLive() const {
    return liveObjects().contains(this);
}

void Object::RemoveSelf() {
    // Forgotten first, so that a destroy step that removes the object again does nothing.
    if (!liveObjects().erase(this)) return;
    for (const Class* step = m_class; step; step = step->super)
        if (step->destroy) step->destroy(*this);
}

}  // namespace generate
