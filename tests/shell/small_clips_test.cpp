// The shell's small clips by class: labels that pick the player's language and take the presses
// their class says, decorations that stand still and let presses through, popups that their close
// button hides, and the main-menu button that leaves a level.
#include "tests/shell/level_road.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Clip;
using run::press;
using run::ShellRun;
using run::StorageFolder;

// Makes a clip of the named class through the main screen's own class lookup and adds it to the
// main screen, so it runs with the shell's language and stage around it. A class that is missing
// or is no Clip fails the test here but still returns null, because EXPECT does not stop the
// caller. Callers that go on to use the clip therefore assert it first.
std::shared_ptr<Clip> placed(MainScreen& main, const std::string& className, double x = 100, double y = 100) {
    auto clip = std::dynamic_pointer_cast<Clip>(main.getClass(className));
    EXPECT_TRUE(clip) << className;
    if (clip) {
        clip->setPosition(x, y);
        main.addChild(clip);
    }
    return clip;
}

// Brings a fresh run to the home page with Spanish picked, which gives the label cases a known
// language to look for. A failed ASSERT in SetUp keeps the test body from running on the wrong
// page.
struct SmallClipsOnTheHomePage : ::testing::Test {
    void SetUp() override {
        ASSERT_GT(run.runUntilFrame(kLangPage), -1);
        ASSERT_TRUE(press(run.main->placedClip("languagePanel")->child("l14"))); // Spanish
        ASSERT_TRUE(press(run.main->placedClip("Titlecontinue5")));
        ASSERT_EQ(main().currentFrame(), kGameSelection);
    }
    MainScreen& main() { return *run.main; }
    StorageFolder folder;
    // Declared after folder because it is built from it, and so also destroyed before it.
    ShellRun run{folder};
};

TEST_F(SmallClipsOnTheHomePage, LabelsPickTheLanguageAndTakeThePressesTheirClassSays) {
    const struct {
        const char* name;
        const char* key;
        bool own;      // the label itself takes presses
        bool children; // its children do
        bool again;    // sent to its frame 25 it picks the language again
    } cases[] = {
        {"GFSNcopy2_611", "spanish", false, false, false},
        {"GFSNcopy3_640", "spanish", false, false, false},
        {"asdwdcopy_284", "spanish", false, false, true},
        {"Symbol1_92", "spanish", true, false, false},
        {"Symbol108copy3_639", "spanish", true, true, false},
        {"Symbol24copy_292", "spanish", true, true, true},
        {"Symbol1copy88_114", "spanish", true, true, false},
        {"SDVHJcopy6_191", "spanish", false, false, false},
        {"adsukfvsdfgcopy4_193", "spanish", true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto label = placed(main(), c.name);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->currentLabel(), c.key);
        EXPECT_EQ(label->mouseEnabled(), c.own);
        EXPECT_EQ(label->mouseChildren(), c.children);
        // A label may run its language choice again on frame 25 or simply stay there. Comparing
        // the result as a bool lets one line check both: asdwdcopy_284 must be back on "spanish",
        // while Symbol1_92 must not be.
        label->gotoAndStop(25);
        EXPECT_EQ(label->currentLabel() == c.key, c.again);
    }
}

