#include "levels/bundle_a/bundle_a.h"

namespace bundle_a {

engine::Settings settings(int levelId, std::vector<int> stacks) {
    engine::Settings s;
    s.levelId = levelId;
    s.landing = engine::Landing::Fixed;
    s.stackFrames = std::move(stacks);
    s.cframeL = false;
    s.hiddenSlotFollow = false;
    s.hiddenSlotFollowOnCompact = false;
    return s;
}

engine::HintSettings hintSettings() {
    engine::HintSettings h;
    h.showOnce = true;
    h.goToTarget = engine::GoToTarget::BackGoLabel;
    return h;
}

} // namespace bundle_a
