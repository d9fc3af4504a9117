// The definition check: the fixture level is clean, and a slip of each kind is reported with the
// level, its table and its name.
#include "engine/definition_check.h"
#include "fixture_level.h"

#include <functional>
#include <gtest/gtest.h>

namespace fixture {
namespace {

using engine::DefinitionRefs;
using engine::DropRule;
using engine::LevelDefinition;

// Loads the engine's and the level's art into one class space, as the checks resolve labels and
// object paths against real clips.
std::shared_ptr<platform::ClassSpace> fixtureArt() {
    auto space = std::make_shared<platform::ClassSpace>("Game7");
    const engine::PackagedLevelSource source = packaged(Bundle::Down, 7);
    const auto error = engine::loadLevelArt(*space, source.engineArt, source.levelArt, "GameMc_99");
    // The streamed text is evaluated only when the expectation fails, that is, when an error
    // exists; on success the empty optional is not dereferenced.
    EXPECT_FALSE(error.has_value()) << error->text();
    return space;
}

// Turns the reported problems into their texts, in the order the check gives them. Without refs,
// only what the check finds in the definition itself is reported; callers that want the hint and
// kit tables covered pass the contributed refs.
std::vector<std::string> check(const LevelDefinition& d, const DefinitionRefs& refs = {}) {
    // The art is loaded on the first call and then shared by the later ones, so the many cases
    // below don't load it again. A check must therefore leave the art unchanged.
    static const auto art = fixtureArt();
    std::vector<std::string> texts;
    for (const auto& p : engine::checkDefinition(d, *art, engine::gameClassName(d.settings.levelId), refs)) {
        texts.push_back(p.text());
    }
    return texts;
}

TEST(DefinitionCheck, TheFixtureLevelIsClean) {
    for (const Bundle bundle : {Bundle::Down, Bundle::Click}) {
        const LevelDefinition d = level(bundle);
        // The comparison is with an empty list rather than a test for emptiness, so a failure
        // prints the texts of the unexpected problems.
        EXPECT_EQ(check(d, engine::contributedRefs(d)), std::vector<std::string>());
    }
}

TEST(DefinitionCheck, EachSlipIsReportedWithItsTableAndName) {
    // A rule that fits the fixture: its scene, item, flag and target go together. Cases built on
    // it change one field, so the report can be traced to that field.
    const DropRule door{.scene = "main2", .item = kKey, .useFlag = "i1_Hit", .target = "door"};
    // A copy of the door's rule with one change, added to the table.
    const auto doorRule = [&door](std::function<void(DropRule&)> change) {
        // The base rule is captured by reference, as it lives as long as the test. The change is
        // captured by value, because the parameter is gone by the time the case runs.
        return [&door, change](LevelDefinition& d) {
            DropRule r = door;
            change(r);
            d.dropRules.push_back(r);
        };
    };
    // Only the scene table's entry goes. The label is captured by value, since the returned
    // function outlives this call.
    const auto removeScene = [](std::string label) {
        return [label](LevelDefinition& d) {
            std::erase_if(d.scenes, [&label](const engine::Scene& s) { return s.label == label; });
        };
    };
    // The new view goes in front of the fixture's own ones and holds a single row, which is why
    // the reports below speak of zoom1 row 1.
    const auto inZoom1 = [](engine::Hint hint) {
        return [hint](LevelDefinition& d) {
            d.hints.views.insert(d.hints.views.begin(), {"zoom1", {engine::always(hint)}});
        };
    };
    // A case gives a name for the trace, a function that spoils a fresh definition, and the full
    // text to be found. The text runs level, table, name, reason, so changing the wording of a
    // reason means changing it here too.
    const struct {
        const char* slip;
        std::function<void(LevelDefinition&)> make;
        std::string report;
    } cases[] = {
        {"undeclared use flag", [&](LevelDefinition& d) { d.dropRules[0].useFlag = "i9_Hit"; },
         "level 99: dropRules: i9_Hit: flag not declared in the level's flag table"},
        {"undeclared socket flags",
         [&](LevelDefinition& d) {
             // The flag's name is not written out in the rule: the prefix sock and the count 1
             // make sock1, and that derived name is the one reported.
             d.dropRules[1].set = engine::SetCheck{"sock", 1, "i4_Hit", "socket", "", 500, ""};
         },
         "level 99: dropRules: sock1: flag not declared in the level's flag table"},
        {"undeclared message flag",
         [](LevelDefinition& d) {
             d.scenes[2].message = {engine::SceneMessage::Rule::Page, 2, 3500, "seen"};
         },
         "level 99: scenes: seen: flag not declared in the level's flag table"},
        {"undeclared hide flag",
         [](LevelDefinition& d) {
             // The flag stands in the list that must be unset, so this shows that both of a hide's
             // flag lists are checked, not just the first.
             d.scenes[2].hides.push_back({"lamp", {}, {"lit"}});
         },
         "level 99: scenes: lit: flag not declared in the level's flag table"},
        {"hide of another scene's object", [](LevelDefinition& d) { d.scenes[1].hides.push_back({"box"}); },
         "level 99: scenes: box: names no object of the game clip on \"main2\""},
        {"undeclared hint pass flag",
         [](LevelDefinition& d) { d.pickupHintPasses.push_back({.hid = 1, .allSet = {"passed"}}); },
         "level 99: pickupHintPasses: passed: flag not declared in the level's flag table"},
        // The fixture's room hints have the hotspot ids 1 and 2 only.
        {"hint pass past the room hints",
         [](LevelDefinition& d) { d.scenes[2].hintPasses.push_back({.hid = 3, .allSet = {}}); },
         "level 99: scenes: 3: room-hint entry outside 0 .. 2"},
        {"undeclared used-up flag",
         [](LevelDefinition& d) { d.usedUp.push_back({.item = kKey, .when = {"emptied"}}); },
         "level 99: usedUp: emptied: flag not declared in the level's flag table"},
        {"used-up item beyond the table",
         [](LevelDefinition& d) { d.usedUp.push_back({.item = 7, .when = {}}); },
         "level 99: usedUp: 7: item frame outside 1 .. 4"},
        {"undeclared task flag",
         [](LevelDefinition& d) { d.tasksByFlags.push_back({.task = 2, .flags = {"made"}}); },
         "level 99: tasksByFlags: made: flag not declared in the level's flag table"},
        {"task past the three",
         [](LevelDefinition& d) { d.tasksByFlags.push_back({.task = 4, .flags = {}}); },
         "level 99: tasksByFlags: 4: task outside 1 .. 3"},
        {"scene not on the game clip",
         [](LevelDefinition& d) {
             d.scenes.push_back({.label = "zoom9", .kind = engine::SceneKind::Closeup});
         },
         "level 99: scenes: zoom9: no such label on the game clip"},
        {"rule of an unknown scene", doorRule([](DropRule& r) { r.scene = "main7"; }),
         "level 99: dropRules: main7: no such scene in the scene table"},
        {"target naming nothing", doorRule([](DropRule& r) { r.target = "doorX"; }),
         "level 99: dropRules: doorX: names no object of the game clip on \"main2\""},
        {"target of another scene", doorRule([](DropRule& r) { r.scene = "main1"; }),
         "level 99: dropRules: door: names no object of the game clip on \"main1\""},
        {"missing hit area",
         [&](LevelDefinition& d) {
             // The clip meter is found on zoom2, so the search gets one step further and fails at
             // the part below it. The report then names meter.f and the missing piece, unlike the
             // case of a target that isn't there at all.
             DropRule r = door;
             r.scene = "zoom2";
             r.target = "meter";
             d.dropRules.push_back(r);
         },
         "level 99: dropRules: meter.f: names no object (\"f\" is missing)"},
        {"item beyond the table", doorRule([](DropRule& r) { r.item = 7; }),
         "level 99: dropRules: 7: item frame outside 1 .. 4"},
        {"examined into no scene",
         [](LevelDefinition& d) {
             d.examine.push_back({kGem, "iner1x"});
         },
         "level 99: examine: iner1x: no such scene in the scene table"},
        {"hint table label", [](LevelDefinition& d) { d.main2Arr.push_back("zoom8"); },
         "level 99: main2Arr: zoom8: no such label on the game clip"},
        // The scene table loses a view that other tables still name; its label stays in the art.
        {"hint view of a removed scene", removeScene("iner1"),
         "level 99: hints: iner1: no such scene in the scene table"},
        {"back target of a removed scene", removeScene("zoom2"),
         "level 99: scenes: zoom2: no such scene in the scene table"},
        {"kit row in no scene",
         [](LevelDefinition& d) {
             // A kit row has no name of its own in the report, so the text ends with the object it
             // stands for, here lamp, to let the row be found.
             d.kit.push_back(engine::kit::TakenHider{.at = {.view = "zoom9", .path = "lamp", .className = ""},
                                                     .hideWhen = {}});
         },
         "level 99: kit: zoom9: no such scene in the scene table (the row of lamp)"},
        // Hint rows whose overlay frame is missing or lacks the holder the glow or hand goes into (the
        // fixture's hotspot overlay has 4 frames, the last without a holder; its item overlay 10).
        {"hotspot frame without its holder", inZoom1(engine::goTo("main1", 4)),
         "level 99: hints: zoom1 row 1: needs BGHintpath_mc frame 4 with mcHintVis, which it lacks"},
        {"spot page past the overlay", inZoom1(engine::spot(8)),
         "level 99: hints: zoom1 row 1: needs FreeZoomHintpath_mc frame 8, and FreeZoomHintpath_mc has 3 "
         "frames"},
        {"room hint over a frame without a holder",
         [](LevelDefinition& d) {
             // The range 1 to 4 reaches the last entry of the list set here, and that entry asks
             // for overlay frame 4, which has no holder. The row is appended after the fixture's
             // own, hence row 4 in the report.
             d.hints.main1Arr = {"", "1", "2", "", "1"};
             d.hints.lists[0].rows.push_back(engine::always(engine::range(1, 4)));
         },
         "level 99: hints: list walk row 4: needs BGHintpath_mc frame 4 with mcHintVis, which it lacks"},
        {"item path past the overlay", [](LevelDefinition& d) { d.hints.paths[1].frame = 12; },
         "level 99: hints: paths main2 row 2: needs InvenHintpath_mc frame 12, and InvenHintpath_mc has 10 "
         "frames"},
        {"item path frame without the hand's start", [](LevelDefinition& d) { d.hints.paths[0].frame = 8; },
         "level 99: hints: paths zoom2 row 1: needs InvenHintpath_mc frame 8 with ImcHintVis1, ImcHintVis2, "
         "ImcHintVis3, which it lacks"},
        {"clue page the panel lacks", [](LevelDefinition& d) { d.hints.cluePages[0].page = 9; },
         "level 99: hints: cluePages zoom3 row 1: needs mcHintContainer frame 9, and mcHintContainer has 8 "
         "frames"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slip);
        // A fresh definition for each case, so that one slip can't leak into the next.
        LevelDefinition d = level(Bundle::Down);
        c.make(d);
        const auto found = check(d, engine::contributedRefs(d));
        // The expected text only has to be among those found. One slip may upset several tables,
        // as a removed scene does, and the other reports are not the concern of the case.
        EXPECT_NE(std::find(found.begin(), found.end(), c.report), found.end())
            << testing::PrintToString(found);
    }
}

// zoom3 holds the socket the Gem goes into, and only zoom2's hotspot leads there: a hide rule may
// close it once flags are set, or until something is done, never for good.
TEST(DefinitionCheck, AViewsOnlyHotspotClosedBeforeItsBusinessIsDoneIsReported) {
    const std::string closed =
        "level 99: roads: zoom3: its hotspots are hidden by a rule that can hold before its business is done";
    // Without conditions the hide holds from the start, so the socket could never be reached; that
    // is the one row reported. The third row waits for i4_Hit, the flag of the filled socket, and
    // the last stops hiding once the key is taken.
    const struct {
        engine::SceneHide hide;
        bool reported;
    } cases[] = {
        {{"zoom3"}, true},
        {{"zoom3", {"Key_Taken"}}, false},
        {{"zoom3", {"i4_Hit"}}, false},
        {{"zoom3", {}, {"Key_Taken"}}, false},
    };
    for (const auto& c : cases) {
        // The trace number encodes the conditions: 0 for none, 1 for one flag that must be set, 10
        // for one that must be unset.
        SCOPED_TRACE(c.hide.allSet.size() + 10 * c.hide.allUnset.size());
        LevelDefinition d = level(Bundle::Down);
        // The rule is added to zoom2 because the hotspot lies there; a hide acts on the objects of
        // the scene it belongs to.
        for (engine::Scene& s : d.scenes) {
            if (s.label == "zoom2") {
                s.hides.push_back(c.hide);
            }
        }
        const auto found = check(d, engine::contributedRefs(d));
        EXPECT_EQ(std::find(found.begin(), found.end(), closed) != found.end(), c.reported)
            << testing::PrintToString(found);
    }
}

// With zoom3's hotspot closed for good, a move of the game's own from zoom2 is its only road: one made
// at once holds; one that a leave may come before (delayed, at the end of a timeline, after a frame
// step, by a drop's or an entry's timed step; or at once on a frame after input came back) is dropped
// and not owed (zoom3 has a hotspot of its own), so it is reported.
TEST(DefinitionCheck, AViewReachedOnlyByAMoveThatALeaveDropsIsReported) {
    const std::string dropped = "level 99: roads: zoom3: reached only by a move the game may drop, or from a "
                                "view whose hotspots close before this view's business is done";
    using engine::kit::Timeline;
    // Builds a case that puts one item clip on zoom2 with the given timeline. The timeline is
    // captured by value, as the argument is a temporary.
    const auto clip = [](Timeline t) {
        return [t](LevelDefinition& d) {
            d.kit.push_back(
                engine::kit::ItemUseClip{.kit = {.at = {"zoom2", "lamp", "Lamp"}, .timeline = t}});
        };
    };
    // One step, used both for a drop and for a scene's entry. Its 300 ms delay is what leaves room
    // for the player to go before the move to zoom3 is made.
    const engine::TimedStep later{.delay = 300, .view = "zoom3"};
    // What matters is whether the player can act before the move. With input back at frame 5 and
    // the move at frame 9, there are four frames in which the view can be left, so it is reported.
    // If input returns in the very step that makes the move, there is no such gap and it isn't.
    const struct {
        const char* move;
        std::function<void(LevelDefinition&)> add;
        bool reported;
    } cases[] = {
        {"the end's, at once", clip({.endView = "zoom3"}), false},
        {"the end's, after a wait", clip({.endView = "zoom3", .endViewDelay = 300}), true},
        {"a frame step's, after a wait", clip({.steps = {{.frame = 2, .after = 300, .afterView = "zoom3"}}}),
         true},
        {"a frame step's, at once with input off", clip({.steps = {{.frame = 9, .afterView = "zoom3"}}}),
         false},
        {"a frame step's, at once with input back before it",
         clip({.inputOn = 5, .steps = {{.frame = 9, .afterView = "zoom3"}}}), true},
        {"a frame step's, at once as input comes back",
         clip({.steps = {{.frame = 9, .inputOn = true, .afterView = "zoom3"}}}), false},
        {"a clue clip's frame step, at once with input back before it",
         [](LevelDefinition& d) {
             // The same frames as in the item clip's case, 5 and 9, but in a clue clip, which
             // shows that the road check reads the timelines of this kind of kit row too.
             d.kit.push_back(engine::kit::ClueClip{
                 .at = {"zoom2", "lamp", "Lamp"},
                 .playsWhen = {"Key_Taken"},
                 .timeline = {.inputOn = 5, .steps = {{.frame = 9, .afterView = "zoom3"}}}});
         },
         true},
        {"a drop's timed step", [&later](LevelDefinition& d) { d.dropRules.back().later = {later}; }, true},
        {"an entry's timed step",
         [&later](LevelDefinition& d) {
             // The step is placed on zoom2, the view the move starts from, and replaces whatever
             // timed steps its entry had.
             for (engine::Scene& s : d.scenes) {
                 if (s.label == "zoom2") {
                     s.later = {later};
                 }
             }
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move);
        LevelDefinition d = level(Bundle::Down);
        // The unconditional hide comes first in every case, so no press on zoom2 leads on and the
        // verdict rests on the added move alone.
        for (engine::Scene& s : d.scenes) {
            if (s.label == "zoom2") {
                s.hides.push_back({"zoom3"});
            }
        }
        c.add(d);
        const auto found = check(d, engine::contributedRefs(d));
        EXPECT_EQ(std::find(found.begin(), found.end(), dropped) != found.end(), c.reported)
            << testing::PrintToString(found);
    }
}

// A name route is a road into its view while it may hold: zoom3's only hotspot, turned elsewhere or
// nowhere for good, leaves the view no road; turned only once zoom3's socket is filled, or another
// name led into zoom3, the view keeps one.
TEST(DefinitionCheck, AViewsOnlyHotspotTurnedAwayByANameRouteIsReported) {
    const std::string noRoad = "level 99: roads: zoom3: no press and no move of the game's own leads into it";
    // The first two rows turn the name away for good and leave no road. The third holds only once
    // i4_Hit is set, when zoom3's socket is already filled. In the last, the name meter leads into
    // zoom3 and takes the place of the lost hotspot.
    const struct {
        const char* routes;
        std::vector<engine::NameRoute> table;
        bool reported;
    } cases[] = {
        {"elsewhere", {{"zoom3", "zoom1"}}, true},
        {"nowhere", {{"zoom3", ""}}, true},
        {"elsewhere once the socket is filled", {{"zoom3", "zoom1", {"i4_Hit"}}}, false},
        {"elsewhere, and another name in", {{"zoom3", "zoom1"}, {"meter", "zoom3"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routes);
        LevelDefinition d = level(Bundle::Down);
        // The whole route table is replaced, so no other route can offer a road that would blur
        // the result.
        d.nameRoutes = c.table;
        const auto found = check(d, engine::contributedRefs(d));
        EXPECT_EQ(std::find(found.begin(), found.end(), noRoad) != found.end(), c.reported)
            << testing::PrintToString(found);
    }
}

TEST(DefinitionCheck, OtherTablesContributeTheirPathsAndFlags) {
    // The refs are written by hand instead of being gathered from the definition, to test how the
    // check treats what other tables hand in. Good and bad entries are mixed: of three paths and
    // two flags, just lock1 and lock1_open are to be reported.
    DefinitionRefs refs;
    refs.paths = {
        {"kit", "socket.f", "zoom3"}, {"kit", "lock1", "zoom3"}, {"hints", "taskpanel.btclose", ""}};
    refs.flags = {{"kit", "Gem_Taken", ""}, {"kit", "lock1_open", ""}};
    // The whole list is compared, so order counts and no further report is allowed. The flag comes
    // before the path, although the paths were filled in first.
    EXPECT_EQ(
        check(level(Bundle::Down), refs),
        std::vector<std::string>({"level 99: kit: lock1_open: flag not declared in the level's flag table",
                                  "level 99: kit: lock1: names no object of the game clip on \"zoom3\""}));
}

TEST(DefinitionCheck, TheHintTableContributesItsViewsClipsAndSkips) {
    LevelDefinition d = level(Bundle::Down);
    // Replaces the fixture's hint views with two rows. The one on zoom3 names the socket and a
    // known target and must stay silent; the one on zoom7 has both an unknown view and an object
    // that isn't there.
    d.hints.views = {{"zoom3", {{{"socket", "a"}, {}, engine::goTo("main2", 2)}}},
                     {"zoom7", {{{"lamp", "on"}, {}, engine::back()}}}};
    // The skip adds two slips, a button that zoom3 doesn't have and a flag that isn't declared.
    // Its view is right, so neither report can come from the view.
    d.hints.skips = {
        {.view = "zoom3", .skipButton = "skipX", .videoButton = "", .solvedFlag = "socket_solved"}};
    // The reports come grouped by kind: the flag first, then the label, then the paths. As zoom7
    // is no label, lamp is reported without a scene, while skipX is tied to zoom3.
    EXPECT_EQ(check(d, engine::contributedRefs(d)),
              std::vector<std::string>({
                  "level 99: hints: socket_solved: flag not declared in the level's flag table",
                  "level 99: hints: zoom7: no such label on the game clip",
                  "level 99: hints: lamp: names no object (\"lamp\" is missing)",
                  "level 99: hints: skipX: names no object of the game clip on \"zoom3\"",
              }));
}

TEST(DefinitionCheck, TheRootReportsWhenItIsBuilt) {
    LevelDefinition d = level(Bundle::Down);
    // Exactly one slip, so that the root's list has one entry and the size can be asserted before
    // that entry is read.
    d.dropRules[0].useFlag = "i9_Hit";
    // The silent backend is declared before the sound made from it, so it is destroyed after it;
    // both outlive the root for the same reason.
    platform::SilentSound silent;
    platform::Sound sound(silent);
    // The definition is moved into the root and must not be used afterwards. No check is called
    // here: the problems are there as soon as the constructor returns.
    engine::LevelRoot root(std::move(d), fixtureArt(), "GameMc_99", sound);
    ASSERT_EQ(root.problems().size(), 1U);
    // The problem's fields are read one by one rather than as a text, which covers the parts that
    // the report's wording is put together from.
    EXPECT_EQ(root.problems()[0].table, "dropRules");
    EXPECT_EQ(root.problems()[0].name, "i9_Hit");
}

} // namespace
} // namespace fixture
