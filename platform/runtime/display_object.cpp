/*
 * Keeps the display tree and what is derived from it consistent: parent pointers, depth order,
 * ticking counts and the change counter on the root. Additions from another parent or from none
 * pass through insertChild() and removals through detach(), which update these in a fixed order
 * before code that may change the tree again is called. The stage is found by climbing to the
 * root, so timers and drags work only while the object is in a stage's tree.
 */
#include "platform/runtime/display_object.h"

#include "platform/runtime/stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// The views point at string literals, so they stay valid; a value matching no case gives "?".
std::string_view toString(Pointer event) {
    switch (event) {
    case Pointer::Down:
        return "down";
    case Pointer::Up:
        return "up";
    case Pointer::Click:
        return "click";
    case Pointer::Over:
        return "over";
    case Pointer::Out:
        return "out";
    case Pointer::Move:
        return "move";
    case Pointer::Leave:
        return "leave";
    }
    return "?";
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    // Children outlive their parent only when someone else holds them; they must not point back.
    for (const Ptr& c : children_) {
        c->parent_ = nullptr;
    }
}

// Climbs on every call instead of storing the stage, so moving a subtree leaves nothing to update.
// The cast gives nullptr when the root is not a stage.
Stage* DisplayObject::stage() const {
    const DisplayObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root));
}

// Only the root's counter grows. A detached subtree counts on its own root, so two readings
// compare only while the root is the same.
void DisplayObject::changed() {
    DisplayObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    ++root->changes_;
}

std::uint64_t DisplayObject::changeCount() const {
    const DisplayObject* root = this;
    while (root->parent_ != nullptr) {
        root = root->parent_;
    }
    return root->changes_;
}

Scheduler* DisplayObject::clock() const {
    Stage* s = stage();
    return s != nullptr ? &s->scheduler() : nullptr;
}

DisplayObject::Ptr DisplayObject::childNamed(std::string_view name) const {
    if (name.empty()) {
        return nullptr; // unnamed children are reached by index only
    }
    for (const Ptr& c : children_) {
        if (c->name_ == name) {
            return c;
        }
    }
    return nullptr;
}

DisplayObject::Ptr DisplayObject::child(std::string_view path) const {
    const DisplayObject* at = this;
    Ptr found;
    while (true) {
        // For "a.b" the first pass looks up "a" and leaves "b"; the second finds no dot and takes
        // the rest whole. An empty part, as in "a..b", matches nothing.
        const std::size_t dot = path.find('.');
        found = at->childNamed(path.substr(0, dot));
        if (found == nullptr || dot == std::string_view::npos) {
            return found;
        }
        path.remove_prefix(dot + 1);
        at = found.get();
    }
}

int DisplayObject::indexOf(const DisplayObject& object) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == &object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool DisplayObject::contains(const DisplayObject& object) const {
    // Climbs from the object instead of searching the subtree, so the cost is the depth.
    for (const DisplayObject* at = &object; at != nullptr; at = at->parent_) {
        if (at == this) {
            return true;
        }
    }
    return false;
}

bool DisplayObject::addChild(const Ptr& child) {
    return addChildAt(child, children_.size());
}

bool DisplayObject::addChildAt(const Ptr& child, std::size_t index) {
    return insertChild(child, index, true);
}

bool DisplayObject::insertChild(const Ptr& child, std::size_t index, bool showNow) {
    // The stage is always a root.
    if (child == nullptr || child->contains(*this) || dynamic_cast<Stage*>(child.get()) != nullptr) {
        return false;
    }
    const Ptr keep = child; // the old parent may hold the only reference
    if (child->parent_ == this) {
        return setChildIndex(child, index);
    }
    if (child->parent_ != nullptr) {
        // A move, not a removal: removed() is not called and the stage is not told to forget the
        // child, which keeps its timers.
        child->parent_->detach(*child, false);
    }
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    // The child brings its whole subtree's count: with two ticking objects in it, this object and
    // each ancestor gain 2.
    if (child->tickingBelow_ != 0) {
        countTicking(child->tickingBelow_);
    }
    changed();
    // Last, because show() may run frame actions that change the tree, and they must find the
    // links and counts complete. A child shown earlier is not shown again.
    if (showNow && shown_ && !child->shown_) {
        child->show();
    }
    return true;
}

