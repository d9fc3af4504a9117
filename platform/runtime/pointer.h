// Pointer events of the display tree. The stage finds the target (the innermost visible object that
// takes pointer input under the point) and the event bubbles from it up to the stage.
#pragma once

#include "platform/runtime/geometry.h"

#include <memory>
#include <string_view>

namespace platform {

class DisplayObject;

enum class Pointer {
    Down,  // pressed over the target
    Up,    // released over the target
    Click, // released over the object that the press went to
    Over,  // the pointer came over the target
    Out,   // the pointer left the target
    Move,  // moved over the target
    Leave, // the pointer left the stage: sent to every object listening for it, without bubbling
};

std::string_view toString(Pointer event);

struct PointerEvent {
    Pointer type = Pointer::Down;
    // The object the event is about, and the one whose listener runs now (an ancestor while
    // bubbling). Both stay alive for the whole dispatch, even if removed meanwhile.
    std::shared_ptr<DisplayObject> target;
    DisplayObject* currentTarget = nullptr;
    // Where the pointer is, in stage coordinates.
    Point stagePoint;

    // Listeners of later objects on the bubbling path are not called.
    void stopPropagation() { stopped = true; }
    bool stopped = false;
};

} // namespace platform
