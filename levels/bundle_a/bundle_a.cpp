/*
 * Both functions start from the engine's defaults and return by value, so a level's further
 * changes stay its own.
 */
#include "levels/bundle_a/bundle_a.h"

namespace bundle_a {

engine::Settings settings(int levelId) {
    engine::Settings s;
    s.levelId = levelId;
    s.navigationPress = engine::Press::Down;
    s.landing = engine::Landing::Fixed;
    return s;
}

engine::HintSettings hintSettings() {
    engine::HintSettings h;
    h.showOnce = true;
    h.goToTarget = engine::GoToTarget::BackGoLabel;
    return h;
}

} // namespace bundle_a