bool DisplayObject::setChildIndex(const Ptr& child, std::size_t index) {
    const int from = child != nullptr ? indexOf(*child) : -1;
    if (from < 0) {
        return false;
    }
    // The caller's reference may be an element of children_ itself, which the erase below shifts
    // or destroys; the copy still names the right child.
    const Ptr keep = child;
    children_.erase(children_.begin() + from);
    // The index counts after the child is taken out: in [A, B, C], moving A to 1 gives [B, A, C].
    // An index of 3 is clamped to 2, the top.
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    if (static_cast<std::size_t>(from) != index) {
        changed();
    }
    return true;
}

void DisplayObject::detach(DisplayObject& child, bool leavingTree) {
    const int at = indexOf(child);
    if (at < 0) {
        return;
    }
    // Looked up before removed() runs, since that hook may change the tree.
    Stage* const onStage = leavingTree ? stage() : nullptr;
    const Ptr keep = children_[static_cast<std::size_t>(at)];
    changed();
    children_.erase(children_.begin() + at);
    // Must come before removed(), as must clearing parent_. A playing clip stops ticking in that
    // hook, which lowers counts up its parent chain; were it still linked, the ancestors would
    // lose the same object twice.
    if (child.tickingBelow_ != 0) {
        countTicking(-child.tickingBelow_);
    }
    child.parent_ = nullptr;
    if (!leavingTree) {
        return;
    }
    child.removed();
    if (onStage != nullptr) {
        onStage->forget(child);
    }
}

void DisplayObject::setTicking(bool on) {
    // Counts transitions only, so repeated calls with the same value do not skew the ancestors'
    // totals.
    if (ticking_ != on) {
        ticking_ = on;
        countTicking(on ? 1 : -1);
    }
}

void DisplayObject::countTicking(int n) {
    for (DisplayObject* at = this; at != nullptr; at = at->parent_) {
        at->tickingBelow_ += n;
    }
}

bool DisplayObject::removeChild(const Ptr& child) {
    if (child == nullptr || child->parent_ != this) {
        return false;
    }
    detach(*child, true);
    return true;
}

DisplayObject::Ptr DisplayObject::removeChildAt(std::size_t index) {
    Ptr c = childAt(index);
    if (c != nullptr) {
        detach(*c, true);
    }
    return c;
}

void DisplayObject::removeChildren() {
    // Takes the last child each time and reads the size afresh, so children added or removed by a
    // removal hook are accounted for.
    while (!children_.empty()) {
        removeChildAt(children_.size() - 1);
    }
}

void DisplayObject::removeFromParent() {
    if (parent_ != nullptr) {
        parent_->detach(*this, true);
    }
}

void DisplayObject::setAlpha(double alpha) {
    // Out-of-range values are clamped first, so setting 1.5 on an opaque object changes nothing
    // and marks no redraw.
    update(alpha_, std::clamp(alpha, 0.0, 1.0));
}

Transform DisplayObject::localTransform() const {
    const double radians = rotation_ * std::numbers::pi / 180.0;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    // Scale applies along the object's own axes, before the rotation. With scaleX 2, scaleY 1 and
    // 90 degrees, the first four values are about 0, 2, -1 and 0.
    return {scaleX_ * cosine, scaleX_ * sine, -scaleY_ * sine, scaleY_ * cosine, x_, y_};
}

Transform DisplayObject::globalTransform() const {
    Transform t = localTransform();
    for (const DisplayObject* at = parent_; at != nullptr; at = at->parent_) {
        // Works outward from the nearest parent, each ancestor multiplying from the left; the
        // root's own transform is included.
        t = at->localTransform() * t;
    }
    return t;
}

