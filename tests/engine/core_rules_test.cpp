// The pick-up flight's landings and its end, navigation that keeps a close-up's message, message
// timers, the scenes' own marker, message, hide and hint-pass rules, glow sounds, hover after
// removel, the menu button and the used-up and task rows, on the fixture level.
#include "engine/hints/hints.h"
#include "harness.h"
#include "platform/runtime/text_field.h"

#include <gtest/gtest.h>

namespace fixture {
namespace {

using engine::LevelDefinition;
using engine::SceneMessage;
using platform::Value;

// An object that isn't found reads as hidden, so a false result alone can't tell a hidden clip
// from a missing one. Where that matters the tests also see the same path visible at some other
// point.
bool visible(Harness& h, const std::string& path) {
    auto o = h.find(path);
    return o && o->visible();
}

// Answers -1 when no clip is found under the path. The pages the tests expect start at 1, so a
// missing clip fails the comparison instead of crashing on a null pointer.
int frameOf(Harness& h, const std::string& path) {
    auto c = h.game().child<platform::Clip>(path);
    return c ? c->currentFrame() : -1;
}

// Gives a reference into the definition's own scene list, so a tweak edits the scene in place. The
// reference goes stale if the list grows afterwards.
engine::Scene& sceneOf(LevelDefinition& d, const std::string& label) {
    for (auto& s : d.scenes) {
        if (s.label == label) {
            return s;
        }
    }
    // A function with a return value can't use the fatal ASSERT macros, so the failure is recorded
    // and the first scene is returned to have something to bind. The test then runs on with the
    // wrong scene, but is already marked as failed.
    ADD_FAILURE() << "no scene " << label;
    return d.scenes.front();
}

// A new game of the bundle with one setting changed.
void startWith(Harness& h, Bundle bundle, std::function<void(engine::Settings&)> set) {
    // The setter is moved into the stored function because the harness uses it after this call has
    // begun opening the level. The tweak has to be in place before open, since the level is built
    // from the tweaked definition.
    h.tweak = [set = std::move(set)](LevelDefinition& d) { set(d.settings); };
    h.open(bundle);
    h.startNewGame();
}

// Where the flight to slot k ends: the inventory window's x + 70, the slot's y in the strip + 138.
platform::Point slotLanding(Harness& h, int k, double scroll = 0) {
    // With a slot at y 12 and a scroll of -30, the landing is at y -30 + 12 + 138 = 120. Without
    // the scroll argument the same slot gives 150.
    return {h.find("mcContent")->x() + 70, scroll + h.game().slot(k)->y() + 138};
}

TEST(PickupFlight, ALevelsPickUpMessageMayShowAsThePickUpBegins) {
    Harness h;
    // With atStart set, the page belongs to the press rather than to the landing. The two checks
    // straight after the coin's click, made without any wait between, are what tell the two apart.
    h.tweak = [](LevelDefinition& d) { d.pickupMessage = {.page = 2, .ms = 1000, .atStart = true}; };
    h.open(Bundle::Down);
    h.startNewGame();
    ASSERT_TRUE(h.click("zoom1"));
    ASSERT_FALSE(visible(h, "Mtxt"));
    ASSERT_TRUE(h.click("coin1"));
    ASSERT_TRUE(h.game().pickingUp());
    EXPECT_TRUE(visible(h, "Mtxt")) << "shown before the flight lands";
    EXPECT_EQ(frameOf(h, "Mtxt"), 2);
    // The wait outlasts both the page's 1000 ms and the first flight, which the input test below
    // finds finished after 2400 ms. A page still up here would have been shown again or never
    // timed out.
    h.wait(2500);
    EXPECT_FALSE(visible(h, "Mtxt")) << "shown once, for its own time";
}

// The two bundles differ in where a first coin lands: at pobjMc in one, at slot 1 in the other. A
// second coin goes to the slot in both, so the later half of the loop needs no case distinction.
TEST(PickupFlight, LandsWhereItsFormSaysThenPopsBeforeTheHookAndLeavesTheGameClip) {
    for (const Bundle bundle : {Bundle::Down, Bundle::Click}) {
        SCOPED_TRACE(bundle == Bundle::Down ? "fixed landing" : "slot landing");
        Harness h;
        int hooks = 0;
        bool messageBeforeHook = false;
        h.tweak = [&](LevelDefinition& d) {
            d.pickupMessage = {2};
            d.pickupHook = [&](engine::GameFace&) {
                // The message is sampled from inside the hook, because a check made after the wait
                // could only show that both had happened and not which came first.
                ++hooks;
                messageBeforeHook = visible(h, "Mtxt") && frameOf(h, "Mtxt") == 2;
            };
        };
        h.open(bundle);
        h.startNewGame();
        ASSERT_TRUE(h.click("zoom1"));
        ASSERT_TRUE(h.click("coin1"));
        // Keep this handle from the start of the flight: once landed, the copy has no parent and
        // can't be looked up by path, yet its final position is still to be read.
        auto fly = h.find("_tween12");
        ASSERT_TRUE(fly);
        h.wait(2500);
        ASSERT_EQ(hooks, 1);
        EXPECT_TRUE(messageBeforeHook) << "the level's pick-up message shows before its hook";
        const platform::Point first = bundle == Bundle::Down
                                          ? platform::Point{h.find("pobjMc")->x(), h.find("pobjMc")->y()}
                                          : slotLanding(h, 1);
        EXPECT_DOUBLE_EQ(fly->x(), first.x);
        EXPECT_DOUBLE_EQ(fly->y(), first.y);
        EXPECT_FALSE(fly->visible());
        EXPECT_EQ(fly->parent(), nullptr) << "the flying copy is taken off the game clip when it lands";

        // The second coin joins the stack: to the slot in either form, then the slot's pop, then the hook.
        ASSERT_TRUE(h.click("coin2"));
        // The same object is back on the game clip, so the second flight reuses the first one's
        // copy, and the handle taken above stays good for both.
        EXPECT_EQ(fly->parent(), &h.game());
        // The stacked coin's course is split in two: at 260 ms it has landed and counts as held,
        // but the hook count is still 1; at 260 + 240 = 500 ms the pop is over and the count is 2.
        // A change to either duration has to keep the landing before 260 and the hook between the
        // two.
        h.wait(260);
        EXPECT_EQ(h.state().count("Gobj1"), 2) << "landed";
        EXPECT_EQ(fly->parent(), nullptr);
        const platform::Point stack = slotLanding(h, 1);
        EXPECT_DOUBLE_EQ(fly->x(), stack.x);
        EXPECT_DOUBLE_EQ(fly->y(), stack.y);
        EXPECT_EQ(hooks, 1) << "the hook waits for the slot's pop";
        h.wait(240);
        EXPECT_EQ(hooks, 2);
        // A scale of exactly 1 shows that the pop has run to its end and left the slot at its
        // normal size, not stopped part of the way through.
        EXPECT_DOUBLE_EQ(h.game().slot(1)->scaleX(), 1.0);
        EXPECT_TRUE(h.game().mouseEnabled());
    }
}

TEST(PickupFlight, TheSlotLandingIsTheSlotOnScreenAndTheStarterFormCountsTheScroll) {
    for (const bool countsScroll : {false, true}) {
        SCOPED_TRACE(countsScroll ? "counts the scroll" : "strip at its top");
        Harness h;
        startWith(h, Bundle::Click,
                  [countsScroll](engine::Settings& s) { s.landingCountsScroll = countsScroll; });
        // The strip has to be scrolled before the pick-up. With an offset of 0 both forms would
        // expect the same landing and the test couldn't tell them apart, which is why a negative
        // offset is asserted first.
        h.game().update(0.5);
        h.wait(600);
        const int nums = h.game().nums();
        ASSERT_LT(nums, 0);
        ASSERT_TRUE(h.click("key"));
        auto fly = h.find("_tween12");
        h.wait(2500);
        EXPECT_EQ(h.game().nums(), nums) << "the pick-up keeps the scroll offset";
        EXPECT_EQ(h.find("mcContent.mcContainer")->y(), 0) << "the strip is back at its top";
        // With an offset of -40, the form that counts the scroll ends 40 above the slot's place,
        // while the other ends on the slot itself. The strip is back at y 0 in both cases.
        const platform::Point to = slotLanding(h, 1, countsScroll ? nums : 0);
        EXPECT_DOUBLE_EQ(fly->x(), to.x);
        EXPECT_DOUBLE_EQ(fly->y(), to.y);
        if (!countsScroll) {
            // The slot's origin goes through stage coordinates and back into those of the game
            // clip, which checks the helper's constants 70 and 138 against the real art. It is
            // done only for the form without the scroll, as the other one lands away from the slot
            // by the offset.
            const platform::Point onScreen =
                h.game().globalToLocal(h.game().slot(1)->localToGlobal(platform::Point{0, 0}));
            EXPECT_DOUBLE_EQ(onScreen.x, to.x) << "the shared art puts the slot where the flight ends";
            EXPECT_DOUBLE_EQ(onScreen.y, to.y);
        }
    }
}

// Input asked back by a clip's stop or a timer while an item flies stays off; the landing gives it back.
TEST(PickupFlight, InputAskedBackDuringTheFlightComesOnlyAtTheLanding) {
    Harness h;
    h.open(Bundle::Down);
    h.startNewGame();
    ASSERT_TRUE(h.click("zoom1"));
    struct Flight {
        const char* coin;
        platform::Millis during; // a moment inside the flight
        platform::Millis rest;   // from then to just after the landing
    };
    // A first coin takes the long flight, checked at 400 ms and again at 400 + 2000 = 2400 ms. The
    // second joins the stack and is done by 100 + 400 = 500 ms, so its moment in the air has to be
    // much earlier.
    for (const Flight& f : {Flight{"coin1", 400, 2000}, Flight{"coin2", 100, 400}}) {
        SCOPED_TRACE(f.coin);
        ASSERT_TRUE(h.click(f.coin));
        h.wait(f.during);
        // Called directly in place of a clip's stop or a timer. The request must not switch input
        // on while the item is in the air.
        h.game().enabletrue();
        EXPECT_FALSE(h.game().mouseEnabled());
        // A true result from click doesn't mean that the game acted on the press, so the unchanged
        // label is the real check here.
        ASSERT_TRUE(h.click("downbtn"));
        EXPECT_EQ(h.game().currentLabel(), "zoom1") << "the back arrow takes no press";
        h.wait(f.rest);
        EXPECT_FALSE(h.game().pickingUp());
        EXPECT_TRUE(h.game().mouseEnabled());
    }
    // Input is switched off first so that the next call has something to change. Otherwise the
    // check would pass merely because the last landing had left input on.
    h.game().enablefalse();
    h.game().enabletrue();
    EXPECT_TRUE(h.game().mouseEnabled()) << "with nothing in flight input comes on at once";
}

TEST(PickupFlight, AFlagTheTableLacksIsStillSavedUnderItsName) {
    Harness h;
    h.open(Bundle::Down);
    h.startNewGame();
    // The pick-up is started directly with a flag name of the test's own, since no object of the
    // fixture is clicked for it. The flag is looked up in the saved record after the landing, and
    // the item must have arrived as well.
    ASSERT_TRUE(h.game().clickFunction(kGem, "gem_fromElsewhere"));
    h.wait(2500);
    EXPECT_EQ(h.record().get("gem_fromElsewhere"), Value(true));
    EXPECT_EQ(h.held(), std::vector<int>({kGem}));
}

TEST(Navigation, SecondButtonsAndNameRulesKeepTheCloseUpsEntryMessage) {
    const struct {
        const char* press;
        bool nameRule;
    } cases[] = {{"bzoom1", false}, {"zoom2", true}};
    // Both presses are made from main2 and must end in zoom1, one through a second button and one
    // through a route that turns the name zoom2 into zoom1. Either way zoom1's entry page 2 has to
    // survive the navigation.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.press);
        Harness h;
        h.tweak = [&c](LevelDefinition& d) {
            sceneOf(d, "zoom1").message = {SceneMessage::Rule::Page, 2, 3500, ""};
            if (c.nameRule) {
                d.nameRoutes = {{"zoom2", "zoom1"}};
            }
        };
        h.open(Bundle::Down);
        h.startNewGame();
        ASSERT_TRUE(h.click("bmain2"));
        // The way to main2 may have made sounds of its own, so the log is emptied to count the
        // arrow sound of the tested press alone.
        h.recorder.clear();
        ASSERT_TRUE(h.click(c.press));
        EXPECT_EQ(h.label(), "zoom1");
        EXPECT_TRUE(visible(h, "Mtxt"));
        EXPECT_EQ(frameOf(h, "Mtxt"), 2);
        EXPECT_EQ(h.sounds("play arrowsnd_99"), 1);
        EXPECT_EQ(h.game().HID(), 0) << "not a hotspot visit";
    }
}

TEST(Messages, ALaterPageDoesNotCancelAnEarlierPagesTimer) {
    Harness h;
    h.open(Bundle::Down);
    h.startNewGame();
    // Counted from here, page 1 runs out at 1500 ms. Page 2 comes at 1000 ms with an end of its
    // own at 2500 ms. At 1520 ms the first timer has hidden the clip although page 2 had time
    // left.
    h.game().MTxtFun(1, 1500);
    h.wait(1000);
    h.game().MTxtFun(2, 1500);
    EXPECT_EQ(frameOf(h, "Mtxt"), 2);
    h.wait(520);
    EXPECT_FALSE(visible(h, "Mtxt")) << "the first page's time ran out";
    // A time of 0 starts no timer, so page 3 would stay up by itself. It is hidden at 1520 + 1000
    // = 2520 ms, which only page 2's timer, due at 2500 ms, can explain.
    h.game().MTxtFun(3, 0);
    h.wait(1000);
    EXPECT_FALSE(visible(h, "Mtxt")) << "the second page's timer still runs";
}

TEST(Scenes, EachSceneHasItsOwnMarkerAndMessageRule) {
    Harness h;
    h.tweak = [](LevelDefinition& d) {
        // Three scenes get one change apiece, so that a rule applied to the whole level instead of
        // the single scene would show up in one of the others.
        sceneOf(d, "main1").writesSaved = false;
        sceneOf(d, "zoom1").message.rule = SceneMessage::Rule::Keep;
        sceneOf(d, "zoom3").message = {SceneMessage::Rule::Page, 4, 3500, "i4_Hit"};
    };
    h.open(Bundle::Down);
    h.startNewGame();
    EXPECT_FALSE(h.record().present("saved")) << "the hub view writes no marker";
    ASSERT_TRUE(h.click("bmain2"));
    EXPECT_EQ(h.record().get("saved"), Value("saved")) << "the other room views do";
    ASSERT_TRUE(h.click("main1"));

    // Page 3 is put up by hand without a timer. Whether it is still there after entering zoom1
    // then depends on the scene's rule alone and not on elapsed time.
    h.game().MTxtFun(3, 0);
    ASSERT_TRUE(h.click("zoom1"));
    EXPECT_TRUE(visible(h, "Mtxt")) << "\"-\" leaves the message as it is";
    EXPECT_EQ(frameOf(h, "Mtxt"), 3);
    h.game().navigate("downbtn"); // the message lies over the back arrow
    EXPECT_FALSE(visible(h, "Mtxt"));

    ASSERT_TRUE(h.click("bmain2"));
    ASSERT_TRUE(h.click("zoom2"));
    ASSERT_TRUE(h.click("zoom3"));
    EXPECT_TRUE(visible(h, "Mtxt"));
    EXPECT_EQ(frameOf(h, "Mtxt"), 4);
    h.wait(3600);
    EXPECT_FALSE(visible(h, "Mtxt"));
    // From now on zoom3's page is due no more. Page 1 is put up before going back in, so a wrongly
    // shown page would read as frame 4 and a wrongly hidden message as invisible; both are
    // checked.
    h.state().set("i4_Hit", true);
    h.game().navigate("downbtn");
    h.game().MTxtFun(1, 0);
    ASSERT_TRUE(h.click("zoom3"));
    EXPECT_EQ(frameOf(h, "Mtxt"), 1) << "once the flag is set the page is not shown and Mtxt stays";
    EXPECT_TRUE(visible(h, "Mtxt"));
}

TEST(Scenes, APageUntilAllFlagsShowsWhileOneIsMissingAndHidesFirstWhenTheRuleSays) {
    // The field paged tells whether page 4 comes up, and shown whether the clip is visible at all.
    // They part only in the third row: with both flags set, the plain page rule leaves the earlier
    // page 1 standing, whereas the hiding rule in the last row has already removed it.
    const struct {
        SceneMessage::Rule rule;
        std::vector<const char*> set;
        bool paged;
        bool shown;
    } cases[] = {
        {SceneMessage::Rule::Page, {}, true, true},
        {SceneMessage::Rule::Page, {"i4_Hit"}, true, true},
        {SceneMessage::Rule::Page, {"i4_Hit", "i1_Hit"}, false, true},
        {SceneMessage::Rule::HideThenPage, {"i1_Hit"}, true, true},
        {SceneMessage::Rule::HideThenPage, {"i4_Hit", "i1_Hit"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.rule) << " with " << c.set.size() << " set");
        Harness h;
        h.tweak = [&c](LevelDefinition& d) {
            auto& zoom3 = sceneOf(d, "zoom3");
            zoom3.message = {.rule = c.rule, .page = 4, .untilAll = {"i1_Hit", "i4_Hit"}};
            zoom3.sets = {"zoom3_seen"};
            // The scene's own flag is declared in the level's flag table too, so that the state
            // knows it when the entry sets it.
            d.flags.flag("zoom3_seen");
        };
        h.open(Bundle::Down);
        h.startNewGame();
        for (const char* f : c.set) {
            h.state().set(f, true);
        }
        ASSERT_TRUE(h.click("bmain2"));
        ASSERT_TRUE(h.click("zoom2"));
        // Page 1 serves as a marker: seen after the entry it means that the message was left
        // alone, while frame 4 means that the scene's page replaced it.
        h.game().MTxtFun(1, 0);
        ASSERT_TRUE(h.click("zoom3"));
        EXPECT_TRUE(h.state().flag("zoom3_seen")) << "the scene's flags are set on entry";
        EXPECT_EQ(visible(h, "Mtxt"), c.shown);
        if (c.shown) {
            EXPECT_EQ(frameOf(h, "Mtxt"), c.paged ? 4 : 1);
        }
    }
}

TEST(Scenes, HidesAndHintPassesApplyOnEntryOnceAllTheirFlagsAreSetAndBeforeTheScript) {
    Harness h;
    bool scriptSawHidden = false;
    h.tweak = [&scriptSawHidden](LevelDefinition& d) {
        auto& main1 = sceneOf(d, "main1");
        // The three rows cover a hide that needs two flags, a path with no object behind it, which
        // the entry has to get past, and a hide that holds only while a flag is unset.
        main1.hides = {
            {"zoom1", {"Key_Taken", "Box_Taken"}}, {"nothing.here", {}}, {"nonemc", {}, {"Gem_Taken"}}};
        main1.hintPasses = {{1, {"i1_Hit", "i4_Hit"}}, {99, {}}};
        // The scene's own script is copied out before the assignment replaces it, and the wrapper
        // calls it first, so main1 still does its normal work on entry.
        auto script = main1.script;
        main1.script = [script, &scriptSawHidden](engine::GameFace& g) {
            script(g);
            auto spot = g.child("zoom1");
            scriptSawHidden = spot && !spot->visible();
        };
    };
    h.open(Bundle::Down);
    h.startNewGame();
    // A reference to the live array, indexed by hotspot id, so the later checks see changes
    // without fetching it again. The size check guards the reads of entry 1.
    auto& passed = h.game().hints().seeHintArr;
    ASSERT_GT(passed.size(), 1u);
    // The rows are applied on entry. Setting a flag while main1 is on screen shows nothing until
    // the view has been left and entered again.
    const auto reenter = [&h] {
        ASSERT_TRUE(h.click("bmain2"));
        ASSERT_TRUE(h.click("main1"));
    };
    h.state().set("Key_Taken", true);
    h.state().set("i1_Hit", true);
    reenter();
    EXPECT_TRUE(visible(h, "zoom1")) << "one of two flags hides nothing";
    EXPECT_EQ(passed[1], 0);
    EXPECT_FALSE(visible(h, "nonemc")) << "hidden while its flag is unset";

    h.state().set("Gem_Taken", true);
    reenter();
    EXPECT_TRUE(visible(h, "nonemc"));

    h.state().set("Box_Taken", true);
    h.state().set("i4_Hit", true);
    reenter();
    EXPECT_FALSE(visible(h, "zoom1"));
    EXPECT_TRUE(scriptSawHidden) << "the script sees the rows' hides";
    EXPECT_EQ(passed[1], 1);
}

TEST(Sound, GlowSoundsGoThroughTheEffectWhereTheLevelSaysSo) {
    for (const bool onEffects : {false, true}) {
        SCOPED_TRACE(onEffects ? "through the effect" : "own channel");
        Harness h;
        startWith(h, Bundle::Down, [onEffects](engine::Settings& s) { s.glowOnEffects = onEffects; });
        h.recorder.clear();
        h.game().playsound("KeyOpen");
        h.game().glowsound();
        const auto& log = h.recorder.log();
        // The channel is read from the log line: a line ending in #3 gives "#3", and the search is
        // then for "stop #3". It starts at the effect's own line, so an earlier stop on the same
        // channel doesn't count.
        const auto key = std::find_if(log.begin(), log.end(),
                                      [](const std::string& l) { return l.rfind("play KeyOpen", 0) == 0; });
        ASSERT_NE(key, log.end());
        const std::string keyChannel = key->substr(key->find('#'));
        const bool stopped = std::find(key, log.end(), "stop " + keyChannel) != log.end();
        EXPECT_EQ(stopped, onEffects) << "the glow interrupts the effect in progress";
        EXPECT_EQ(h.sounds("play glSound 0.8"), 1);
        // With effects switched off in the shell, the second glow sound must stay silent in either
        // form.
        h.shell.effects = false;
        h.game().glowsound1();
        EXPECT_EQ(h.sounds("play glSound1"), 0);
    }
}

TEST(Inventory, HoverStaysAfterRemovelWhereTheLevelSaysSo) {
    for (const bool keeps : {false, true}) {
        SCOPED_TRACE(keeps ? "keeps hover" : "drops hover");
        Harness h;
        startWith(h, Bundle::Down, [keeps](engine::Settings& s) { s.removelKeepsHover = keeps; });
        h.pick("key");
        h.game().removel();
        // The pointer is sent to the middle of the slot: bounds at x 100 with a width of 40 give
        // 120. Going through the stage tests the slot's listeners as they really stand after
        // removel.
        const platform::Rect b = h.game().slot(1)->bounds();
        h.stage.pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        auto field = h.game().child<platform::TextField>("txtobjMc.txtObject");
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text(), keeps ? "Key" : "");
        h.stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        EXPECT_FALSE(h.game().clicked()) << "a press does nothing after removel";
    }
}

