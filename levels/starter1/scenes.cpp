// L1's views: the room view's hotspots and tutorial, the close-ups' messages; the clips are kit rows
// (kit.cpp).
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/starter/starter.h"
#include "levels/starter1/starter1.h"

namespace starter1 {

using engine::closeupScene;
using engine::GameFace;
using engine::on;
using engine::Scene;
using engine::SceneKind;
using platform::Clip;

namespace {

using GuidePtr = std::shared_ptr<Guide>;

constexpr platform::Millis kMessageTime = 3500;

} // namespace

void addScenes(engine::LevelDefinition& d, const GuidePtr& guide) {
    d.scenes = {
        Scene{.label = "main1",
              .kind = SceneKind::Room,
              .script =
                  [](GameFace& g) {
                      if (auto skip = g.child("tutorialskip")) {
                          skip->setVisible(on(g, "starttuto") && !on(g, "tutovar"));
                      }
                      zoomfalse(g);
                  },
              .hides = {{"woodani_35.zoom2", {"num4_Corrected"}}}},
        closeupScene(1, "main1"),
        closeupScene(2, "main1", starter::message(5, "hammer_hit")),
        closeupScene(3, "main1", starter::message(4, "towel_hit2"),
                     [](GameFace& g) {
                         if (auto demo = g.child<Clip>("puzhint")) {
                             demo->gotoAndStop(1);
                         }
                     }),
        closeupScene(4, "main1"),
        closeupScene(5, "main1"),
        closeupScene(6, "main1", starter::message(8, "tape_hit"),
                     [](GameFace& g) {
                         if (on(g, "tape_hit") && !on(g, "card_hit")) {
                             g.MTxtFun(5, kMessageTime);
                         }
                     }),
        Scene{.label = "iner1",
              .kind = SceneKind::Inner,
              .script = [guide](GameFace&) { guide->hintcheck = true; }},
    };
    // Tape leaves the inventory once its piece was cut: at the game start and on closing its view.
    d.usedUp = {{Tape, {"tape_piece"}}};
}

} // namespace starter1
