// A clip: a display object with a timeline of numbered frames (from 1), some labelled, frame actions
// and children placed over frame spans. The rules every level relies on:
//  - A go-to runs at once, inside the call: children whose span ends are removed, children whose
//    span begins are created in depth order, the clip's frame action runs, then the first-frame
//    actions of the children not shown before run in depth order.
//  - A go-to, play or stop asked for by a frame action of the clip (or of one of its children)
//    while such a change is under way is queued and runs as soon as the change is done, before the
//    outer call returns; queued steps run in the order they were asked for. That holds also for a
//    change of a child of its own (a child playing into a frame whose action sends the parent to
//    another frame): the parent's go-to waits until the child's change is done, so the child's
//    actions of that frame all run before the child is taken away.
//  - A frame action runs each time its frame is shown: by a go-to, by playing into it, or on the
//    clip's first display. A go-to to the frame already shown, and play from it, run nothing.
//  - Playing past the last frame wraps to frame 1; a single-frame clip never advances.
//  - A go-to to an unknown or empty label does nothing; frame numbers are clamped to 1..total.
//  - A child placed over a span keeps its identity while the playhead stays inside the span and is
//    created anew each time the playhead enters it; one placed over all frames lives as long as
//    the clip (unless code removes it).
//  - A clip is first shown when it is added to a shown parent (the stage is always shown): its
//    current frame's action runs then. A go-to on a clip not yet shown shows it at once.
//  - A clip that is removed from its parent stops.
#pragma once

#include "platform/runtime/display_object.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One child of a clip's timeline: made by make() when the playhead enters frames from..to.
struct Placement {
    std::string name;
    int from = 1;
    int to = 0; // 0: up to the last frame
    std::function<DisplayObject::Ptr()> make;
};

class Clip : public DisplayObject {
public:
    using Action = std::function<void()>;

    Clip();
    ~Clip() override;

    // --- Timeline shape (normally from art) ---------------------------------------------------
    // At least 1 frame. Placements and labels beyond the new count are ignored.
    void setTotalFrames(int frames);
    // One label per frame; a label names one frame. Empty labels are ignored.
    void setLabel(std::string label, int frame);
    // Adds a child over a span, on top of the earlier placements. When the current frame is in the
    // span the child is created at once.
    void place(Placement placement);
    // The action of a frame, replacing an earlier one; by label, it is the frame the label names
    // when the frame is shown (a frame with both runs the numbered one first). A clip class sets
    // them in its constructor.
    void frameAction(int frame, Action action);
    void frameAction(std::string label, Action action);
    // Per-frame caption of the placeholder look (a localised clip shows each key's text).
    void setFrameCaption(int frame, std::string caption);
    std::string caption() const override;
    // Per-frame drawing (an SVG file): a door open and shut, a dial's faces. Frames without one show
    // the object's own drawing.
    void setFrameDrawing(int frame, std::string file);
    const std::string& drawing() const override;

    // --- Playhead -----------------------------------------------------------------------------
    int currentFrame() const { return frame_; }
    int totalFrames() const { return total_; }
    // Nearest label at or before the current frame ("" when none).
    std::string currentLabel() const;
    // The label of exactly the current frame ("" when none).
    std::string frameLabel() const;
    // Frame of a label, or 0.
    int frameOf(std::string_view label) const;
    const std::map<int, std::string>& labels() const { return labels_; }
    // Whether the timeline places a child of this name over the frame, shown or not.
    bool placesAt(std::string_view name, int frame) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // Step one frame and stop; nothing at the last (first) frame.
    void nextFrame();
    void prevFrame();

    // Moves the playhead of a playing clip one frame on (the stage does it each frame).
    void advance();

protected:
    void show() override;
    void removed() override;
    void frameTick() override { advance(); }
    // Runs once, just before the clip's first frame action: on its first display, or on a go-to that
    // shows it first (its frame's children exist by then).
    virtual void firstShowing() {}

private:
    struct Step {
        int frame; // 0: only play or stop
        bool play;
    };
    struct Placed {
        Placement placement;
        std::weak_ptr<DisplayObject> instance;
    };

    // Plays or stops, telling the stage whether it now steps this clip.
    void setPlaying(bool playing);
    bool inSpan(const Placement& p, int frame) const;
    void request(int frame, bool play);
    void run(Step step);
    void changeTo(int frame);
    void runAction(int frame);
    void create(std::size_t index);
    void drain();
    // A change of this clip or of a clip inside it is under way.
    bool changeInside() const;
    // Marks the start and the end of a change of this clip; the end lets ancestors that queued
    // steps behind it run them.
    void beginChange();
    void endChange();
    // Lists the clip so that its queued steps run once the change inside ends; false when it
    // cannot wait (not owned by a pointer).
    bool waitForChange();
    static void releaseWaiting();

    int total_ = 1;
    int frame_ = 1;
    bool playing_ = true;
    int changing_ = 0;
    bool draining_ = false;
    std::deque<Step> queue_;
    std::map<int, std::string> labels_;
    std::map<int, Action> actions_;
    std::map<std::string, Action, std::less<>> labelActions_;
    std::map<int, std::string> captions_;
    std::map<int, std::string> drawings_;
    std::vector<Placed> placed_;
};

} // namespace platform