TEST(MenuButton, TheFirstFormLeavesOnceAndTheSecondPlaysCloseBtn) {
    for (const auto form : {engine::GameMc::MenuForm::Leave, engine::GameMc::MenuForm::Plain}) {
        const bool first = form == engine::GameMc::MenuForm::Leave;
        SCOPED_TRACE(first ? "first form" : "second form");
        Harness h;
        h.open(Bundle::Down);
        h.startNewGame();
        auto button = std::make_shared<platform::Clip>();
        button->setName("menu");
        button->setSize({80, 40});
        button->setPosition(10, 650);
        h.game().addChild(button);
        h.game().armMenuButton(button, form);
        h.recorder.clear();
        // Both presses find the button, so its presence on stage is not in question. The first
        // form still counts 1 after the second press, the other form 2.
        ASSERT_TRUE(h.click("menu"));
        EXPECT_EQ(h.shell.count("MainMenu"), 1);
        EXPECT_EQ(h.sounds(first ? "play ClickSnd1" : "play CloseBtn"), 1);
        ASSERT_TRUE(h.click("menu"));
        EXPECT_EQ(h.shell.count("MainMenu"), first ? 1 : 2) << "the first form took its listener off";
    }
}

// The box's inner view gives the gem; the key is held besides. Newest first: gem, box, key.
TEST(UsedUpRows, TheItemLeavesWhenAndWhereItsRowSays) {
    using engine::UsedUpItem;
    // The item list is compared at three moments: with the box's view still open after the gem,
    // after that view is closed, and in a separate game continued from a record. A row may act at
    // one of them and not at another.
    struct Case {
        const char* name;
        UsedUpItem row;
        std::vector<int> afterGem;
        std::vector<int> afterClose;
        std::vector<int> onResume; // a record holding box and key, with the gem taken
    };
    const std::vector<int> all = {kGem, kBox, kKey};
    // The key's view isn't opened in this run, so a row for its own view leaves it in place until
    // the game is continued, where the flags alone decide. Coin_Taken1 is never set, so the last
    // row removes nothing at any of the three moments.
    const Case cases[] = {
        {"its own view", {kBox, {"Gem_Taken"}}, all, {kGem, kKey}, {kKey}},
        {"after the pick-up",
         {.item = kBox, .when = {"Gem_Taken"}, .onPickUp = true},
         {kGem, kKey},
         {kGem, kKey},
         {kKey}},
        {"only its own view", {kKey, {"Gem_Taken"}}, all, all, {kBox}},
        {"any view", {.item = kKey, .when = {"Gem_Taken"}, .anyView = true}, all, {kGem, kBox}, {kBox}},
        {"a flag unset", {kBox, {"Gem_Taken", "Coin_Taken1"}}, all, all, {kBox, kKey}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        h.tweak = [&c](LevelDefinition& d) { d.usedUp = {c.row}; };
        h.open(Bundle::Click);
        h.startNewGame();
        h.pick("key");
        ASSERT_TRUE(h.click("zoom1"));
        h.pick("box");
        // The slot's path is built from the place the inventory reports at this moment; place 2
        // would give a path ending in i2. Places shift as items come and go, so a fixed name would
        // be fragile.
        ASSERT_TRUE(
            h.click("mcContent.mcContainer.i" + std::to_string(h.game().inventory().checkGroupplace(kBox))));
        ASSERT_EQ(h.label(), "iner1");
        h.pick("gem");
        EXPECT_EQ(h.held(), c.afterGem);
        ASSERT_TRUE(h.click("closeBtn"));
        EXPECT_EQ(h.held(), c.afterClose);

        Harness resumed;
        resumed.tweak = h.tweak;
        // The record is written by hand, so that continuing has only the flags and the item list
        // to go by and no earlier play in the same harness. It has to be in the shell before the
        // level is opened.
        Value r = Value::record();
        r.set("saved", "saved");
        r.set("saveCheck", true);
        r.set("labelname", "main1");
        for (const char* flag : {"Key_Taken", "Box_Taken", "Gem_Taken"}) {
            r.set(flag, true);
        }
        Value items = Value::array();
        items.push(kBox);
        items.push(kKey);
        r.set("invFrameHint", items);
        resumed.shell.records[kLevelId] = r;
        resumed.open(Bundle::Click);
        ASSERT_TRUE(resumed.click("continuebtn"));
        resumed.wait(5);
        EXPECT_EQ(resumed.held(), c.onResume);
    }
}

TEST(TaskRows, ThePickUpThatSetsTheLastFlagCompletesTheTask) {
    Harness h;
    // The row has number 3, and its completion is read as the flag task3. One of its two flags is
    // not enough, so the key leaves the task open and the box closes it.
    h.tweak = [](LevelDefinition& d) { d.tasksByFlags = {{3, {"Key_Taken", "Box_Taken"}}}; };
    h.open(Bundle::Click);
    h.startNewGame();
    h.pick("key");
    EXPECT_FALSE(h.state().flag("task3"));
    ASSERT_TRUE(h.click("zoom1"));
    h.pick("box");
    EXPECT_TRUE(h.state().flag("task3"));
    EXPECT_TRUE(h.find("taskpanel")->visible()) << "completing opens the panel";
}

// The task comes at the end of the slot's pop: a level left during it (the item landed and saved) gets
// the task from the taken flags when it is continued.
TEST(TaskRows, ALevelLeftDuringTheLastPickUpsPopCompletesTheTaskWhenContinued) {
    Harness h;
    h.tweak = [](LevelDefinition& d) { d.tasksByFlags = {{3, {"Key_Taken"}}}; };
    h.open(Bundle::Click);
    h.startNewGame();
    ASSERT_TRUE(h.click("key"));
    // Time moves in steps of 10 ms so that the loop stops right after the landing sets the flag,
    // while the pop has barely begun. One long wait could run past the pop. After 3000 ms the loop
    // gives up and the assertion below reports it.
    for (int ms = 0; ms < 3000 && !h.state().flag("Key_Taken"); ms += 10) {
        h.wait(10);
    }
    ASSERT_TRUE(h.state().flag("Key_Taken"));
    ASSERT_TRUE(h.game().pickingUp()) << "the slot still pops";
    h.leave();
    // The same harness is opened again, so the shell still has the record saved at the landing and
    // the tweak puts the same task row into the level.
    h.open(Bundle::Click);
    ASSERT_TRUE(h.click("continuebtn"));
    h.wait(5);
    EXPECT_TRUE(h.state().flag("task3"));
    EXPECT_TRUE(h.find("taskpanel")->visible()) << "completing opens the panel";
}

} // namespace
} // namespace fixture
