// L3's views: the room view hides each hotspot once its close-up is done; the keypad's close-up
// shows a message while the valves are unset; the inner view records no label.
#include "engine/api/game_face.h"
#include "engine/api/hints.h"
#include "engine/api/scene_rules.h"
#include "levels/starter/starter.h"
#include "levels/starter3/starter3.h"

namespace starter3 {

using engine::GameFace;

void addScenes(engine::LevelDefinition& d) {
    using starter::closeup;
    d.scenes = {engine::Scene{.label = "main1",
                              .kind = engine::SceneKind::Room,
                              .hides = {{"zoom1", {"knife_taken"}},
                                        {"zoom2", {"bond2_taken"}},
                                        {"zoom3", {"num4_Corrected"}},
                                        {"zoom4", {"wheel_taken"}},
                                        {"zoom5", {"num4_Corrected"}},
                                        {"zoom6", {"bucket2_taken"}},
                                        {"zoom7", {"num_Typed1"}},
                                        {"zoom8", {"bucket1_taken"}},
                                        {"zoom9", {"stone_taken"}},
                                        {"zoom10", {"bond1_taken"}},
                                        {"zoom11", {"karandi_taken"}}}}};
    for (int k = 1; k <= 11; ++k) {
        const std::string label = "zoom" + std::to_string(k);
        if (k == 7) {
            d.scenes.push_back(closeup(label, starter::message(4, "num4_Corrected")));
        } else if (k == 11) {
            d.scenes.push_back(closeup(label, {.rule = engine::SceneMessage::Rule::Keep}));
        } else {
            d.scenes.push_back(closeup(label));
        }
    }
    d.scenes.push_back(engine::Scene{.label = "iner1", .kind = engine::SceneKind::Inner});
    // Closing the inner view first ends an item hint's wait for a scroll; no item is used up there.
    d.closeRules = [](GameFace& g, int) { g.hints().stopScrollWait(); };
}

} // namespace starter3
