// Presses on screen objects, as a player's finger would: in the middle of the object's bounds.
#pragma once

#include "platform/runtime/display_object.h"
#include "platform/runtime/stage.h"

namespace shell::run {

// True when the object and all its parents are visible on a stage.
inline bool onScreen(const platform::DisplayObject& object) {
    for (const platform::DisplayObject* o = &object; o != nullptr; o = o->parent()) {
        if (!o->visible()) {
            return false;
        }
    }
    return object.stage() != nullptr;
}

// Down and up over the object (a click), or down only; false when it is not on screen.
inline bool press(const platform::DisplayObject* object, bool release = true) {
    if (object == nullptr || !onScreen(*object)) {
        return false;
    }
    const platform::Rect b = object->bounds();
    const double x = b.x + b.width / 2;
    const double y = b.y + b.height / 2;
    platform::Stage& stage = *object->stage();
    stage.pointerDown(x, y);
    if (release) {
        stage.pointerUp(x, y);
    }
    return true;
}

template <class T> bool press(const std::shared_ptr<T>& object, bool release = true) {
    return press(object.get(), release);
}

} // namespace shell::run
