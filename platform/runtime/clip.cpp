/*
 * Moves a clip's playhead and keeps its timeline children and frame actions in step with it.
 * Go-tos pass through request(), which either runs the step at once or queues it behind a change
 * under way; advance() goes straight to changeTo(). There the children are swapped, the actions
 * run, and then drain() and releaseWaiting() run what was put off meanwhile. Two per-thread lists,
 * shared by the clips of a thread, tell which clips are changing and which ancestors wait for
 * them.
 */
#include "platform/runtime/clip.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

namespace {

// The clips whose change is under way, the innermost last (one thread runs every change).
std::vector<Clip*>& changesUnderWay() {
    thread_local std::vector<Clip*> clips;
    return clips;
}

// Clips whose queued steps wait for a change of a clip inside them to end.
std::vector<std::weak_ptr<DisplayObject>>& waitingClips() {
    // Weak pointers, so waiting does not keep a clip alive; one destroyed meanwhile is skipped by
    // releaseWaiting().
    thread_local std::vector<std::weak_ptr<DisplayObject>> clips;
    return clips;
}

} // namespace

Clip::Clip() {
    setClassName("Clip");
}

Clip::~Clip() = default;

// Pulls the playhead back when the timeline shrinks: on frame 8, a new total of 5 leaves it on 5.
// No child is created or removed and no action runs. setPlaying() is called with the unchanged
// state because ticking also depends on the total.
void Clip::setTotalFrames(int frames) {
    total_ = std::max(frames, 1);
    frame_ = std::min(frame_, total_);
    setPlaying(playing_);
}

// playing_ and ticking can differ: a single-frame clip may be playing yet is not stepped.
void Clip::setPlaying(bool playing) {
    playing_ = playing;
    setTicking(playing_ && total_ > 1);
}

void Clip::setLabel(std::string label, int frame) {
    if (label.empty() || frame < 1) {
        return;
    }
    // Drops the label's old frame first, so "open" moved from 3 to 7 is found on 7 only. The
    // comparison must come before the label is moved from.
    std::erase_if(labels_, [&](const auto& entry) { return entry.second == label; });
    labels_[frame] = std::move(label);
}

void Clip::place(Placement placement) {
    placed_.push_back({std::move(placement), {}});
    if (inSpan(placed_.back().placement, frame_)) {
        create(placed_.size() - 1);
        // A clip not yet shown leaves the new child unshown too; showChildren() reaches it when
        // the clip itself is shown.
        if (auto made = placed_.back().instance.lock(); made != nullptr && shown()) {
            showNow(*made);
        }
    }
}

void Clip::frameAction(int frame, Action action) {
    if (action) {
        actions_[frame] = std::move(action);
    } else {
        actions_.erase(frame);
    }
}

void Clip::frameAction(std::string label, Action action) {
    if (action) {
        labelActions_[std::move(label)] = std::move(action);
    } else {
        labelActions_.erase(label);
    }
}

void Clip::setFrameCaption(int frame, std::string caption) {
    captions_[frame] = std::move(caption);
    changed();
}

std::string Clip::caption() const {
    const auto found = captions_.find(frame_);
    return found != captions_.end() ? found->second : DisplayObject::caption();
}

void Clip::setFrameDrawing(int frame, std::string file) {
    drawings_[frame] = std::move(file);
    changed();
}

const std::string& Clip::drawing() const {
    const auto found = drawings_.find(frame_);
    return found != drawings_.end() ? found->second : DisplayObject::drawing();
}

std::string Clip::currentLabel() const {
    // upper_bound finds the first label after the frame, so the one before it is the answer. With
    // labels on 1 and 10, frame 7 finds 10 and steps back to 1.
    auto found = labels_.upper_bound(frame_);
    if (found == labels_.begin()) {
        return {};
    }
    return std::prev(found)->second;
}

std::string Clip::frameLabel() const {
    const auto found = labels_.find(frame_);
    return found != labels_.end() ? found->second : std::string();
}

int Clip::frameOf(std::string_view label) const {
    if (label.empty()) {
        return 0;
    }
    for (const auto& [frame, name] : labels_) {
        if (name == label) {
            return frame;
        }
    }
    return 0;
}

bool Clip::inSpan(const Placement& p, int frame) const {
    const int last = p.to <= 0 ? total_ : std::min(p.to, total_);
    return frame >= p.from && frame <= last;
}

