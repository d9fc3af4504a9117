// L2's views: the room view hides each hotspot once its close-up has nothing left to do; four
// close-ups show a message while their puzzle still waits; the inner views run no script.
#include "levels/starter/starter.h"
#include "levels/starter2/starter2.h"

namespace starter2 {

void addScenes(engine::LevelDefinition& d) {
    using starter::closeup;
    using starter::message;
    d.scenes = {
        engine::Scene{.label = "main1",
                      .kind = engine::SceneKind::Room,
                      .hides = {{"zoom5", {"puzz_piece1", "puzz_piece2"}},
                                {"zoom3", {"oil_taken1", "doll_taken1"}},
                                {"zoom6", {"puzz_piece3", "puzz_piece4"}},
                                {"zoom7", {"puzz_piece5"}},
                                {"zoom2", {"puzz_piece6"}},
                                {"zoom9", {"num1_Corrected"}},
                                {"zoom8", {"num4_Corrected"}},
                                {"zoom1", {"stand_taken1"}},
                                {"zoom10", {"num_Typed1"}},
                                {"zoom4", {"hammer"}}},
                      // The clue box and the frame are done with once the box has opened: the room hint
                      // passes them.
                      .hintPasses = {{8, {"Clue_saw1"}}, {9, {"Clue_saw1"}}}},
        closeup("zoom1", message(4, "num1_Corrected")),
        closeup("zoom2"),
        closeup("zoom3"),
        closeup("zoom4"),
        closeup("zoom5", message(5, "hammer_hit")),
        closeup("zoom6"),
        closeup("zoom7"),
        closeup("zoom8"),
        closeup("zoom9", message(5, "num1_Corrected")),
        closeup("zoom10", message(4, "num4_Corrected")),
        engine::Scene{.label = "iner1", .kind = engine::SceneKind::Inner},
        engine::Scene{.label = "iner2", .kind = engine::SceneKind::Inner},
    };
    // Each clean piece taken takes its dirty counterpart out of the inventory.
    d.usedUp = {
        {.item = 10, .when = {"puzz_piece7"}, .anyView = true},
        {.item = 9, .when = {"puzz_piece8"}, .anyView = true},
        {.item = 7, .when = {"puzz_piece9"}, .anyView = true},
        {.item = 8, .when = {"puzz_piece10"}, .anyView = true},
        {.item = 5, .when = {"puzz_piece11"}, .anyView = true},
        {.item = 6, .when = {"puzz_piece12"}, .anyView = true},
    };
}

} // namespace starter2
