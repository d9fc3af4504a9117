// Hint requests on the fixture level: what the shell is asked, what is free, the coin flight and counter.
#include "engine/api/text.h"
#include "engine/hints/hints.h"
#include "engine/kit/kit_face.h"
#include "hint_checks.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture;
using engine::HintKind;

// Gives an empty string when the shell has not been called, since back() on an empty vector is
// undefined.
std::string lastCall(Harness& h) {
    return h.shell.calls.empty() ? std::string() : h.shell.calls.back();
}

// Counts hint requests whatever their arguments, by matching the start of each recorded call. The
// puzzle panel's deductHintPuzzleCoins has no 1 in its name and so is not counted.
int hintCalls(Harness& h) {
    int n = 0;
    for (const auto& c : h.shell.calls) {
        n += c.rfind("deductHint1PuzzleCoins", 0) == 0 ? 1 : 0;
    }
    return n;
}

// Compares whole strings, so a longer key that merely contains the wanted one does not match. An
// empty list gives false. The stored keys join the level and the hint key: 99 and 1 make "991".
bool hasKey(const platform::Value& list, const std::string& key) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list.at(i).asString() == key) {
            return true;
        }
    }
    return false;
}

// A new game on its opening view with no flags added, unlike a harness that starts at a puzzle.
// The change goes into tweak before open so that the level is built with it.
struct Started : Harness {
    explicit Started(std::function<void(engine::LevelDefinition&)> change = {}) {
        tweak = std::move(change);
        open(Bundle::Down);
        startNewGame();
    }
    void go(const std::string& label) { game().gotoAndStop(label); }
    // A failed ASSERT leaves just this helper, not the calling test, so the test's later checks
    // still run and may fail as a consequence.
    void press() { ASSERT_TRUE(click("hint_btn")); }
};

TEST(HintRequest, HotspotHintIsChargedOnceThenFree) {
    Started h;
    h.press();
    // The arguments are the level, the key and a final number that is 0 for this hotspot hint and
    // 1 for the item hints requested further down.
    EXPECT_EQ(lastCall(h), "deductHint1PuzzleCoins 99 1 0");
    EXPECT_FALSE(visible(h, "BGHintpath_mc")) << "nothing shows before the shell answers";

    h.shell.pay();
    EXPECT_TRUE(visible(h, "coin5")) << "the coin flies to the counter";
    EXPECT_TRUE(h.game().hints().coinFlying());
    // The wait outlasts the coin's flight. The overlay has to appear after the coin has gone, not
    // when the payment is answered.
    h.wait(650);
    EXPECT_FALSE(visible(h, "coin5"));
    EXPECT_TRUE(visible(h, "BGHintpath_mc"));
    EXPECT_EQ(frameOf(h, "BGHintpath_mc"), 1);
    EXPECT_EQ(h.game().hints().hintGlow()->parent(), h.find("BGHintpath_mc.mcHintVis").get());
    EXPECT_EQ(engine::text(*h.find("Nearnbtn1.txtCoins")), "45");
    EXPECT_EQ(h.shell.earnbtn1()->x(), 2000);
    EXPECT_TRUE(hasKey(h.shell.SarrShownHint(), "991"));

    // The key is now among the shown ones, so this press goes straight to the overlay: the request
    // count stays at 1 and no coin flies.
    h.press();
    EXPECT_EQ(hintCalls(h), 1) << "an owned key shows at once";
    EXPECT_TRUE(visible(h, "BGHintpath_mc"));
    EXPECT_FALSE(visible(h, "coin5"));
}

TEST(HintRequest, ClosedPanelChangesNothing) {
    Started h;
    h.press();
    h.shell.answer(false);
    // A coin or overlay started by mistake could come with a delay, so time passes before the
    // checks that nothing happened.
    h.wait(1000);
    EXPECT_FALSE(visible(h, "BGHintpath_mc"));
    EXPECT_FALSE(visible(h, "coin5"));
    EXPECT_EQ(h.shell.coins, 50);
    EXPECT_EQ(h.shell.SarrShownHint().size(), 0U);
}

