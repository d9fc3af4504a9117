// Variation points that only some levels set, tried on the fixture level with that one setting changed.
#include "engine/api/scene_rules.h"
#include "engine/clock.h"
#include "engine/hints/hints.h"
#include "harness.h"
#include "platform/runtime/text_field.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace fixture {
namespace {

using engine::LevelDefinition;
using platform::Value;

std::string textOf(Harness& h, const std::string& path) {
    auto t = h.game().child<platform::TextField>(path);
    return t ? t->text() : "<missing>";
}

bool visible(Harness& h, const std::string& path) {
    auto o = h.find(path);
    return o && o->visible();
}

// Index of the first recorder line that starts with it, or -1.
int firstLine(Harness& h, const std::string& line) {
    const auto& log = h.recorder.log();
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].rfind(line, 0) == 0) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Takes the three coins and feeds them to the meter, which completes task 2 and opens the panel.
void feedTheMeter(Harness& h) {
    ASSERT_TRUE(h.click("zoom1"));
    for (const char* coin : {"coin1", "coin2", "coin3"}) {
        h.pick(coin);
    }
    ASSERT_TRUE(h.click("downbtn"));
    ASSERT_TRUE(h.click("bmain2"));
    ASSERT_TRUE(h.click("zoom2"));
    for (int n = 0; n < 3; ++n) {
        h.drag(1, "meter");
    }
    ASSERT_TRUE(h.state().flag("task2"));
    ASSERT_TRUE(visible(h, "taskpanel"));
}

class Variants : public testing::TestWithParam<Bundle> {
protected:
    void open(std::function<void(LevelDefinition&)> tweak) {
        h.tweak = std::move(tweak);
        h.open(GetParam());
    }
    Harness h;
};

INSTANTIATE_TEST_SUITE_P(Bundles, Variants, testing::Values(Bundle::Down, Bundle::Click),
                         [](const auto& test) { return test.param == Bundle::Down ? "Down" : "Click"; });

// The starter levels: one task, no final scene, and a score clip on "cong" whose end runs the score steps.
TEST_P(Variants, OneTaskLevelEndsOnAScoreClipOfItsOwn) {
    open([](LevelDefinition& d) {
        d.settings.taskCount = 1;
        d.settings.scorePage = engine::ScorePage::EndClip;
        d.settings.endSounds = {{7, "levelcomplete", false}};
    });
    h.startNewGame();
    feedTheMeter(h);
    const int seconds = h.state().count("timeCount");
    h.recorder.clear();
    ASSERT_TRUE(h.click("taskpanel.btclose"));
    EXPECT_EQ(h.label(), "cong") << "the one task's close goes straight to the score page";
    h.wait(100);
    EXPECT_EQ(h.shell.count("shared_object"), 0) << "the score steps wait for the clip's end";
    EXPECT_NE(h.game().scoreText(), std::to_string(engine::scoreFor(seconds)));
    EXPECT_EQ(h.sounds("play levelcomplete"), 0) << "the clip's sound comes at its frame 7";
    EXPECT_TRUE(h.game().sount());

    h.wait(1000);
    EXPECT_EQ(h.sounds("play levelcomplete"), 1);
    EXPECT_EQ(h.shell.count("shared_object"), 1);
    EXPECT_EQ(h.game().scoreText(), std::to_string(engine::scoreFor(seconds)));
    EXPECT_FALSE(h.game().sount());
    EXPECT_EQ(h.shell.records[kLevelId].size(), 0u) << "the finished game is no longer saved";
    h.wait(5000);
    EXPECT_EQ(h.shell.records[kLevelId].size(), 0u)
        << "the clock stopped with the panel: no tick saves again";

    ASSERT_TRUE(h.click("playagnbtn"));
    EXPECT_EQ(h.label(), "start");
    EXPECT_FALSE(visible(h, "continuebtn"));
}

