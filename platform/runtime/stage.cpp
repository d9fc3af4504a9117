/*
 * Finds which object a pointer position falls on, sends pointer events from that object up through
 * its parents, and ticks the playing clips once per frame. Pointer calls first store the position;
 * moves and releases then shift the dragged object, and after that comes the hit test, the hover
 * change and the event itself. Handlers may change the tree at such moments, so the code works on
 * lists gathered beforehand and checks that an object is still on this stage before going on.
 * Hover, press and drag are held weakly and do not keep an object alive.
 */
#include "platform/runtime/stage.h"

namespace platform {

namespace {

// The stage may live on the stack: events then point at it through a non-owning pointer.
DisplayObject::Ptr holdOf(DisplayObject& object) {
    // The lock is empty when no shared_ptr owns the object. The aliasing constructor then gives a
    // non-null pointer without ownership, which must not be used after the object is gone.
    DisplayObject::Ptr held = object.weak_from_this().lock();
    return held != nullptr ? held : DisplayObject::Ptr(DisplayObject::Ptr(), &object);
}

// Whether the point (own coordinates of object) falls on the object or a visible descendant.
bool covers(const DisplayObject& object, Point local) {
    // A mask cuts off the whole branch: a point outside it misses the children too.
    if (object.mask() && !object.mask()->contains(local)) {
        return false;
    }
    if (Rect{0, 0, object.size().width, object.size().height}.contains(local)) {
        return true;
    }
    // Children may reach outside the object's own rectangle, so a miss there does not settle it.
    // The inverted transform takes the point from this object's coordinates into the child's.
    for (const auto& c : object.children()) {
        if (c->visible() && covers(*c, c->localTransform().inverted().apply(local))) {
            return true;
        }
    }
    return false;
}

} // namespace

// The objects that tick, in depth order, walking only the branches that hold one.
void Stage::collectTicking(const DisplayObject& object, std::vector<Ptr>& out) {
    for (const auto& c : object.children()) {
        // A zero skips the child itself as well as its branch, so tickingBelow_ has to count the
        // object's own ticking too.
        if (c->tickingBelow_ == 0) {
            continue;
        }
        if (c->ticking_) {
            out.push_back(c);
        }
        collectTicking(*c, out);
    }
}

Stage::Stage(Scheduler& scheduler) : scheduler_(scheduler), tweens_(scheduler) {
    setName("stage");
    setClassName("Stage");
    setSize({kWidth, kHeight});
    setShown();
    frameListener_ = scheduler_.onFrame([this] { tick(); }, this);
}

Stage::~Stage() {
    // The cancelling is done here in the body because forget needs tweens_ and drag_; the base
    // class part, with the children, is destroyed only after those members.
    scheduler_.cancel(frameListener_);
    // Children go with the stage; their steps must not outlive it.
    for (const auto& c : children()) {
        forget(*c);
    }
}

void Stage::tick() {
    // Frame actions may add or remove children, so the tree is not walked while they run. The
    // shared pointers keep a removed clip alive until the loop ends.
    std::vector<Ptr> ticking;
    collectTicking(*this, ticking);
    for (const auto& object : ticking) {
        // An earlier clip's frame action may have removed or stopped this one.
        if (object->ticking_ && object->stage() == this) {
            object->frameTick();
        }
    }
}

DisplayObject::Ptr Stage::hitIn(const Ptr& object, Point stagePoint) {
    if (!object->visible()) {
        return nullptr;
    }
    const Point local = object->globalToLocal(stagePoint);
    if (object->mask() && !object->mask()->contains(local)) {
        return nullptr;
    }
    // With mouseChildren off the object answers for its whole visible branch: a press on a child's
    // area returns the object, not the child.
    if (!object->mouseChildren()) {
        return object->mouseEnabled() && covers(*object, local) ? object : nullptr;
    }
    const auto& kids = object->children();
    // The last child is the front one, so it is tried first; a hit in a child also wins over the
    // parent's own rectangle.
    for (std::size_t i = kids.size(); i-- > 0;) {
        if (Ptr hit = hitIn(kids[i], stagePoint)) {
            return hit;
        }
    }
    if (object->mouseEnabled() && Rect{0, 0, object->size().width, object->size().height}.contains(local)) {
        return object;
    }
    return nullptr;
}

DisplayObject::Ptr Stage::hitTarget(Point stagePoint) {
    const Ptr self = holdOf(*this);
    Ptr hit = hitIn(self, stagePoint);
    return hit != nullptr ? hit : self;
}

void Stage::dispatch(Pointer type, const Ptr& target) {
    if (target == nullptr) {
        return;
    }
    // The path is fixed when the event starts; removing objects meanwhile does not change it.
    std::vector<Ptr> path;
    for (DisplayObject* at = target.get(); at != nullptr; at = at->parent()) {
        path.push_back(holdOf(*at));
    }
    PointerEvent event{type, target, nullptr, pointer_};
    for (const Ptr& node : path) {
        node->notify(event);
        // The climb towards the root ends here, so ancestors do not hear a stopped event.
        if (event.stopped) {
            break;
        }
    }
}

void Stage::hoverTo(const Ptr& target) {
    const Ptr old = hovered_.lock();
    if (old == target) {
        return;
    }
    // Stored before the events go out, so a handler that asks about the hover or moves it again
    // starts from the new target.
    hovered_ = target;
    if (old != nullptr && old->stage() == this) {
        dispatch(Pointer::Out, old);
    }
    // The Out handler may have removed the new target; it then gets no Over.
    if (target != nullptr && target->stage() == this) {
        dispatch(Pointer::Over, target);
    }
}

void Stage::pointerDown(double x, double y) {
    pointer_ = {x, y};
    const Ptr target = hitTarget(pointer_);
    hoverTo(target);
    pressed_ = target;
    dispatch(Pointer::Down, target);
}

void Stage::pointerMove(double x, double y) {
    pointer_ = {x, y};
    // The drag comes before the hit test, so the test sees the dragged object at its new place.
    dragTo(pointer_);
    const Ptr target = hitTarget(pointer_);
    hoverTo(target);
    dispatch(Pointer::Move, target);
}

void Stage::pointerUp(double x, double y) {
    pointer_ = {x, y};
    dragTo(pointer_);
    const Ptr target = hitTarget(pointer_);
    hoverTo(target);
    const Ptr pressed = pressed_.lock();
    // The press is over before Up is sent; the local copy alone decides about the click.
    pressed_.reset();
    dispatch(Pointer::Up, target);
    // A handler of the release may have taken the object away: then it is not clicked.
    if (pressed != nullptr && pressed == target && target->stage() == this) {
        dispatch(Pointer::Click, target);
    }
}

void Stage::pointerLeave() {
    hoverTo(nullptr);
    pressed_.reset();
    std::vector<Ptr> listening;
    // Children are pushed last to first, so they are popped in order, each parent before its
    // children. Listeners are only gathered here and called afterwards, since a handler may change
    // the tree.
    std::vector<DisplayObject*> stack{this};
    while (!stack.empty()) {
        DisplayObject* at = stack.back();
        stack.pop_back();
        if (at->hasListeners(Pointer::Leave)) {
            listening.push_back(holdOf(*at));
        }
        const auto& kids = at->children();
        for (std::size_t i = kids.size(); i-- > 0;) {
            stack.push_back(kids[i].get());
        }
    }
    for (const Ptr& object : listening) {
        if (object->stage() != this) {
            continue;
        }
        // Each listener gets an event of its own, without a climb through parents, so stopping one
        // does not keep it from the others.
        PointerEvent event{Pointer::Leave, object, nullptr, pointer_};
        object->notify(event);
    }
}

bool Stage::handCursorShown() const {
    for (DisplayObject* at = hovered_.lock().get(); at != nullptr; at = at->parent()) {
        if (at->handCursor()) {
            return true;
        }
    }
    return false;
}

void Stage::beginDrag(DisplayObject& object) {
    const Ptr held = object.weak_from_this().lock();
    // A drag needs an object owned by a shared_ptr, as drag_ is weak, and a parent whose space the
    // position is measured in.
    if (held == nullptr || object.parent() == nullptr) {
        return;
    }
    drag_ = held;
    const Point inParent = object.parent()->globalToLocal(pointer_);
    // With the object at x 100 and the pointer at 130 in the parent's space, the offset is -30;
    // moving the pointer to 150 then puts the object at 120, so it does not jump to the pointer.
    dragOffset_ = {object.x() - inParent.x, object.y() - inParent.y};
}

void Stage::endDrag(DisplayObject& object) {
    // Ending the drag of some other object leaves the current one running.
    if (drag_.lock().get() == &object) {
        drag_.reset();
    }
}

void Stage::dragTo(Point stagePoint) {
    const Ptr object = drag_.lock();
    if (object == nullptr || object->parent() == nullptr) {
        return;
    }
    const Point inParent = object->parent()->globalToLocal(stagePoint);
    object->setPosition(inParent.x + dragOffset_.x, inParent.y + dragOffset_.y);
}

void Stage::forget(DisplayObject& object) {
    scheduler_.cancelOwnedBy(&object);
    tweens_.cancelFor(object);
    if (drag_.lock().get() == &object) {
        drag_.reset();
    }
    for (const auto& c : object.children()) {
        forget(*c);
    }
}

} // namespace platform