TEST_F(SmallClipsOnTheHomePage, DecorationsStandStillAndLetPressesThrough) {
    const struct {
        const char* name;
        bool own;
        bool children;
        bool stopped;
    } cases[] = {
        {"SDVHJcopy2_627", false, false, true},    {"SDVHJcopy8_606", false, false, true},
        {"Symbol76copy2_458", false, false, true}, {"Symbol8copy6_126", false, true, true},
        {"Symbol35copy3_493", true, false, true},  {"Tween1copy_83", false, true, false},
        {"Symbol1copy40_541", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto decoration = placed(main(), c.name);
        ASSERT_TRUE(decoration);
        EXPECT_EQ(decoration->mouseEnabled(), c.own);
        EXPECT_EQ(decoration->mouseChildren(), c.children);
        // Tween1copy_83 is the one row that goes on playing once placed; the others must already
        // stand still.
        EXPECT_EQ(decoration->isPlaying(), !c.stopped);
    }
    // A press on a decoration reaches the button beneath it.
    int clicks = 0;
    // The button goes in first and the decoration second at the same position, so the decoration
    // lies over it. SDVHJcopy2_627 takes no presses itself or through its children, so the press
    // has to land on the button.
    auto button = std::make_shared<Clip>();
    button->setSize({60, 60});
    button->setPosition(600, 300);
    button->on(platform::Pointer::Click, "count", [&clicks] { ++clicks; });
    main().addChild(button);
    placed(main(), "SDVHJcopy2_627", 600, 300);
    ASSERT_TRUE(press(button));
    EXPECT_EQ(clicks, 1);

    const auto animation = placed(main(), "Symbol1copy40_541");
    // The table above showed this clip at rest, so it has to be started by hand. After ten seconds
    // it must have halted by itself on frame 119 and not have looped.
    animation->play();
    run.advance(10000);
    EXPECT_EQ(animation->currentFrame(), 119);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FALSE(placed(main(), "Symbol62_174")->visible());
}

TEST_F(SmallClipsOnTheHomePage, APopupsCloseButtonPlaysTheClickAndHidesIt) {
    const struct {
        const char* name;
        const char* close;
        bool hiddenAtRest;
    } cases[] = {{"Symbol1copy29_31", "btnClose", true},
                 {"Symbol55copy_129", "clbtn", false},
                 {"mcSeverNotConnectcopy9_239", "btnClose", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto popup = placed(main(), c.name, 390, 200);
        ASSERT_TRUE(popup);
        EXPECT_EQ(popup->visible(), !c.hiddenAtRest);
        // Two of the three popups are hidden at rest, and a hidden clip takes no presses.
        popup->setVisible(true); // its owner shows it
        // Empties the log so that the count of one below covers this press alone.
        run.sounds.clear();
        ASSERT_TRUE(press(popup->child(c.close)));
        EXPECT_FALSE(popup->visible());
        EXPECT_EQ(run.sounds.log().size(), 1u) << "the click";
    }
    // A new copy, untouched by the press in the loop, shows how the inner clip stands when the
    // popup is first made.
    const auto retrieve = placed(main(), "Symbol1copy29_31");
    EXPECT_EQ(retrieve->child<Clip>("pros")->currentFrame(), 1);
    EXPECT_FALSE(retrieve->child<Clip>("pros")->isPlaying());
}

TEST(SmallClips, TheMainMenuButtonLeavesTheLevelItIsShownIn) {
    road::ServerFolder server;
    test_support::LevelServer levels{server.path()};
    StorageFolder storage;
    // The road works with the storage and the level server by reference and pointer, so both are
    // declared before it and outlive it.
    road::LevelRoad road(storage, &levels);
    road.start();
    road.main().gotoAndStop("gameselection");
    road.open(road::kPackagedLevel);
    ASSERT_TRUE(road.runUntil([&] { return road.hosted(); }));
    auto button = std::dynamic_pointer_cast<Clip>(road.main().getClass("fgdfghcopy2_449"));
    ASSERT_TRUE(button);
    // The button is put inside the level's own clip and not on the main screen, as it has to find
    // its way out of the level it is shown in. That is why placed() is not used here.
    road.main().runningGameClip()->clip()->addChild(button);
    EXPECT_FALSE(button->isPlaying());
    road.click(button->child("MainMeneumc"));
    EXPECT_EQ(road.main().currentFrame(), kGameSelection);
    EXPECT_FALSE(road.hosted());
    // Leaving through the menu must not leave the flag for a next level set.
    EXPECT_FALSE(road.main().nextFin);
}

} // namespace
} // namespace shell