// Two ways to the score page: the second arrival neither scores nor completes again, and the task
// panel does not stay over the page.
TEST_P(Variants, ScorePageOncePerGame) {
    open([](LevelDefinition& d) {
        d.settings.taskCount = 1;
        d.settings.scoreOncePerGame = true;
    });
    h.startNewGame();
    feedTheMeter(h);
    ASSERT_TRUE(h.click("taskpanel.btclose"));
    h.wait(100);
    ASSERT_EQ(h.label(), "cong");
    ASSERT_EQ(h.shell.count("shared_object"), 1);
    h.game().gotoAndStop("main1");
    h.game().FinishAll();
    h.game().gotoAndStop("cong");
    h.wait(100);
    EXPECT_EQ(h.shell.count("shared_object"), 1);
    EXPECT_FALSE(visible(h, "taskpanel"));
}

// Level 13's end clip: its own sounds, each at its frame, on channels of their own.
TEST_P(Variants, EndClipPlaysTheLevelsSoundsAtTheirFrames) {
    open([](LevelDefinition& d) {
        d.settings.finalOnResume = true;
        d.settings.endSounds = {{2, "end", true}, {4, "tick", true}};
    });
    h.leave();
    Value r = Value::record();
    r.set("saved", "saved");
    r.set("saveCheck", true);
    r.set("timeCount", 30);
    for (const char* key :
         {"task1", "task2", "task3", "task_show", "task1_show", "task2_show", "task3_show"}) {
        r.set(key, true);
    }
    h.shell.records[kLevelId] = r;
    h.open(GetParam());
    ASSERT_TRUE(h.click("continuebtn"));
    h.wait(5);
    ASSERT_EQ(h.label(), "final");
    EXPECT_EQ(h.sounds("play end"), 1);
    EXPECT_EQ(h.sounds("play tick"), 0);
    h.wait(1000);
    EXPECT_EQ(h.label(), "cong");
    EXPECT_EQ(h.sounds("play tick"), 1);
    EXPECT_LT(firstLine(h, "play end"), firstLine(h, "play tick"));
    EXPECT_EQ(h.sounds("play levelcomplete"), 0);
    EXPECT_EQ(h.game().scoreText(), std::to_string(engine::scoreFor(30)));
}

TEST_P(Variants, AnEndClipWithNothingToPlayStillEndsTheLevel) {
    open([](LevelDefinition& d) {
        d.settings.finalOnResume = true;
        d.settings.levelCompleteClip = "bgf"; // a one-frame clip
    });
    h.leave();
    Value r = Value::record();
    r.set("saved", "saved");
    r.set("saveCheck", true);
    for (const char* key :
         {"task1", "task2", "task3", "task_show", "task1_show", "task2_show", "task3_show"}) {
        r.set(key, true);
    }
    h.shell.records[kLevelId] = r;
    h.open(GetParam());
    ASSERT_TRUE(h.click("continuebtn"));
    h.wait(100);
    EXPECT_EQ(h.label(), "cong");
    EXPECT_EQ(h.shell.count("shared_object"), 1);
}

// The coin counter's first refresh and the saveCheck marker, by the moment each level does them.
TEST(SetUpMoments, CoinCounterAndSaveCheck) {
    struct Case {
        engine::CoinRefresh when;
        bool atSetUp, atStart, after50;
    };
    for (const Case& c : {Case{engine::CoinRefresh::SetUp, true, true, true},
                          Case{engine::CoinRefresh::GameStart, false, true, true},
                          Case{engine::CoinRefresh::AfterSetUp, false, false, true}}) {
        Harness h;
        h.shell.coins = 77;
        h.tweak = [&c](LevelDefinition& d) { d.settings.coinRefresh = c.when; };
        h.open(Bundle::Down);
        ASSERT_TRUE(h.click("playbtn"));
        ASSERT_TRUE(h.click("backbtn"));
        EXPECT_EQ(textOf(h, "Nearnbtn1.txtCoins") == "77", c.atSetUp);
        h.wait(5);
        EXPECT_EQ(textOf(h, "Nearnbtn1.txtCoins") == "77", c.atStart);
        h.wait(45);
        EXPECT_EQ(textOf(h, "Nearnbtn1.txtCoins") == "77", c.after50);
    }
    {
        // Leaving before the delayed refresh: it never runs on the level that is gone.
        Harness h;
        h.tweak = [](LevelDefinition& d) { d.settings.coinRefresh = engine::CoinRefresh::AfterSetUp; };
        h.open(Bundle::Down);
        ASSERT_TRUE(h.click("playbtn"));
        ASSERT_TRUE(h.click("backbtn"));
        h.wait(20);
        h.leave();
        h.wait(100);
    }
    for (bool atSetUp : {false, true}) {
        Harness h;
        h.tweak = [atSetUp](LevelDefinition& d) { d.settings.saveCheckAtSetUp = atSetUp; };
        h.open(Bundle::Click);
        ASSERT_TRUE(h.click("playbtn"));
        ASSERT_TRUE(h.click("backbtn"));
        ASSERT_EQ(h.label(), "game");
        EXPECT_EQ(h.record().get("saveCheck").asBool(), atSetUp);
        h.wait(5);
        EXPECT_TRUE(h.record().get("saveCheck").asBool());
    }
}

