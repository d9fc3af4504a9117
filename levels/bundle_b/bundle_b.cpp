/*
 * Each call builds its result afresh from the engine's defaults; a field not assigned here keeps
 * its default until the level sets it.
 */
#include "levels/bundle_b/bundle_b.h"

namespace bundle_b {

engine::Settings settings(int levelId) {
    engine::Settings s;
    s.levelId = levelId;
    s.hiddenSlotFollow = true;
    s.hiddenSlotFollowOnCompact = true;
    s.finalOnResume = true;
    return s;
}

engine::HintSettings hintSettings() {
    engine::HintSettings h;
    h.showOnce = false;
    h.goToTarget = engine::GoToTarget::BackFrame;
    h.goToWritesBackFrame = true;
    return h;
}

} // namespace bundle_b
