// The display tree: every object on screen is a DisplayObject held by std::shared_ptr, and a parent
// owns its children (in depth order, index 0 at the bottom). Any object can hold children; Clip adds a
// timeline, TextField text, Stage is the root that takes pointer input.
#pragma once

#include "platform/runtime/geometry.h"
#include "platform/runtime/pointer.h"
#include "platform/runtime/scheduler.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Stage;

// A colour as 0xRRGGBB.
using Colour = std::uint32_t;

// The placeholder look the renderer draws for an object until real art exists: its rectangle
// (0, 0, size) filled and outlined, with a caption in the middle.
struct Look {
    std::optional<Colour> fill;
    std::optional<Colour> outline;
    std::string caption;
    bool operator==(const Look&) const = default;
};

// How an object with a drawing shows its caption: as a small label by the drawing (its name, where a
// player wants words), as text over it at the caption's own size (a dial's digit, a note's code), or
// not at all (the drawing says it all; the caption stays the object's name for scripts and checks).
enum class CaptionAs { Label, Text, None };

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using Ptr = std::shared_ptr<DisplayObject>;

    DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject();

    // --- Identity -----------------------------------------------------------------------------
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    // The class the object was made from ("Clip", "TextField", or a registered clip class).
    const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }

    // --- Tree ---------------------------------------------------------------------------------
    DisplayObject* parent() const { return parent_; }
    // The stage this object is on, or nullptr when it is not in the stage's tree.
    Stage* stage() const;
    const std::vector<Ptr>& children() const { return children_; }
    std::size_t numChildren() const { return children_.size(); }
    Ptr childAt(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    // The first child of that instance name; a dotted path ("gameMc.mcContent.i3") walks down by
    // names. nullptr when missing or, for the typed form, of another type.
    Ptr child(std::string_view path) const;
    template <class T> std::shared_ptr<T> child(std::string_view path) const {
        return std::dynamic_pointer_cast<T>(child(path));
    }
    // Index of a direct child, or -1.
    int indexOf(const DisplayObject& object) const;
    // True for this object itself and every object below it.
    bool contains(const DisplayObject& object) const;

    // Adds on top. A child of another parent is moved here (keeping its timers and tweens); a child
    // of this parent moves to the top. Adding null, this object or one of its ancestors does nothing
    // and gives false.
    bool addChild(const Ptr& child);
    // Inserts at index (clamped to 0..numChildren).
    bool addChildAt(const Ptr& child, std::size_t index);
    // Removing takes the child out of the tree: a removed clip stops, and the timers and tweens owned
    // by the child and everything below it are cancelled. A child may remove itself (or be removed)
    // from inside its own handler or frame action: the dispatch holds it until it returns.
    bool removeChild(const Ptr& child);
    Ptr removeChildAt(std::size_t index);
    void removeChildren();
    void removeFromParent();
    bool setChildIndex(const Ptr& child, std::size_t index);
    // Draws the child over its siblings.
    void moveToTop(const Ptr& child) { setChildIndex(child, children_.size()); }

    // --- Transform and visibility -------------------------------------------------------------
    double x() const { return x_; }
    double y() const { return y_; }
    void setX(double x) { update(x_, x); }
    void setY(double y) { update(y_, y); }
    void setPosition(double x, double y) {
        update(x_, x);
        update(y_, y);
    }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setScaleX(double s) { update(scaleX_, s); }
    void setScaleY(double s) { update(scaleY_, s); }
    void setScale(double s) {
        update(scaleX_, s);
        update(scaleY_, s);
    }
    // Degrees, clockwise on screen.
    double rotation() const { return rotation_; }
    void setRotation(double degrees) { update(rotation_, degrees); }
    double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    bool visible() const { return visible_; }
    void setVisible(bool visible) { update(visible_, visible); }

    // Maps this object's own coordinates to its parent's.
    Transform localTransform() const;
    // Maps this object's own coordinates to stage coordinates (the root of its tree).
    Transform globalTransform() const;
    Point localToGlobal(Point local) const { return globalTransform().apply(local); }
    Point globalToLocal(Point global) const { return globalTransform().inverted().apply(global); }

    // --- Size, look and bounds ----------------------------------------------------------------
    // The object's own rectangle (0, 0, size), from its art; children add their own bounds.
    Size size() const { return size_; }
    void setSize(Size size) { update(size_, size); }
    const Look& look() const { return look_; }
    void setLook(Look look) { update(look_, std::move(look)); }
    // The caption the renderer shows now (a clip's frame may override its look's caption).
    virtual std::string caption() const { return look_.caption; }
    // The vector drawing (an SVG file) the renderer shows in the object's rectangle in place of its
    // placeholder fill and outline; empty for none. A clip's frame may override it.
    virtual const std::string& drawing() const { return drawing_; }
    void setDrawing(std::string file) { update(drawing_, std::move(file)); }
    CaptionAs captionAs() const { return captionAs_; }
    void setCaptionAs(CaptionAs as) { update(captionAs_, as); }
    // Own rectangle united with every child's bounds, hidden ones included, in own coordinates.
    Rect localBounds() const;
    // Bounds in stage coordinates.
    Rect bounds() const;
    // Extent of the bounds in the parent's coordinates (scale and rotation included).
    double width() const;
    double height() const;
    // Children outside this rectangle (own coordinates) are neither drawn nor hit by the pointer.
    const std::optional<Rect>& mask() const { return mask_; }
    void setMask(std::optional<Rect> mask) { update(mask_, mask); }
    // Bounding-box tests in stage coordinates; they work on hidden objects too.
    bool hitTestPoint(Point stagePoint) const { return bounds().contains(stagePoint); }
    bool hitTestObject(const DisplayObject& other) const { return bounds().intersects(other.bounds()); }
    // Hint highlight drawn around the object.
    bool glow() const { return glow_; }
    void setGlow(bool on) { update(glow_, on); }

    // --- Pointer input ------------------------------------------------------------------------
    // Whether this object itself can be the target of a press (its children are unaffected).
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool on) { mouseEnabled_ = on; }
    // Off: the children are never targets; a press on them goes to this object as a whole.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool on) { mouseChildren_ = on; }
    // The whole subtree takes no pointer input (off) or takes it again (on), in one step.
    void setPointerInput(bool on) { mouseEnabled_ = mouseChildren_ = on; }
    bool handCursor() const { return handCursor_; }
    void setHandCursor(bool on) { handCursor_ = on; }

    // Listeners are keyed by (event, key): the key names the handler, e.g. "zoomFun", since a
    // std::function has no identity. Adding a key that is already armed for that event does
    // nothing (the first handler stays); off() names the same pair.
    using Handler = std::function<void(PointerEvent&)>;
    void on(Pointer event, std::string key, Handler handler);
    void on(Pointer event, std::string key, std::function<void()> handler);
    void off(Pointer event, std::string_view key);
    bool hasListener(Pointer event, std::string_view key) const;
    // Calls this object's listeners for the event (used by the stage's dispatch).
    void notify(PointerEvent& event);
    bool hasListeners(Pointer event) const;

    // Follows the pointer from now on, keeping its offset to it, with no bounds; one object at a
    // time. Needs the object to be on the stage.
    void startDrag();
    void stopDrag();

    // --- Delayed steps --------------------------------------------------------------------------
    // Timers owned by this object on its stage's scheduler: cancelled when the object is removed.
    // Off the stage there is no clock to run them: they are dropped and 0 is returned.
    TimerId after(Millis delay, Scheduler::Task task);
    TimerId every(Millis period, Scheduler::Task task);
    void cancelTimer(TimerId id);

    // --- Changes --------------------------------------------------------------------------------
    // Grows whenever anything drawn changes anywhere in this object's tree (kept on the tree's
    // root): a front-end redraws only when it moved since the frame it last presented.
    std::uint64_t changeCount() const;
    // Marks the tree as changed; for state the renderer reads that subclasses keep.
    void changed();

    // --- Showing --------------------------------------------------------------------------------
    // True once the object has been shown: on being added to a shown parent, or by a clip's go-to.
    bool shown() const { return shown_; }

