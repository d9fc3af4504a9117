#include "press_checks.h"

#include "platform/runtime/stage.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace arttest {

namespace {

using platform::DisplayObject;
using platform::Rect;
using platform::Transform;

// A rectangle over which the object takes presses, in stage units, in the order the stage tries them
// last (a later one wins).
struct HitBox {
    Rect at;
    const DisplayObject* owner = nullptr; // the object a press there goes to
    std::string path;
    std::size_t order = 0; // pre-order of the owner: a parent before its children
    std::size_t end = 0;   // the order after the owner's subtree
};

class HitBoxes {
public:
    void walk(const DisplayObject& object, const Transform& toStage, std::optional<Rect> clip,
              const std::string& parentPath) {
        if (!object.visible()) {
            return;
        }
        const Transform t = toStage * object.localTransform();
        const std::string path = pathOf(parentPath, object);
        const std::size_t order = next_++;
        const std::size_t first = boxes_.size();
        if (object.mask()) {
            clip = clipped(t.apply(*object.mask()), clip);
            if (!clip) {
                next_ = order + 1;
                return;
            }
        }
        if (!object.mouseChildren()) {
            // The object takes presses as a whole, over its own rectangle and its shown children's.
            if (object.mouseEnabled()) {
                whole(object, object, t, clip, path, order);
            }
        } else {
            own(object, object, t, clip, path, order);
            for (const auto& child : object.children()) {
                walk(*child, t, clip, path);
            }
        }
        for (std::size_t k = first; k < boxes_.size(); ++k) {
            if (boxes_[k].owner == &object) {
                boxes_[k].end = next_;
            }
        }
    }

    const std::vector<HitBox>& boxes() const { return boxes_; }

private:
    void own(const DisplayObject& object, const DisplayObject& owner, const Transform& t,
             const std::optional<Rect>& clip, const std::string& path, std::size_t order) {
        const platform::Size size = object.size();
        if (!owner.mouseEnabled() || size.width <= 0 || size.height <= 0) {
            return;
        }
        if (const auto at = clipped(t.apply(Rect{0, 0, size.width, size.height}), clip)) {
            boxes_.push_back({*at, &owner, path, order, order + 1});
        }
    }
    void whole(const DisplayObject& object, const DisplayObject& owner, const Transform& t,
               std::optional<Rect> clip, const std::string& path, std::size_t order) {
        own(object, owner, t, clip, path, order);
        for (const auto& child : object.children()) {
            if (!child->visible()) {
                continue;
            }
            const Transform ct = t * child->localTransform();
            std::optional<Rect> inner = clip;
            if (child->mask()) {
                inner = clipped(ct.apply(*child->mask()), clip);
                if (!inner) {
                    continue;
                }
            }
            whole(*child, owner, ct, inner, path, order);
        }
    }

    std::size_t next_ = 0;
    std::vector<HitBox> boxes_;
};

// A backdrop the size of the stage (a page, a modal panel's blocker) is not a thing to press.
bool stageSized(const Rect& r) {
    return r.width * r.height >= platform::Stage::kWidth * platform::Stage::kHeight * 0.6;
}

} // namespace

std::vector<CoveredPress> coveredPresses(const DisplayObject& root, const Pressable& pressable) {
    HitBoxes hits;
    const Transform toStage = root.parent() != nullptr ? root.parent()->globalTransform() : Transform{};
    hits.walk(root, toStage, std::nullopt, "");
    const std::vector<HitBox>& all = hits.boxes();
    // The pressable thing a box's owner belongs to: itself or the nearest pressable holding it.
    const auto belongsTo = [&](const HitBox& box) -> std::string {
        std::string path = box.path;
        for (const DisplayObject* at = box.owner; at != nullptr && at != &root; at = at->parent()) {
            if (pressable(*at)) {
                return path;
            }
            const std::size_t dot = path.rfind('.');
            if (dot == std::string::npos) {
                break;
            }
            path.resize(dot);
        }
        return box.path;
    };
    std::vector<CoveredPress> out;
    std::set<std::pair<std::string, std::string>> said;
    for (const HitBox& under : all) {
        if (stageSized(under.at) || !pressable(*under.owner)) {
            continue;
        }
        for (const HitBox& over : all) {
            // Drawn over it and not part of it; what holds it never wins over it.
            if (over.order < under.end || !overlaps(under.at, over.at)) {
                continue;
            }
            const std::string by = belongsTo(over);
            if (said.insert({under.path, by}).second) {
                const bool copy =
                    over.owner->name().find("zoom") != std::string::npos && inside(under.at, over.at);
                out.push_back({under.path, "is covered by " + by, copy});
            }
        }
    }
    return out;
}

} // namespace arttest
