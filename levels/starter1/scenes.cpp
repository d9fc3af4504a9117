// L1's views: the room view's hotspots and tutorial, the close-ups' messages; the clips are kit rows
// (kit.cpp).
#include "engine/game_mc.h"
#include "engine/scene_rules.h"
#include "levels/starter/starter.h"
#include "levels/starter1/starter1.h"

namespace starter1 {

using engine::GameMc;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using engine::SceneMessage;
using platform::Clip;

namespace {

using GuidePtr = std::shared_ptr<Guide>;

constexpr platform::Millis kMessageTime = 3500;

Scene closeup(const char* label, std::function<void(GameMc&)> script, SceneMessage message = {}) {
    Scene s = starter::closeup(label, message);
    s.script = std::move(script);
    return s;
}

} // namespace

void addScenes(engine::LevelDefinition& d, const GuidePtr& guide) {
    d.scenes = {
        Scene{.label = "main1",
              .kind = SceneKind::Room,
              .script =
                  [](GameMc& g) {
                      if (auto skip = g.child("tutorialskip")) {
                          skip->setVisible(on(g, "starttuto") && !on(g, "tutovar"));
                      }
                      zoomfalse(g);
                  }},
        closeup("zoom1", {}),
        closeup("zoom2", {}, starter::message(5, "hammer_hit")),
        closeup(
            "zoom3",
            [](GameMc& g) {
                if (auto demo = g.child<Clip>("puzhint")) {
                    demo->gotoAndStop(1);
                }
            },
            starter::message(4, "towel_hit2")),
        closeup("zoom4", {}),
        closeup("zoom5", {}),
        closeup(
            "zoom6",
            [](GameMc& g) {
                if (on(g, "tape_hit") && !on(g, "card_hit")) {
                    g.MTxtFun(5, kMessageTime);
                }
            },
            starter::message(8, "tape_hit")),
        Scene{.label = "iner1",
              .kind = SceneKind::Inner,
              .script = [guide](GameMc&) { guide->hintcheck = true; }},
    };
    d.kit = kitRows(guide);
    // Tape leaves the inventory once its piece was cut: at the game start and on closing its view.
    d.usedUp = {{Tape, {"tape_piece"}}};
}

} // namespace starter1