protected:
    // First display: a clip runs its frame action here, then its children are shown in depth order.
    virtual void show();
    void showChildren();
    void setShown() { shown_ = true; }
    // Shows an object of this subtree that was inserted without showing.
    static void showNow(DisplayObject& object) {
        if (!object.shown_) {
            object.show();
        }
    }
    // addChildAt without showing the child yet (a clip shows new timeline children after its action).
    bool insertChild(const Ptr& child, std::size_t index, bool showNow);
    // Called on the object that is taken out of its parent, before its subtree's steps are cancelled.
    virtual void removed() {}
    // Whether the stage steps this object on each frame (a playing clip of more than one frame): a
    // subclass says so whenever it changes. Each object keeps how many such objects its subtree
    // holds, so that the stage's frame visits only the branches that have one.
    void setTicking(bool on);
    // The stage's step on each frame of an object that ticks.
    virtual void frameTick() {}
    // The scheduler of the stage, or nullptr off stage.
    Scheduler* clock() const;

private:
    friend class Stage;
    struct Listener {
        Pointer event;
        std::string key;
        std::shared_ptr<Handler> handler;
    };

    void detach(DisplayObject& child, bool leavingTree);
    // Adds n to the ticking count of this object and of each ancestor.
    void countTicking(int n);
    template <class T, class V> void update(T& field, V&& value) {
        if (!(field == value)) {
            field = std::forward<V>(value);
            changed();
        }
    }
    Ptr childNamed(std::string_view name) const;

    std::string name_;
    std::string className_ = "DisplayObject";
    DisplayObject* parent_ = nullptr;
    std::vector<Ptr> children_;
    std::vector<Listener> listeners_;

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool mouseChildren_ = true;
    bool handCursor_ = false;
    bool glow_ = false;
    bool shown_ = false;
    bool ticking_ = false;
    int tickingBelow_ = 0; // objects that tick in this subtree, this one included
    Size size_;
    Look look_;
    std::string drawing_;
    CaptionAs captionAs_ = CaptionAs::Label;
    std::optional<Rect> mask_;
    std::uint64_t changes_ = 0; // read on the root only
};

} // namespace platform