bool Clip::placesAt(std::string_view name, int frame) const {
    if (frame < 1 || frame > total_) {
        return false;
    }
    return std::any_of(placed_.begin(), placed_.end(), [&](const Placed& p) {
        return p.placement.name == name && inSpan(p.placement, frame);
    });
}

void Clip::play() {
    // With steps queued, a direct change would be overridden by an earlier go-to still waiting, so
    // this joins the end of the queue. With an empty queue it takes effect at once, even during a
    // change.
    if (!queue_.empty()) {
        queue_.push_back({0, true});
        return;
    }
    setPlaying(true);
}

void Clip::stop() {
    if (!queue_.empty()) {
        queue_.push_back({0, false});
        return;
    }
    setPlaying(false);
}

void Clip::gotoAndStop(int frame) {
    request(frame, false);
}
void Clip::gotoAndPlay(int frame) {
    request(frame, true);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const int frame = frameOf(label); frame > 0) {
        request(frame, false);
    }
}

void Clip::gotoAndPlay(std::string_view label) {
    if (const int frame = frameOf(label); frame > 0) {
        request(frame, true);
    }
}

void Clip::nextFrame() {
    // On the last frame no request is made at all, so a clip that is playing is not stopped
    // either.
    if (frame_ < total_) {
        request(frame_ + 1, false);
    }
}

void Clip::prevFrame() {
    if (frame_ > 1) {
        request(frame_ - 1, false);
    }
}

void Clip::request(int frame, bool play) {
    // Clamped when asked for: with 12 frames, 99 becomes 12 and 0 becomes 1. A go-to therefore
    // never carries frame 0, which run() reads as play or stop only.
    const Step step{std::clamp(frame, 1, total_), play};
    if (changing_ > 0 || !queue_.empty()) {
        queue_.push_back(step);
        return;
    }
    // changing_ is 0 here, so a change found inside belongs to a clip further down.
    if (changeInside() && waitForChange()) {
        queue_.push_back(step);
        return;
    }
    run(step);
}

bool Clip::changeInside() const {
    // Climbs from each changing clip to its root. A clip detached in the middle of its change no
    // longer leads up to its former ancestors, so it does not block them.
    for (const Clip* changing : changesUnderWay()) {
        for (const DisplayObject* at = changing; at != nullptr; at = at->parent()) {
            if (at == this) {
                return true;
            }
        }
    }
    return false;
}

bool Clip::waitForChange() {
    auto self = weak_from_this();
    if (self.expired()) {
        return false; // not owned by a pointer: it cannot be listed, so its steps run at once
    }
    auto& waiting = waitingClips();
    // Two weak pointers share an owner when neither orders before the other; this works without
    // locking them.
    const bool listed = std::any_of(waiting.begin(), waiting.end(), [&](const auto& w) {
        return !w.owner_before(self) && !self.owner_before(w);
    });
    if (!listed) {
        waiting.push_back(self);
    }
    return true;
}

void Clip::beginChange() {
    ++changing_;
    changesUnderWay().push_back(this);
}

void Clip::endChange() {
    --changing_;
    auto& changes = changesUnderWay();
    // Searches from the back for the innermost entry. A reverse iterator's base() lies one past
    // its element, so next() is needed: in [A, B] with B found, base() alone is the end, and
    // next(found).base() is B.
    if (const auto found = std::find(changes.rbegin(), changes.rend(), this); found != changes.rend()) {
        changes.erase(std::next(found).base());
    }
}

void Clip::releaseWaiting() {
    if (waitingClips().empty()) {
        return;
    }
    // Takes the list out before walking it, because drain() may list a clip again, which would
    // otherwise grow the vector under the loop.
    const auto ready = std::exchange(waitingClips(), {});
    for (const auto& weak : ready) {
        if (auto clip = std::dynamic_pointer_cast<Clip>(weak.lock())) {
            clip->drain(); // a clip still blocked lists itself again
        }
    }
}

void Clip::run(Step step) {
    // Set before the frame changes, so a play or stop called by the new frame's action has the
    // last word.
    setPlaying(step.play);
    if (step.frame > 0 && step.frame != frame_) {
        changeTo(step.frame);
    }
}

void Clip::advance() {
    if (!playing_ || total_ <= 1 || changing_ > 0) {
        return;
    }
    // Leaves playing_ alone, unlike a go-to. With 5 frames, 5 goes to 1.
    changeTo(frame_ >= total_ ? 1 : frame_ + 1);
}