// The music follows the shell's flag or the root's copy of it, as the level says.
TEST(SoundVariants, MusicFollowsTheShellOrTheRootCopy) {
    for (bool fromShell : {false, true}) {
        Harness h;
        h.tweak = [fromShell](LevelDefinition& d) { d.settings.musicFromShell = fromShell; };
        h.open(Bundle::Down);
        h.shell.music = false; // changed in the shell after the hand-over copied it
        h.recorder.clear();
        h.game().levelsound();
        EXPECT_EQ(h.sounds("loop bgSound"), fromShell ? 0 : 1);
    }
}

// The title gate keeps the music off on "start"; with the pages gate also on "inst" and "cong".
TEST(SoundVariants, MusicStaysOffOnTheGatedPages) {
    for (bool pages : {false, true}) {
        Harness h;
        h.tweak = [pages](LevelDefinition& d) {
            d.settings.musicStart.titleGate = true;
            d.settings.musicStart.pagesGate = pages;
        };
        h.open(Bundle::Down);
        for (const char* page : {"start", "inst", "cong"}) {
            SCOPED_TRACE(page);
            h.game().gotoAndStop(page);
            h.recorder.clear();
            h.game().levelsound();
            EXPECT_EQ(h.sounds("loop bgSound"), std::string(page) == "start" || pages ? 0 : 1);
        }
    }
}

// The effect, own and glow players at the level's volumes.
TEST(SoundVariants, PlayersAtTheLevelsVolumes) {
    for (const double volume : {0.8, 1.0}) {
        Harness h;
        h.tweak = [volume](LevelDefinition& d) {
            d.settings.effectVolume = volume;
            d.settings.ownSoundVolume = volume;
            d.settings.glowVolume = volume;
        };
        h.open(Bundle::Down);
        h.recorder.clear();
        h.game().playsound("KeyOpen");
        h.game().playsound1("ObjectFix");
        h.game().glowsound();
        const std::string at = volume == 1.0 ? " 1 " : " 0.8 ";
        for (const char* name : {"KeyOpen", "ObjectFix", "glSound"}) {
            EXPECT_EQ(h.sounds(std::string("play ") + name + at), 1) << name << " at" << at;
        }
    }
}

