// The root of the display tree. It owns the frame tick of every playing clip on it and the tweens,
// and turns pointer positions (stage coordinates: the front-end maps the window onto the design
// size, stretched to fit exactly) into pointer events. The scheduler must outlive the stage.
#pragma once

#include "platform/runtime/display_object.h"
#include "platform/runtime/tween.h"

#include <memory>
#include <vector>

namespace platform {

class Stage : public DisplayObject {
public:
    // Design size of the stage; the window shows it stretched to fit, aspect ratio not kept.
    static constexpr double kWidth = 1280;
    static constexpr double kHeight = 720;
    static constexpr int kFrameRate = Scheduler::kFrameRate;

    explicit Stage(Scheduler& scheduler);
    ~Stage() override;

    Scheduler& scheduler() const { return scheduler_; }
    Tweens& tweens() { return tweens_; }

    // --- Pointer input, in stage coordinates ----------------------------------------------------
    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    // The pointer left the stage: the hovered object gets Out, a pending press is forgotten, and
    // every object on the stage that listens for Pointer::Leave hears it.
    void pointerLeave();
    Point pointer() const { return pointer_; }
    // The innermost visible object under the point that takes pointer input; the stage itself
    // when no other object does.
    Ptr hitTarget(Point stagePoint);
    // Whether the pointer should show a hand: the hovered target or an ancestor asks for it.
    bool handCursorShown() const;
    DisplayObject* dragged() const { return drag_.lock().get(); }

    // Advances every playing clip on the stage by one frame (the scheduler calls it each frame).
    void tick();

private:
    friend class DisplayObject;

    static void collectTicking(const DisplayObject& object, std::vector<Ptr>& out);
    Ptr hitIn(const Ptr& object, Point stagePoint);
    void dispatch(Pointer type, const Ptr& target);
    void hoverTo(const Ptr& target);
    void dragTo(Point stagePoint);
    void beginDrag(DisplayObject& object);
    void endDrag(DisplayObject& object);
    // An object and its subtree left the stage: their delayed steps go.
    void forget(DisplayObject& object);

    Scheduler& scheduler_;
    Tweens tweens_;
    TimerId frameListener_ = 0;
    Point pointer_;
    std::weak_ptr<DisplayObject> hovered_;
    std::weak_ptr<DisplayObject> pressed_;
    std::weak_ptr<DisplayObject> drag_;
    Point dragOffset_; // object position minus pointer, in the dragged object's parent space
};

} // namespace platform
