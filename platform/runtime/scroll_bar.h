// A vertical scroll bar: a thumb that the player drags along the bar (or moves by pressing the
// bar), reporting its position as a ratio 0..1 to a callback. The bar does not move the content
// itself: the owner scrolls it from the ratio. The bar's own size is its track (default 20x280);
// a child named "thumb" from the art is used as the thumb, else one is made.
#pragma once

#include "platform/runtime/clip.h"

#include <functional>
#include <memory>

namespace platform {

class ScrollBar : public Clip {
public:
    using Callback = std::function<void(double ratio)>;
    static constexpr Size kDefaultTrack{20, 280};

    ScrollBar();

    // content: what scrolls (its height against windowHeight sizes the thumb).
    void attach(std::shared_ptr<DisplayObject> content, double windowHeight, Callback onScroll);
    double ratio() const { return ratio_; }
    // Moves the thumb without calling back.
    void setRatio(double ratio);
    // False while the content fits in the window: the thumb then fills the bar and never moves.
    bool scrollable() const;
    DisplayObject* thumb() const { return thumb_.get(); }

    // The display root, given by the host's class lookup to a bar it makes before the bar is placed.
    Stage* stageIns = nullptr;

private:
    double travel() const;
    void layoutThumb();
    void grab(double localY, bool onThumb);
    void dragTo(double localY);
    void release();

    std::weak_ptr<DisplayObject> content_;
    double window_ = 0;
    Callback onScroll_;
    DisplayObject::Ptr thumb_;
    double ratio_ = 0;
    double grabOffset_ = 0;
    bool dragging_ = false;
};

} // namespace platform