Rect DisplayObject::localBounds() const {
    // Starts from the object's own rectangle even when its size is zero. The mask is not
    // consulted, so children outside it count too.
    Rect r{0, 0, size_.width, size_.height};
    for (const Ptr& c : children_) {
        r = r.united(c->localTransform().apply(c->localBounds()));
    }
    return r;
}

Rect DisplayObject::bounds() const {
    return globalTransform().apply(localBounds());
}

double DisplayObject::width() const {
    // Computed afresh by walking the subtree on each call; nothing is cached.
    return localTransform().apply(localBounds()).width;
}

double DisplayObject::height() const {
    return localTransform().apply(localBounds()).height;
}

void DisplayObject::on(Pointer event, std::string key, Handler handler) {
    // To replace a handler, call off() for the pair first; a second on() alone is ignored.
    if (hasListener(event, key) || !handler) {
        return;
    }
    listeners_.push_back({event, std::move(key), std::make_shared<Handler>(std::move(handler))});
}

void DisplayObject::on(Pointer event, std::string key, std::function<void()> handler) {
    // Checked before wrapping, because the lambda below is never empty and the other overload
    // could not tell.
    if (!handler) {
        return;
    }
    on(event, std::move(key), Handler([h = std::move(handler)](PointerEvent&) { h(); }));
}

void DisplayObject::off(Pointer event, std::string_view key) {
    // A handler that notify() has already copied for the event in progress still runs once more.
    std::erase_if(listeners_, [&](const Listener& l) { return l.event == event && l.key == key; });
}

bool DisplayObject::hasListener(Pointer event, std::string_view key) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.event == event && l.key == key; });
}

bool DisplayObject::hasListeners(Pointer event) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [&](const Listener& l) { return l.event == event; });
}

void DisplayObject::notify(PointerEvent& event) {
    // Listeners armed when the event arrives are the ones that hear it; one removed meanwhile
    // stays alive through the copy.
    std::vector<std::shared_ptr<Handler>> armed;
    for (const Listener& l : listeners_) {
        if (l.event == event.type) {
            armed.push_back(l.handler);
        }
    }
    // The handlers share one event object, so what one writes into it the later ones see.
    event.currentTarget = this;
    for (const auto& handler : armed) {
        (*handler)(event);
    }
}

void DisplayObject::startDrag() {
    if (Stage* s = stage()) {
        s->beginDrag(*this);
    }
}

void DisplayObject::stopDrag() {
    if (Stage* s = stage()) {
        s->endDrag(*this);
    }
}

TimerId DisplayObject::after(Millis delay, Scheduler::Task task) {
    Scheduler* s = clock();
    // Passing this as the owner ties the timer to the object; 0 means that no timer was made.
    return s != nullptr ? s->after(delay, std::move(task), this) : 0;
}

TimerId DisplayObject::every(Millis period, Scheduler::Task task) {
    Scheduler* s = clock();
    return s != nullptr ? s->every(period, std::move(task), this) : 0;
}

void DisplayObject::cancelTimer(TimerId id) {
    if (Scheduler* s = clock()) {
        s->cancel(id);
    }
}

void DisplayObject::show() {
    // Set before the children are shown, so that a child added to this object by one of their
    // actions is shown on insertion.
    shown_ = true;
    showChildren();
}

void DisplayObject::showChildren() {
    // A child's first frame action may add or remove siblings: walk a copy, skip the departed.
    const std::vector<Ptr> snapshot = children_;
    for (const Ptr& c : snapshot) {
        // The second test skips a child already shown meanwhile, for example by a sibling's action
        // sending it to a frame. The snapshot's pointers keep departed children alive until the
        // loop ends.
        if (c->parent_ == this && !c->shown_) {
            c->show();
        }
    }
}

} // namespace platform