void Clip::changeTo(int frame) {
    const auto keep = weak_from_this().lock(); // an action may remove this clip
    const int from = frame_;
    // Comes before any child is touched, so that go-tos made by factories, removal hooks or
    // actions are queued.
    beginChange();
    // Two frames without an entry both find end() and compare equal. With a caption on frame 3
    // only, going from 1 to 2 marks nothing, while 2 to 3 does.
    if ((!captions_.empty() && captions_.find(from) != captions_.find(frame)) ||
        (!drawings_.empty() && drawings_.find(from) != drawings_.find(frame))) {
        changed(); // the caption or drawing shown may differ
    }
    frame_ = frame;
    for (std::size_t i = placed_.size(); i-- > 0;) {
        Placed& p = placed_[i];
        if (inSpan(p.placement, from) && !inSpan(p.placement, frame)) {
            // A child that code moved to another parent stays there; the placement only forgets
            // it.
            if (auto instance = p.instance.lock(); instance != nullptr && instance->parent() == this) {
                removeChild(instance);
            }
            p.instance.reset();
        }
    }
    for (std::size_t i = 0; i < placed_.size(); ++i) {
        // Compares spans, not instances: with a span of 2 to 5, going from 3 to 4 does not remake
        // a child that code removed on 3.
        if (!inSpan(placed_[i].placement, from) && inSpan(placed_[i].placement, frame)) {
            create(i);
        }
    }
    if (!shown()) {
        firstShowing();
    }
    setShown();
    runAction(frame);
    showChildren();
    // Must precede drain(), which returns while changing_ is above 0.
    endChange();
    drain();
    releaseWaiting();
}

// The playhead does not move here, so no placement is created or removed; only the actions of the
// current frame and of unshown children run.
void Clip::show() {
    const auto keep = weak_from_this().lock();
    if (!shown()) {
        firstShowing();
    }
    setShown();
    beginChange();
    runAction(frame_);
    showChildren();
    endChange();
    drain();
    releaseWaiting();
}

void Clip::runAction(int frame) {
    // Copies: an action may replace itself.
    if (const auto found = actions_.find(frame); found != actions_.end()) {
        const Action action = found->second;
        action();
    }
    // Looked up after the numbered action has run, so a label set by that action already counts.
    const auto label = labels_.find(frame);
    if (label != labels_.end()) {
        if (const auto found = labelActions_.find(label->second); found != labelActions_.end()) {
            const Action action = found->second;
            action();
        }
    }
}

void Clip::create(std::size_t index) {
    Placed& p = placed_[index];
    Ptr made = p.placement.make ? p.placement.make() : nullptr;
    if (made == nullptr) {
        return;
    }
    if (!p.placement.name.empty()) {
        made->setName(p.placement.name);
    }
    // Depth follows the placement order: just above the nearest earlier placed child, else just
    // below the nearest later one, else at the bottom (under children added by code).
    std::size_t at = 0;
    // Example: with A and C on screen at 0 and 1, a B placed between them finds A first and goes
    // in at 1, pushing C to 2. The second loop runs only when no earlier placement has a child
    // here.
    bool found = false;
    for (std::size_t j = index; j-- > 0 && !found;) {
        if (auto other = placed_[j].instance.lock(); other != nullptr && other->parent() == this) {
            at = static_cast<std::size_t>(indexOf(*other)) + 1;
            found = true;
        }
    }
    for (std::size_t j = index + 1; j < placed_.size() && !found; ++j) {
        if (auto other = placed_[j].instance.lock(); other != nullptr && other->parent() == this) {
            at = static_cast<std::size_t>(indexOf(*other));
            found = true;
        }
    }
    // Inserted unshown, so that the clip's own frame action runs before the child's.
    insertChild(made, at, false);
    p.instance = made;
}

// Runs queued steps in order from a single loop. changeTo() calls back here at its end, and
// draining_ makes that inner call return, leaving the outer loop to take the next step.
void Clip::drain() {
    if (draining_ || changing_ > 0 || queue_.empty()) {
        return;
    }
    if (changeInside() && waitForChange()) {
        return;
    }
    const auto keep = weak_from_this().lock();
    draining_ = true;
    while (!queue_.empty()) {
        const Step step = queue_.front();
        // Popped before it runs, since the step may append to the queue or, by removing the clip,
        // clear it; the loop then ends by itself.
        queue_.pop_front();
        run(step);
    }
    draining_ = false;
}

// Clearing the queue keeps steps asked for before the removal from running afterwards. A move to
// another parent does not come here, so a moved clip goes on playing.
void Clip::removed() {
    setPlaying(false);
    queue_.clear();
}

} // namespace platform