// A navigation press hides the message clip where the level's table says so: by the kind of press,
// with names that differ from their kind. Every entry here leaves the message, so only the press acts.
TEST(NavigationVariants, PressesHideTheMessageWhereTheLevelsTableSaysSo) {
    using Set = std::function<void(engine::Settings&)>;
    struct Case {
        const char* what;
        Set set;
        const char* from;
        const char* press;
        bool hides;
    };
    const Case cases[] = {
        {"back arrow", {}, "zoom1", "downbtn", true},
        {"back arrow kept", [](auto& s) { s.navigationMessage.back = false; }, "zoom1", "downbtn", false},
        {"room arrow", {}, "main1", "bmain2", true},
        {"room arrows kept", [](auto& s) { s.navigationMessage.roomArrows = false; }, "main1", "bmain2",
         false},
        {"one arrow keeps it", [](auto& s) { s.navigationMessage.keeping = {"bmain2"}; }, "main1", "bmain2",
         false},
        {"the other arrow hides", [](auto& s) { s.navigationMessage.keeping = {"bmain2"}; }, "main2", "main1",
         true},
        {"close", {}, "iner1", "closeBtn", true},
        {"close kept", [](auto& s) { s.navigationMessage.closeInner = false; }, "iner1", "closeBtn", false},
        {"strip", {}, "main1", "mcUpLeft", false},
        {"strip hides", [](auto& s) { s.navigationMessage.hiding = {"mcUpLeft"}; }, "main1", "mcUpLeft",
         true},
        {"button hides",
         [](auto& s) {
             s.buttonsClickInNavigation = true;
             s.navigationMessage.hiding = {"btnMute"};
         },
         "main1", "btnMute", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        h.tweak = [&c](LevelDefinition& d) {
            for (engine::Scene& scene : d.scenes) {
                scene.message = engine::kKeep;
            }
            if (c.set) {
                c.set(d.settings);
            }
        };
        h.open(Bundle::Click);
        h.startNewGame();
        if (std::string(c.from) == "iner1") {
            ASSERT_TRUE(h.click("zoom1"));
            h.pick("box");
            ASSERT_TRUE(h.click("mcContent.mcContainer.i1"));
            ASSERT_EQ(h.label(), "iner1");
        } else {
            h.game().gotoAndStop(c.from);
        }
        h.game().MTxtFun(1, 0);
        ASSERT_TRUE(h.click(c.press));
        EXPECT_EQ(visible(h, "Mtxt"), !c.hides);
    }
}

// A resume in a view whose entry shows a message hides it again where the level says so.
TEST(SetUpMoments, ResumeHidesTheSavedViewsEntryMessageWhereTheLevelSaysSo) {
    for (const bool hides : {false, true}) {
        SCOPED_TRACE(hides ? "hidden" : "shown");
        Harness h;
        h.tweak = [hides](LevelDefinition& d) {
            d.settings.startHidesEntryMessage = hides;
            for (engine::Scene& scene : d.scenes) {
                if (scene.label == "zoom1") {
                    scene.message = {.rule = engine::SceneMessage::Rule::Page, .page = 2};
                }
            }
        };
        h.open(Bundle::Down);
        h.startNewGame();
        ASSERT_TRUE(h.click("zoom1"));
        h.pick("coin1");
        h.leave();
        h.open(Bundle::Down);
        ASSERT_TRUE(h.click("continuebtn"));
        h.wait(5);
        ASSERT_EQ(h.label(), "zoom1");
        EXPECT_EQ(visible(h, "Mtxt"), !hides);
    }
}

// The hint button clicks before its request, after it, or both.
TEST(SoundVariants, HintButtonClicksWhereTheLevelSaysSo) {
    using S = engine::HintButtonSound;
    for (const auto& [when, clicks] :
         {std::pair{S::Before, 1}, std::pair{S::After, 1}, std::pair{S::Both, 2}}) {
        Harness h;
        h.tweak = [when = when](LevelDefinition& d) { d.hints.settings.buttonSound = when; };
        h.open(Bundle::Down);
        h.startNewGame();
        h.recorder.clear();
        h.game().hints().BghintFun();
        EXPECT_EQ(h.sounds("play ClickSnd1"), clicks);
    }
}

TEST(InventoryVariants, HoverFieldShowsAndHidesWhereTheLevelSaysSo) {
    for (bool shows : {false, true}) {
        Harness h;
        h.tweak = [shows](LevelDefinition& d) { d.settings.hoverShowsField = shows; };
        h.open(Bundle::Down);
        h.startNewGame();
        h.pick("key");
        EXPECT_EQ(visible(h, "txtobjMc.txtObject"), !shows);
        const platform::Rect b = h.game().slot(1)->bounds();
        h.stage.pointerMove(b.x + b.width / 2, b.y + b.height / 2);
        EXPECT_EQ(textOf(h, "txtobjMc.txtObject"), "Key");
        EXPECT_TRUE(visible(h, "txtobjMc.txtObject"));
        h.stage.pointerMove(600, 300);
        EXPECT_EQ(textOf(h, "txtobjMc.txtObject"), "");
        EXPECT_EQ(visible(h, "txtobjMc.txtObject"), !shows);
    }
}

// The flying copy shows from the start of the grow, or only once it has grown and shows the name.
TEST(InventoryVariants, FlyingCopyShowsWhereTheLevelSaysSo) {
    for (bool hidden : {false, true}) {
        Harness h;
        h.tweak = [hidden](LevelDefinition& d) { d.settings.flyHiddenWhileGrowing = hidden; };
        h.open(Bundle::Down);
        h.startNewGame();
        ASSERT_TRUE(h.click("key"));
        h.wait(400);
        EXPECT_EQ(visible(h, "_tween12"), !hidden);
        h.wait(500);
        EXPECT_TRUE(visible(h, "_tween12"));
        h.wait(2000);
        EXPECT_EQ(h.held(), std::vector<int>{1});
    }
}

TEST(InventoryVariants, ScrollSound) {
    for (const std::string sound : {"", "arrowsnd_99"}) {
        Harness h;
        h.tweak = [&sound](LevelDefinition& d) {
            d.settings.scrollSound = sound;
            d.settings.scrollHidesHints = !sound.empty();
        };
        h.open(Bundle::Down);
        h.startNewGame();
        h.recorder.clear();
        h.game().update(0.5);
        EXPECT_EQ(h.sounds("play arrowsnd_99"), sound.empty() ? 0 : 1);
    }
}

// Levels keeping `CframeL` use a stack only while its slot was the one pressed last (the Down bundle).
TEST_P(Variants, StackUseFollowsTheSlotPressedLast) {
    open(nullptr);
    h.startNewGame();
    h.pick("key");
    ASSERT_TRUE(h.click("zoom1"));
    h.pick("coin1");
    h.pick("coin2");
    ASSERT_EQ(h.held(), std::vector<int>({kCoin, kKey}));
    ASSERT_TRUE(h.click("mcContent.mcContainer.i2")); // the key
    const bool gated = GetParam() == Bundle::Down;
    EXPECT_EQ(h.game().useStack(kCoin, 1), !gated);
    EXPECT_EQ(h.state().count("Gobj1"), gated ? 2 : 1);
    ASSERT_TRUE(h.click("mcContent.mcContainer.i1")); // the coins
    EXPECT_TRUE(h.game().useStack(kCoin, 1));
    EXPECT_EQ(h.state().count("Gobj1"), gated ? 1 : 0);
}

TEST(InventoryVariants, LeavingTheStageMidDragShowsTheBadgeWhereTheLevelSaysSo) {
    for (bool shows : {false, true}) {
        Harness h;
        h.tweak = [shows](LevelDefinition& d) { d.settings.leaveShowsBadge = shows; };
        h.open(Bundle::Down);
        h.startNewGame();
        ASSERT_TRUE(h.click("zoom1"));
        h.pick("coin1");
        h.pick("coin2");
        const platform::Rect b = h.game().slot(1)->bounds();
        h.stage.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        h.stage.pointerMove(600, 300);
        EXPECT_FALSE(visible(h, "mcContent.mcContainer.i1.txt")) << "hidden while dragged";
        h.stage.pointerLeave();
        EXPECT_EQ(visible(h, "mcContent.mcContainer.i1.txt"), shows);
        EXPECT_FALSE(h.game().clicked()) << "the drag ended";
    }
}

// Level 14 steps progress at the start of a flight that joins a stack, and again at its end.
TEST(InventoryVariants, StackPickUpStepsAtItsStart) {
    for (bool atStart : {false, true}) {
        Harness h;
        h.tweak = [atStart](LevelDefinition& d) { d.settings.stackPickupCountsAtStart = atStart; };
        h.open(Bundle::Click); // steps at the end of a pick-up: +5 at 0, then +4
        h.startNewGame();
        ASSERT_TRUE(h.click("zoom1"));
        h.pick("coin1");
        ASSERT_EQ(h.state().count("pcount"), 5);
        ASSERT_TRUE(h.click("coin2"));
        EXPECT_EQ(h.state().count("pcount"), atStart ? 9 : 5);
        h.wait(2500);
        EXPECT_EQ(h.state().count("pcount"), atStart ? 13 : 9);
    }
}

// Level 12's bar is full only once its own flag is set, also when the panel shows every task done.
TEST_P(Variants, FullBarFlagDecidesOverTheTasks) {
    open([](LevelDefinition& d) { d.settings.barFullFlag = "Gem_Taken"; });
    h.startNewGame();
    for (const char* task : {"task1", "task2", "task3"}) {
        h.state().set(task, true);
    }
    auto bar = h.game().child<platform::Clip>("prog.lbar");
    ASSERT_TRUE(bar);
    h.game().FinishAll();
    EXPECT_LT(bar->currentFrame(), bar->totalFrames());
    h.state().set("Gem_Taken", true);
    h.game().FinishAll();
    EXPECT_EQ(bar->currentFrame(), bar->totalFrames());
}

// A level's name rule may read its flags: here "zoom2" leads to "zoom3" until the key is taken.
TEST_P(Variants, NameRuleReadsTheLevelsFlags) {
    open([](LevelDefinition& d) { d.nameRoutes = {{"zoom2", "zoom3", {}, {"Key_Taken"}}}; });
    h.startNewGame();
    ASSERT_TRUE(h.click("bmain2"));
    ASSERT_TRUE(h.click("zoom2"));
    EXPECT_EQ(h.label(), "zoom3");
    EXPECT_EQ(h.shell.SarrShownHint().size(), 0u) << "a name rule is no hotspot";
    h.state().set("Key_Taken", true);
    ASSERT_TRUE(h.click("downbtn"));
    ASSERT_TRUE(h.click("downbtn"));
    ASSERT_EQ(h.label(), "main2");
    ASSERT_TRUE(h.click("zoom2"));
    EXPECT_EQ(h.label(), "zoom2");
    EXPECT_EQ(h.shell.SarrShownHint().size(), 1u);
}

// A guided level's hooks: the back arrow and the inner-view close wait for its gate; a slot press and its
// release are reported around the examine list and the drop rules.
TEST_P(Variants, BackGateAndSlotPressHooks) {
    auto gateOpen = std::make_shared<bool>(false);
    auto events = std::make_shared<std::vector<std::string>>();
    open([gateOpen, events](LevelDefinition& d) {
        d.backGate = [gateOpen](const engine::GameFace&) { return *gateOpen; };
        d.slotPress = [events](engine::GameFace&) { events->push_back("press"); };
        d.slotRelease = [events](engine::GameFace& g) {
            events->push_back(g.state().count("coinsIn") == 0 ? "release" : "release after the use");
        };
    });
    h.startNewGame();
    ASSERT_TRUE(h.click("zoom1"));
    h.pick("box");
    ASSERT_TRUE(h.click("downbtn"));
    EXPECT_EQ(h.label(), "zoom1") << "the back arrow waits for the gate";
    ASSERT_TRUE(h.click("mcContent.mcContainer.i1"));
    ASSERT_EQ(h.label(), "iner1");
    ASSERT_TRUE(h.click("closeBtn"));
    EXPECT_EQ(h.label(), "iner1") << "so does the inner-view close";
    *gateOpen = true;
    ASSERT_TRUE(h.click("closeBtn"));
    EXPECT_EQ(h.label(), "zoom1");
    h.pick("coin1");
    ASSERT_TRUE(h.click("downbtn"));
    EXPECT_EQ(h.label(), "main1");
    ASSERT_TRUE(h.click("bmain2"));
    ASSERT_TRUE(h.click("zoom2"));
    h.drag(1, "meter"); // the newest item is in slot 1
    EXPECT_EQ(*events, (std::vector<std::string>{"press", "release", "press", "release after the use"}));
}

} // namespace
} // namespace fixture
