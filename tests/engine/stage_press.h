// A player's pointer on a level run against the stage: presses and drags at the centre of what they
// reach, as the stage hit-tests them. The engine tests' rigs and the benchmarks' fixture run share it.
#pragma once

#include "platform/runtime/display_object.h"
#include "platform/runtime/stage.h"

#include <memory>

namespace fixture {

inline platform::Point centreOf(const platform::DisplayObject& object) {
    const platform::Rect b = object.bounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

// Press and release on the centre of the object; false when it is missing or hidden.
inline bool pressCentre(platform::Stage& stage, const std::shared_ptr<platform::DisplayObject>& object) {
    if (!object || !object->visible()) {
        return false;
    }
    const platform::Point at = centreOf(*object);
    stage.pointerDown(at.x, at.y);
    stage.pointerUp(at.x, at.y);
    return true;
}

// Press on the centre of `from`, move to (x, y) and release there.
inline void dragCentreTo(platform::Stage& stage, const platform::DisplayObject& from, double x, double y) {
    const platform::Point at = centreOf(from);
    stage.pointerDown(at.x, at.y);
    stage.pointerMove(x, y);
    stage.pointerUp(x, y);
}

} // namespace fixture
