// L1's decision list: by view, the first row that holds decides; it follows the walkthrough's eight
// steps. The same list serves the hint button in free play and the tutorial's guide.
#include "engine/api/game_face.h"
#include "levels/starter/starter.h"
#include "levels/starter1/starter1.h"

namespace starter1 {

using namespace engine;

engine::HintTable hintTable(const std::shared_ptr<Guide>& guide) {
    HintTable t;
    t.settings = starter::hintSettings(kLevelId, kWalkthroughUrl);
    const Condition tutorialMode = unset("tutovar");
    const Hint demonstration = run([guide](GameFace& g) {
        if (auto demo = g.child<platform::Clip>("puzhint")) {
            demo->setVisible(true);
            demo->gotoAndPlay(2);
        }
        guide->hintcheck = false;
    });
    t.views = {
        {"main1",
         {row(unset("towel_taken1"), goTo("main1", 1)), row(unset("hammer"), goTo("main1", 2)),
          row(unset("tape_taken"), goTo("main1", 3)), row(unset("towel_taken2"), goTo("main1", 4)),
          row(unset("towel_hit2"), goTo("main1", 5)), row(unset("rem_taken2"), goTo("main1", 6)),
          row(unset("tape_hit"), goTo("main1", 7)), row(unset("card_hit"), goTo("main1", 8))}},
        {"zoom1",
         {row(unset("towel_taken1"), goTo("main1", 1)), row(unset("towel_hit1"), item(Towel)),
          row(unset("towel_taken2"), spot(2)), always(back())}},
        {"zoom2",
         {row(isSet("hammer") && unset("hammer_hit"), item(Hammer)), row(unset("hammer"), goTo("main1", 2)),
          row(unset("towel_taken1"), goTo("main1", 1)), row(unset("towel_taken2"), goTo("main1", 4)),
          row(unset("puzzle_solvd2"), spot(3)), row(unset("towel_hit2"), item(DippedTowel)),
          row(tutorialMode, back()), always(goTo("main1", 6))}},
        {"zoom3",
         {row(unset("hammer"), goTo("main1", 2)), row(unset("towel_taken1"), goTo("main1", 1)),
          row(unset("towel_taken2"), goTo("main1", 4)), row(unset("towel_hit2"), goTo("main1", 5)),
          row(tutorialMode && unset("num4_Corrected"), demonstration), row(unset("num4_Corrected"), clue()),
          row(unset("rem_taken2"), spot(4)), always(back())}},
        {"zoom4", {row(unset("tape_taken"), spot(5)), always(back())}},
        {"zoom5",
         {row(unset("tape_taken"), goTo("main1", 3)), row(unset("tape_piece"), item(Tape)),
          always(item(TapePiece))}},
        {"zoom6",
         {row(unset("hammer"), goTo("main1", 2)), row(unset("towel_taken1"), goTo("main1", 1)),
          row(unset("towel_taken2"), goTo("main1", 4)), row(unset("towel_hit2"), goTo("main1", 5)),
          row(unset("rem_taken2"), goTo("main1", 6)), row(unset("tape_taken"), goTo("main1", 3)),
          row(unset("tape_piece"), item(Tape)), row(unset("tape_hit"), goTo("main1", 7)),
          always(item(AccessCard))}},
        {"iner1", {row(unset("puzzle_solvd4"), spot(6)), row(unset("tape_piece"), spot(7)), always(back())}},
    };
    t.paths = {
        ItemPath{.view = "zoom1", .items = {Towel}, .frame = 9},
        ItemPath{.view = "zoom2", .items = {Hammer, DippedTowel}, .frame = 10},
        ItemPath{.view = "zoom5", .items = {TapePiece}, .frame = 11},
        ItemPath{.view = "zoom6", .items = {AccessCard}, .frame = 12},
    };
    t.cluePages = {CluePage{.view = "zoom3", .page = 1}};
    // The hint button works in free play only; on the room view the hotspots are brought up to date first.
    t.request = [](GameFace& g) {
        if (!freePlay(g)) {
            return true;
        }
        if (g.currentLabel() == "main1") {
            zoomfalse(g);
        }
        return false;
    };
    // In tutorial mode the way out of a view opens only while the guide points back.
    t.shown = [guide](GameFace& g, HintKind kind) {
        if (!freePlay(g)) {
            guide->closecheck = kind == HintKind::Back;
        }
    };
    return t;
}

} // namespace starter1
