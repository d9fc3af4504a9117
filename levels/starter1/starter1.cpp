/*
 * Assembles the level's definition and works out which room-view hotspots can be seen. One guide
 * object is made per definition and handed to the parts, so the gates one part changes are the
 * gates the others read. The tutorial is added after the other parts, and its set-up hook is then
 * wrapped in a larger one that first sets two notes. The hotspot pass depends on state flags
 * alone, so it can be run again whenever they change.
 */
#include "levels/starter1/starter1.h"

#include "engine/api/game_face.h"
#include "levels/starter/starter.h"

namespace starter1 {

namespace {

// `Data_291`: the level's flags in walkthrough order, then the tutorial's two.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"towel_taken1", "puzzle_solvd1", "hammer", "puzzle_solvd3", "tape_taken", "towel_hit1",
             "towel_taken2", "Frame_Clicked1", "hammer_hit", "puzzle_solvd2", "towel_hit2", "num4_Corrected",
             "rem_taken2", "puzzle_solvd4", "tape_piece", "tape_hit", "card_hit", "tutovar", "starttuto"});
    return t;
}

} // namespace

bool freePlay(const engine::GameFace& g) {
    return g.state().flag("tutovar");
}

// Three passes run in order and the last to touch a spot wins: free play sets the base, progress
// shows, progress hides. With "hammer" and "tape_taken" both set, "zoom4" is shown by the second
// pass and hidden by the third, even in free play.
void zoomfalse(engine::GameFace& g) {
    const auto show = [&g](const char* spot, bool shown) {
        if (auto o = g.child(spot)) {
            o->setVisible(shown);
        }
    };
    const auto on = [&g](const char* flag) { return g.state().flag(flag); };
    for (const char* spot : {"zoom1", "zoom3", "zoom4", "zoom5", "zoom6"}) {
        show(spot, freePlay(g));
    }
    const std::pair<const char*, const char*> shownBy[] = {{"zoom4", "hammer"},
                                                           {"zoom1", "tape_taken"},
                                                           {"zoom3", "towel_hit2"},
                                                           {"zoom5", "rem_taken2"},
                                                           {"zoom6", "tape_hit"}};
    for (const auto& [spot, flag] : shownBy) {
        if (on(flag)) {
            show(spot, true);
        }
    }
    // "zoom6" has no entry here, so it stays visible once "tape_hit" is set.
    const std::pair<const char*, const char*> hiddenBy[] = {
        {"zoom4", "tape_taken"}, {"zoom1", "towel_taken2"}, {"zoom3", "rem_taken2"}, {"zoom5", "tape_hit"}};
    for (const auto& [spot, flag] : hiddenBy) {
        if (on(flag)) {
            show(spot, false);
        }
    }
}

engine::LevelDefinition definition() {
    auto guide = std::make_shared<Guide>();
    engine::LevelDefinition d = starter::definition(kLevelId, 6, kScoreClip);
    d.settings.levelCompleteClip = "Symbol1copy34_221";
    d.flags = flags();
    d.examine = {{Tape, "iner1"}};
    // Only the entries naming this level's close-ups can match; "zoom3" has none.
    d.main2Arr = {"", "zoom1", "zoom2", "", "zoom4", "zoom5", "", "", "", "", "", "", "zoom6"};
    engine::addParts<const std::shared_ptr<Guide>&>(d, {addScenes, addItemRules, hintTable, kitRows}, guide);
    addTutorial(d, guide);
    d.uiClasses = {{"Symbol7copy11_21", "PlayMenuButton"}};
    // The capture copies the hook that addTutorial stored before this assignment replaces it, so
    // the wrapping has to come after that call.
    d.setUp = [tutorial = d.setUp](engine::GameFace& g) {
        // Shown by the task panel's and the tutorial's flags as the game starts.
        const auto& st = g.state();
        // With only "starttuto" set, this note shows and the next hides; with no flag set it is
        // the reverse. "task_show" shows both, and "task1" hides both.
        if (auto note = g.child("taskpanel.TMC")) {
            note->setVisible((st.flag("task_show") || st.flag("starttuto")) && !st.flag("task1"));
        }
        if (auto note = g.child("Symbol68copy2_150")) {
            note->setVisible(!(st.flag("starttuto") && !st.flag("task_show")) && !st.flag("task1"));
        }
        if (tutorial) {
            tutorial(g);
        }
    };
    starter::addLevelUi(d, "Symbol1copy18_116", "L1", "Symbol9copy8_264");
    return d;
}

} // namespace starter1
