/*
 * Turns the position of a draggable thumb into a scroll ratio. attach() comes first: it supplies
 * the content, the thumb and the press listener. A press goes to grab(), which listens on the
 * stage so that the drag can follow the pointer beyond the bar; each move then passes through
 * dragTo(), and release or leaving the stage ends it.
 */
#include "platform/runtime/scroll_bar.h"

#include "platform/runtime/stage.h"

#include <algorithm>

namespace platform {

namespace {

constexpr double kMinThumb = 20;
constexpr const char* kDragKey = "ScrollBar.drag";

} // namespace

ScrollBar::ScrollBar() {
    setClassName("Scrollbar");
    setSize(kDefaultTrack);
    setLook({0x303030, 0x808080, {}});
}

// The content is held weakly, so its owner must keep it alive. Attaching again keeps the existing
// thumb and ratio.
void ScrollBar::attach(std::shared_ptr<DisplayObject> content, double windowHeight, Callback onScroll) {
    content_ = content;
    window_ = std::max(windowHeight, 0.0);
    onScroll_ = std::move(onScroll);
    if (size().width <= 0 || size().height <= 0) {
        setSize(kDefaultTrack);
    }
    if (thumb_ == nullptr) {
        thumb_ = child("thumb");
    }
    if (thumb_ == nullptr) {
        thumb_ = std::make_shared<DisplayObject>();
        thumb_->setName("thumb");
        thumb_->setLook({0xc0c0c0, 0xffffff, {}});
        addChild(thumb_);
    }
    thumb_->setMouseChildren(false);
    on(Pointer::Down, kDragKey, [this](PointerEvent& e) {
        grab(globalToLocal(e.stagePoint).y, e.target.get() == thumb_.get() || thumb_->contains(*e.target));
    });
    layoutThumb();
}

bool ScrollBar::scrollable() const {
    const auto content = content_.lock();
    return content != nullptr && content->height() > window_;
}

double ScrollBar::travel() const {
    return thumb_ != nullptr ? std::max(size().height - thumb_->size().height, 0.0) : 0;
}

// Needs a thumb. Size comes before position because travel() reads the thumb's height. With track
// 280, window 200 and content 800, the thumb is 70 high and travel is 210, so ratio 0.5 puts it at
// y 105.
void ScrollBar::layoutThumb() {
    const auto content = content_.lock();
    const double track = size().height;
    const double part = scrollable() ? window_ / content->height() : 1.0;
    // The inner min keeps the lower bound from passing the upper on a track shorter than
    // kMinThumb, which std::clamp does not allow.
    thumb_->setSize({size().width, std::clamp(track * part, std::min(kMinThumb, track), track)});
    thumb_->setPosition(0, travel() * ratio_);
}

// A ratio set before attach(), or while the content fits, becomes 0 and is not remembered.
void ScrollBar::setRatio(double ratio) {
    ratio_ = scrollable() ? std::clamp(ratio, 0.0, 1.0) : 0.0;
    if (thumb_ != nullptr) {
        layoutThumb();
    }
}

void ScrollBar::grab(double localY, bool onThumb) {
    Stage* s = stage();
    if (s == nullptr || !scrollable()) {
        return;
    }
    layoutThumb(); // the content may have grown since
    // A press on the bar beside the thumb centres the thumb there, then drags it from its middle.
    grabOffset_ = onThumb ? localY - thumb_->y() : thumb_->size().height / 2;
    dragging_ = true;
    // The stage holds these listeners, so a weak pointer keeps them from prolonging the bar's
    // life.
    const std::weak_ptr<DisplayObject> self = weak_from_this();
    auto follow = [self](PointerEvent& e) {
        if (auto bar = std::static_pointer_cast<ScrollBar>(self.lock()); bar != nullptr && bar->dragging_) {
            bar->dragTo(bar->globalToLocal(e.stagePoint).y);
        }
    };
    auto end = [self, s](PointerEvent&) {
        s->off(Pointer::Move, kDragKey);
        s->off(Pointer::Up, kDragKey);
        s->off(Pointer::Leave, kDragKey);
        if (auto bar = std::static_pointer_cast<ScrollBar>(self.lock())) {
            bar->release();
        }
    };
    s->on(Pointer::Move, kDragKey, follow);
    s->on(Pointer::Up, kDragKey, end);
    s->on(Pointer::Leave, kDragKey, end);
    // A press beside the thumb scrolls at once, without waiting for a move.
    if (!onThumb) {
        dragTo(localY);
    }
}

void ScrollBar::dragTo(double localY) {
    const double room = travel();
    const double top = std::clamp(localY - grabOffset_, 0.0, room);
    thumb_->setY(top);
    ratio_ = room > 0 ? top / room : 0;
    if (onScroll_) {
        // The copy keeps the running function alive if it calls attach() and so replaces
        // onScroll_.
        const Callback callback = onScroll_;
        callback(ratio_);
    }
}

void ScrollBar::release() {
    dragging_ = false;
}

} // namespace platform