TEST(HintRequest, FreeHintsNeverReachTheShell) {
    struct Row {
        const char* what;
        std::function<void(Started&)> arrange;
        std::string overlay;
    };
    // The rows reach a free hint for different reasons: a back arrow because the room scan finds
    // no hotspot, a spot inside a view, a hotspot already visited, and a key already owned.
    const std::vector<Row> rows = {
        {"all hotspots hidden: back arrow", [](Started& h) { h.find("zoom1")->setVisible(false); },
         "DownHintpath_mc"},
        {"suppressed hotspot: back arrow", [](Started& h) { h.game().hints().seeHintArr[1] = 1; },
         "DownHintpath_mc"},
        {"spot", [](Started& h) { h.go("zoom1"); }, "FreeZoomHintpath_mc"},
        {"visited hotspot",
         [](Started& h) {
             // The visit is made with real clicks, into the hotspot and back out, so that the game
             // itself notes it. Changing the view by label would skip the hotspot's own handling.
             ASSERT_TRUE(h.click("zoom1"));
             ASSERT_TRUE(h.click("downbtn"));
         },
         "BGHintpath_mc"},
        {"owned hotspot key with a short wallet",
         [](Started& h) {
             // The wallet of 2 is below the 5 coins that a hint costs, which shows that an owned
             // key is honoured without regard to the balance.
             h.shell.coins = 2;
             h.shell.own("S", "991");
         },
         "BGHintpath_mc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Started h;
        row.arrange(h);
        h.press();
        EXPECT_EQ(hintCalls(h), 0);
        EXPECT_TRUE(visible(h, row.overlay));
    }
}

TEST(HintRequest, StepKeysAreSharedByRulesAndKeptByKind) {
    Started h;
    // The key has to be held for the later hint in main2, which is expected to point at its slot.
    h.pick("key");
    h.go("zoom1");
    h.pick("box");
    h.go("zoom3");
    h.press(); // the list's item hint on the box, key 1
    EXPECT_EQ(lastCall(h), "deductHint1PuzzleCoins 99 1 1");
    h.shell.pay();
    h.wait(650);
    // An item hint's key goes to the step list ZSarrShownHint, while the hotspot hint of the first
    // test went to SarrShownHint. The same text "991" can therefore stand for two different
    // purchases.
    EXPECT_TRUE(hasKey(h.shell.ZSarrShownHint(), "991"));

    // Another rule with key 1: free.
    h.state().set("Key_Taken", true);
    // Both flags are needed to reach the rule placed before main2's range. With Key_Taken alone
    // the range would win and hint hotspot 2.
    h.state().set("i4_Hit", true);
    h.go("main2");
    h.press();
    EXPECT_EQ(hintCalls(h), 1);
    EXPECT_EQ(h.game().hints().fields.invDisNo, kKey) << "shown without a charge";

    // A hotspot hint of a rule is tested among the step keys but kept among the hotspot keys, so the
    // shell is asked each time (it answers without charging once the key is there).
    h.state().set("i4_Hit", false);
    h.state().set("coinsIn", 3);
    h.go("zoom2");
    h.press();
    EXPECT_EQ(lastCall(h), "deductHint1PuzzleCoins 99 3 0");
    h.shell.pay();
    EXPECT_TRUE(hasKey(h.shell.SarrShownHint(), "993"));
    h.wait(650);
    h.press();
    EXPECT_EQ(lastCall(h), "deductHint1PuzzleCoins 99 3 0");
}

TEST(HintRequest, LevelSettingsOfTheRequest) {
    {
        Started h([](engine::LevelDefinition& d) { d.hints.settings.freeHints = true; });
        h.press();
        EXPECT_EQ(hintCalls(h), 0);
        EXPECT_TRUE(visible(h, "BGHintpath_mc"));
    }
    {
        // With the setting off, the same hint on the box is requested under key 1. Here the key
        // comes from the item, so 100 + 2 gives 102.
        Started h([](engine::LevelDefinition& d) { d.hints.settings.keyDerivation = true; });
        h.go("zoom1");
        h.pick("box");
        h.go("zoom3");
        h.press();
        EXPECT_EQ(lastCall(h), "deductHint1PuzzleCoins 99 102 1") << "item hint: 100 + the item";
    }
    {
        Started h([](engine::LevelDefinition& d) { d.hints.settings.chargeReset = true; });
        // The flag is raised first so that the press has something to clear, and it must be
        // cleared both in the shell's live value and in its shared object.
        h.shell.hintVar = true;
        h.press();
        EXPECT_FALSE(h.shell.hintVar);
        EXPECT_EQ(h.shell.sharedobj3().get("hintvar").asBool(), false);
    }
    {
        // A clue page table without a page for the state: nothing shown and nothing charged.
        Started h([](engine::LevelDefinition& d) {
            d.hints.settings.cluePages = engine::CluePageChoice::Table;
            d.hints.views = {{"zoom3", {{{}, {}, engine::clue(0, 5)}}}};
        });
        // This flag selects the state for which the fixture's clue table holds no page. Without it
        // the table would give a page and the press would ask for payment.
        h.state().set("i4_Hit", true);
        h.go("zoom3");
        h.press();
        EXPECT_EQ(hintCalls(h), 0);
        EXPECT_FALSE(visible(h, "mcHintContainer"));
    }
}

TEST(HintRequest, LevelHooksForItsSpecialCases) {
    // Both locals are declared before h and captured by reference, so they outlive the hooks that
    // use them. Changing tutorial later in the test switches the hook's behaviour without
    // rebuilding the level.
    bool tutorial = true;
    std::vector<HintKind> shown;
    Started h([&](engine::LevelDefinition& d) {
        // The hint button is the level's own while its tutorial runs.
        d.hints.request = [&tutorial](engine::GameFace&) { return tutorial; };
        // Its own back arrow on main1, the engine's elsewhere: a frame by the last hotspot hinted.
        d.hints.backArrow = [](engine::GameFace& g) {
            if (g.currentLabel() != "main1") {
                // False hands the arrow back to the engine, which then places its own form and
                // moves the glow. True means that the level has drawn it.
                return false;
            }
            auto arrow = g.child<platform::Clip>("DownHintpath_mc");
            arrow->setVisible(true);
            // HID still holds the last hotspot hinted. The hint just before was for hotspot 1, so
            // the arrow goes to frame 2.
            arrow->gotoAndStop(engine::kitFace(g).hints().fields.HID == 1 ? 2 : 1);
            return true;
        };
        d.hints.shown = [&shown](engine::GameFace&, HintKind kind) { shown.push_back(kind); };
    });
    h.press();
    EXPECT_EQ(hintCalls(h), 0);
    EXPECT_EQ(h.sounds("play ClickSnd1"), 1) << "only the task panel's close: the press was the level's";

    tutorial = false;
    // The owned key makes the next hint free, so the shown hook runs within the press. Hiding
    // zoom1 afterwards leaves the room scan nothing to find, which turns the following press into
    // a back arrow.
    h.shell.own("S", "991");
    h.press();
    h.find("zoom1")->setVisible(false);
    h.press();
    EXPECT_EQ(frameOf(h, "DownHintpath_mc"), 2);
    EXPECT_EQ(h.game().hints().hintGlow()->parent(), h.find("BGHintpath_mc.mcHintVis").get())
        << "the level's form left the glow alone";
    h.go("zoom1");
    // Together with the three coins this completes the steps of zoom1, so the hint there is the
    // back arrow.
    h.state().set("Box_Taken", true);
    for (int n = 1; n <= 3; ++n) {
        h.state().set("Coin_Taken" + std::to_string(n), true);
    }
    h.press();
    EXPECT_EQ(h.game().hints().hintGlow()->parent(), h.find("DownHintpath_mc").get()) << "the engine's form";
    // The press claimed by the tutorial adds nothing. The three entries come from the hotspot on
    // main1, the level's own arrow there and the engine's arrow in zoom1.
    EXPECT_EQ(shown, (std::vector<HintKind>{HintKind::Hotspot, HintKind::Back, HintKind::Back}));

    // A row that runs the level's own step.
    h.state().set("i4_Hit", true);
    h.state().set("coinsIn", 3);
    h.go("zoom2");
    h.press();
    EXPECT_TRUE(visible(h, "Mtxt"));
    EXPECT_EQ(frameOf(h, "Mtxt"), 2);
}

TEST(HintRequest, FreeGlowsHotspotKeysAndMovesBeforeAHint) {
    Started h([](engine::LevelDefinition& d) {
        using namespace engine;
        // These views go to the front of the table so that they are met before the fixture's own
        // rows for zoom2 and zoom3.
        d.hints.views.insert(
            d.hints.views.begin(),
            {{"zoom2",
              {{{}, unset("Box_Taken"), hotspot(1).freeOfCharge()}, {{}, {}, hotspot(2).chargedByHotspot()}}},
             {"zoom3",
              {{{}, unset("Box_Taken"), move("main2")}, {{}, {}, item(kKey, 7).afterMovingTo("main1")}}}});
    });
    // The last hint points at the key, and an item hint is requested from the shell just when a
    // slot can show the item.
    h.pick("key");
    h.go("zoom2");
    h.press();
    EXPECT_EQ(hintCalls(h), 0) << "a free glow asks nothing";
    EXPECT_TRUE(visible(h, "BGHintpath_mc"));
    EXPECT_EQ(frameOf(h, "BGHintpath_mc"), 1);
    h.state().set("Box_Taken", true);
    h.press();
    EXPECT_EQ(lastCall(h), "deductHint1PuzzleCoins 99 2 0") << "charged by its HID, as a hotspot";

    // Clearing the flag selects the first row for zoom3, a bare move. It asks for nothing, so the
    // count stays at the 1 left by the hotspot request.
    h.state().set("Box_Taken", false);
    h.go("zoom3");
    h.press();
    EXPECT_EQ(h.game().currentLabel(), "main2") << "the move alone";
    EXPECT_EQ(hintCalls(h), 1);
    h.state().set("Box_Taken", true);
    h.go("zoom3");
    h.press();
    // The view changes before the shell has answered, so the player is already in main1 while the
    // question for key 7 is open.
    EXPECT_EQ(h.game().currentLabel(), "main1") << "moved before the charge";
    EXPECT_EQ(h.game().hints().fields.backGoLabel, "main1");
    EXPECT_EQ(lastCall(h), "deductHint1PuzzleCoins 99 7 1");
}

// Leaving for the back arrow's view goes there once, even when that view has a back target of its
// own (zoom3 leads back to zoom2, zoom2 to main2).
TEST(HintRequest, AHintLeavingForTheBackFrameGoesOneViewBack) {
    Started h([](engine::LevelDefinition& d) {
        using namespace engine;
        d.hints.views.insert(d.hints.views.begin(),
                             {{"zoom3", {{{}, {}, item(kKey, 7).goingToBackFrame()}}}});
    });
    // Going through zoom2 first gives zoom3 its way back. A second step back would carry on from
    // zoom2 and end in main2.
    h.go("zoom2");
    h.go("zoom3");
    h.press();
    EXPECT_EQ(h.game().currentLabel(), "zoom2");
}

TEST(HintRequest, BackArrowForms) {
    for (auto form : {engine::BackArrowForm::Frame2Holder, engine::BackArrowForm::Frame1Holder}) {
        Started h([form](engine::LevelDefinition& d) { d.hints.settings.backArrow = form; });
        h.go("zoom1");
        // The box and the three coins complete zoom1, which makes the back arrow its hint.
        h.state().set("Box_Taken", true);
        for (int n = 1; n <= 3; ++n) {
            h.state().set("Coin_Taken" + std::to_string(n), true);
        }
        h.press();
        // The glow's parent is checked for the frame 2 form, where it must sit inside the holder
        // rather than directly on the overlay as in the engine's default form.
        const bool two = form == engine::BackArrowForm::Frame2Holder;
        EXPECT_EQ(frameOf(h, "DownHintpath_mc"), two ? 2 : 1);
        if (two) {
            EXPECT_EQ(h.game().hints().hintGlow()->parent(), h.find("DownHintpath_mc.mcHintVis").get());
        }
    }
}

// A hint whose overlay frame lacks its holders, or whose item no slot shows, would be paid for and
// show nothing: the shell is never asked for it.
TEST(HintRequest, AHintThatCannotShowIsNotCharged) {
    using namespace engine;
    // The fixture's hotspot overlay has frame 4 without a glow holder; the item overlay ends at 10.
    const auto inZoom2 = [](Hint hint) {
        return [hint](LevelDefinition& d) {
            d.hints.views.insert(d.hints.views.begin(), {"zoom2", {always(hint)}});
        };
    };
    // A held coin makes the fixture's own zoom2 rows choose an item hint, so these rows test the
    // item path without replacing the table.
    const auto withCoin = [](Started& h) {
        h.go("zoom1");
        h.pick("coin1");
        h.go("zoom2");
    };
    const struct {
        const char* what;
        std::function<void(LevelDefinition&)> change;
        std::function<void(Started&)> arrange;
        bool charged;
    } rows[] = {
        {"go-to a hotspot frame with its holder", inZoom2(goTo("main1", 3, 7)),
         [](Started& h) { h.go("zoom2"); }, true},
        {"go-to a hotspot frame without one", inZoom2(goTo("main1", 4, 7)), [](Started& h) { h.go("zoom2"); },
         false},
        {"go-to past the overlay's frames", inZoom2(goTo("main1", 9, 7)), [](Started& h) { h.go("zoom2"); },
         false},
        {"a room hint on a frame without a holder",
         [](LevelDefinition& d) {
             // Index 4 is given a hotspot and the range is narrowed to that one index, so the room
             // scan has to land on overlay frame 4, the one without a glow holder.
             d.hints.main1Arr = {"", "1", "2", "", "1"};
             d.hints.views[0].rows = {always(range(4, 4))};
         },
         [](Started&) {}, false},
        {"an item path the overlay has", {}, withCoin, true},
        {"an item path past the overlay's frames", [](LevelDefinition& d) { d.hints.paths[0].frame = 12; },
         withCoin, false},
        {"an item no slot shows", inZoom2(item(kKey, 8)), [](Started& h) { h.go("zoom2"); }, false},
        {"a clue page the panel lacks", inZoom2(clue(40, 6)), [](Started& h) { h.go("zoom2"); }, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        Started h(row.change);
        row.arrange(h);
        h.press();
        // Charged here means that the shell was asked. No answer is given, so the request count
        // alone tells the rows apart.
        EXPECT_EQ(hintCalls(h), row.charged ? 1 : 0);
    }
}

TEST(HintRequest, AnAnswerAfterTheLevelIsGoneIsIgnored) {
    Started h;
    h.press();
    // The level is taken down while the shell still holds the callback of the open question. The
    // test passes if answering it afterwards does not crash.
    h.leave();
    h.shell.pay(); // the callback finds no level and does nothing
    SUCCEED();
}

} // namespace
