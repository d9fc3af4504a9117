// The home page's settings panel: its sound switches and what they save, the sound switches levels
// call, the account buttons, the contact frame and the help page.
#include "platform/core/amf3.h"
#include "shell/language_choice.h"
#include "shell/settings_panel.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"
#include "tests/support/value_print.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Clip;
using platform::Value;
using run::press;
using run::ShellRun;
using run::StorageFolder;

// The tests press the panel's buttons and compare what each press leaves in several places: the
// button's frame, the flag on the main screen, the save file and the logs of sounds and service
// calls. The two sound flags read the other way round from their names: bgsoundoff and
// effectsoundoff are true while the sound is on, and the button then stands on frame 1. Saved
// values are decoded from storage at each call, so a match proves that the press itself wrote the
// file. Logs are cleared before a step whose entries are counted.
Value saved(StorageFolder& folder, const char* key) {
    return platform::amf3::decode(folder.storage().read(kMainSaveFile).valueOr({})).valueOr(Value()).get(key);
}

// Matches by prefix, so "play" covers any sound played once, while a longer prefix picks out a
// single sound.
int count(const std::vector<std::string>& log, std::string_view prefix) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& line) { return line.starts_with(prefix); }));
}

// A run on the home page with a language confirmed on an earlier start, and the panel open.
class SettingsPanel : public ::testing::Test {
protected:
    // Makes two starts on one folder. The first only confirms the language and ends with its
    // block, before the second opens the same storage. The checks are EXPECT because the ASSERT
    // forms return from the function, which a constructor does not allow.
    explicit SettingsPanel(bool standIns = true) {
        {
            ShellRun first(folder);
            EXPECT_GT(first.runUntilFrame(kLangPage), -1);
            first.main->language().firstContinue();
        }
        run = std::make_unique<ShellRun>(folder, standIns);
        EXPECT_GT(run->runUntilFrame(kGameSelection), -1);
        main().settingmcfun();
    }
    MainScreen& main() { return *run->main; }
    std::shared_ptr<Clip> panel() { return main().placedClip("settMC"); }
    // Looks the part up afresh on each call, since changing the panel's frame removes parts and
    // places them again; a pointer kept from before could be stale.
    std::shared_ptr<Clip> part(const char* name) { return panel()->child<Clip>(name); }
    const std::vector<std::string>& sounds() { return run->sounds.log(); }

    // Declared before run, so the storage outlives the shell that uses it.
    StorageFolder folder;
    std::unique_ptr<ShellRun> run;
};

class SettingsPanelWithoutServices : public SettingsPanel {
protected:
    // Passes false for standIns, so the same set-up runs without the services the other tests rely
    // on.
    SettingsPanelWithoutServices() : SettingsPanel(false) {}
};

TEST_F(SettingsPanel, TheMusicSwitchStopsAndStartsTheMusicAndSavesAtOnce) {
    ASSERT_TRUE(panel()->visible());
    ASSERT_EQ(part("btnSound")->currentFrame(), 1) << "music on";
    // Drops what the start itself played, so the counts below belong to this one press.
    run->sounds.clear();
    ASSERT_TRUE(press(part("btnSound")));
    EXPECT_EQ(part("btnSound")->currentFrame(), 2);
    // False means the music is now off.
    EXPECT_FALSE(main().bgsoundoff);
    EXPECT_EQ(saved(folder, "bgsoundoff"), Value(false));
    EXPECT_EQ(count(sounds(), "stopAll"), 1);
    EXPECT_EQ(count(sounds(), "loop bgSnd"), 0);

    ASSERT_TRUE(press(part("btnSound")));
    EXPECT_EQ(part("btnSound")->currentFrame(), 1);
    EXPECT_TRUE(main().bgsoundoff);
    EXPECT_EQ(saved(folder, "bgsoundoff"), Value(true));
    EXPECT_EQ(count(sounds(), "loop bgSnd 0.3"), 1);
}

// The panel's switch decides on the click before it flips the flag, so it is heard on the way off
// and not on the way on.
TEST_F(SettingsPanel, TheEffectsSwitchClicksOnlyOnTheWayOff) {
    run->sounds.clear();
    ASSERT_TRUE(press(part("btnMute")));
    EXPECT_EQ(count(sounds(), "play clickingSnd"), 1) << "heard while effects were still on";
    EXPECT_EQ(part("btnMute")->currentFrame(), 2);
    EXPECT_FALSE(main().effectsoundoff);
    EXPECT_EQ(saved(folder, "effectsoundoff"), Value(false));

    run->sounds.clear();
    ASSERT_TRUE(press(part("btnMute")));
    // The prefix "play" rules out every sound, not just the click.
    EXPECT_EQ(count(sounds(), "play"), 0);
    EXPECT_TRUE(main().effectsoundoff);
    EXPECT_EQ(saved(folder, "effectsoundoff"), Value(true));
}

// Levels change the same flags through the shell's handle while the panel is closed, so the panel
// has to read them again when it opens.
TEST_F(SettingsPanel, TheSwitchesShowTheFlagsThatALevelChanged) {
    ASSERT_TRUE(press(part("clos"), false));
    EXPECT_FALSE(panel()->visible());

    // A level's music button, twice and then once more: each writes, the second undoes the first.
    main().shellHandle().bgmutefun();
    EXPECT_EQ(saved(folder, "bgsoundoff"), Value(false));
    main().shellHandle().bgmutefun();
    EXPECT_EQ(saved(folder, "bgsoundoff"), Value(true));
    // A second entry point for the same toggle: the flag goes from true to false, just as with
    // bgmutefun.
    main().shellHandle().mutefunBgSound();
    EXPECT_FALSE(main().bgsoundoff);
    EXPECT_EQ(saved(folder, "bgsoundoff"), Value(false));
    // A level's effects button: on to off silently, off to on with the click.
    run->sounds.clear();
    // The reverse of the panel's switch: the flag flips first and the click follows only if
    // effects are then on.
    main().shellHandle().mutefun();
    EXPECT_FALSE(main().effectsoundoff);
    EXPECT_EQ(count(sounds(), "play"), 0);

    // Opening the panel again sets both faces from the flags, which are now false.
    main().settingmcfun();
    EXPECT_EQ(part("btnSound")->currentFrame(), 2);
    EXPECT_EQ(part("btnMute")->currentFrame(), 2);
    ASSERT_TRUE(press(part("btnSound")));
    EXPECT_TRUE(main().bgsoundoff) << "a press on the off face turns the music on";

    main().shellHandle().mutefun();
    EXPECT_TRUE(main().effectsoundoff);
    EXPECT_EQ(saved(folder, "effectsoundoff"), Value(true));
    // One click since the log was cleared: the first toggle and the music press fell while effects
    // were off, and only the last toggle made a sound.
    EXPECT_EQ(count(sounds(), "play clickingSnd"), 1) << "heard now that effects are on";

    // The next start sets the switches from the saved flags.
    run.reset();
    // Starts after the earlier shell is gone, so it can know the flags only from the save file.
    ShellRun next(folder);
    ASSERT_GT(next.runUntilFrame(kGameSelection), -1);
    next.main->settingmcfun();
    EXPECT_EQ(next.main->placedClip("settMC")->child<Clip>("btnSound")->currentFrame(), 1);
    EXPECT_EQ(next.main->placedClip("settMC")->child<Clip>("btnMute")->currentFrame(), 1);
}

TEST_F(SettingsPanel, SignInAndAccountSwitchFollowTheAccount) {
    // This second start signed in by itself; the player signed out elsewhere, and the home page's
    // set-up shows the buttons for that.
    ASSERT_TRUE(run->behaviours.set("gameServices.signedIn", "false"));
    // The sign-in state was changed behind the shell's back, so the buttons follow only once the
    // set-up runs again.
    main().setoverridefun();
    EXPECT_TRUE(part("gplayLogin")->visible()) << "signed out";
    EXPECT_FALSE(part("switchAcc")->visible());

    run->recorder.clear();
    // Signed out, the leaderboard button leads to the sign-in prompt and makes no service call.
    ASSERT_TRUE(press(part("leaderbtn")));
    EXPECT_TRUE(run->recorder.matching("gameServices showLeaderboard").empty())
        << "signed out: no leaderboard";
    const auto signInPrompt = main().placedClip("loginpopup");
    EXPECT_TRUE(signInPrompt->visible()) << "but the sign-in prompt";
    ASSERT_TRUE(press(signInPrompt->child("clbtn")));
    EXPECT_FALSE(signInPrompt->visible());

    ASSERT_TRUE(press(part("gplayLogin")));
    // The sign-in is not finished on the press itself; the buttons change once time has passed.
    run->advance(250);
    EXPECT_FALSE(part("gplayLogin")->visible());
    EXPECT_TRUE(part("switchAcc")->visible());
    ASSERT_TRUE(press(part("leaderbtn")));
    ASSERT_TRUE(press(part("LoadcloudSave")));
    EXPECT_EQ(run->recorder.matching("gameServices showLeaderboard").size(), 1u);
    EXPECT_EQ(run->recorder.matching("gameServices listSavedGames").size(), 1u) << "the manual cloud check";
    // Gives the cloud check time to run to its end.
    run->advance(2000);
    EXPECT_FALSE(main().placedClip("RT_POP")->visible());
    ASSERT_TRUE(press(main().placedClip("SyMc")->child("syncpop_mc.btnClose")))
        << "it ends in the sync popup";

    run->recorder.clear();
    ASSERT_TRUE(press(part("switchAcc")));
    // Stops between the two steps: after 210 the sign-out is done and no sign-in has been asked
    // for; it follows within the next 250.
    run->advance(210);
    EXPECT_TRUE(part("gplayLogin")->visible()) << "signed out";
    EXPECT_FALSE(part("switchAcc")->visible());
    EXPECT_TRUE(run->recorder.matching("gameServices signIn").empty());
    run->advance(250);
    EXPECT_EQ(run->recorder.matching("gameServices signIn").size(), 1u) << "a sign-in follows the sign-out";

    ASSERT_TRUE(press(part("rateus"), false));
    EXPECT_EQ(run->recorder.matching("analytics RATE"),
              std::vector<std::string>{"analytics RATE content_type=RATING_EVENT item_id=RateLevel"});
}

TEST_F(SettingsPanelWithoutServices, TheAccountSwitchIsHiddenAndTheButtonsStartNothing) {
    EXPECT_FALSE(part("switchAcc")->visible());
    // The button still takes the press; there is just nothing for it to start.
    EXPECT_TRUE(press(part("gplayLogin")));
    EXPECT_TRUE(press(part("LoadcloudSave")));
    // The recorder is not cleared in this test, so the start itself has made no service call
    // either.
    EXPECT_TRUE(run->recorder.entries().empty());
}

TEST_F(SettingsPanel, TheContactFrameLeadsBackToARefreshedPanel) {
    ASSERT_TRUE(press(part("contact")));
    EXPECT_EQ(panel()->currentFrame(), 2);
    // mailpop is found on frame 2, whereas the switches are gone there.
    ASSERT_NE(part("mailpop"), nullptr);
    EXPECT_EQ(part("btnSound"), nullptr) << "the switches belong to frame 1";

    // Turns the music off while the switch is not on the stage, so its face can be right
    // afterwards only if it is set from the flag.
    main().shellHandle().bgmutefun(); // a change meanwhile
    ASSERT_TRUE(press(part("mailpop.btnClose")));
    EXPECT_EQ(panel()->currentFrame(), 1);
    EXPECT_EQ(part("btnSound")->currentFrame(), 2) << "set up again from the flags";
    // The switch was placed anew with frame 1, so a press that works shows its handler was
    // attached again.
    ASSERT_TRUE(press(part("btnSound")));
    EXPECT_TRUE(main().bgsoundoff) << "its buttons are armed again";
}

TEST_F(SettingsPanel, TheHelpPageIsReachedAndLeftByItsButtonOrTheBackKey) {
    // Returns false off the help page and leaves the key to others; true, as below, means the key
    // was used.
    EXPECT_FALSE(main().helpPageBackKey()) << "the back key is not the help page's elsewhere";
    ASSERT_TRUE(press(part("playbtn"), false));
    EXPECT_EQ(main().currentFrame(), kHelpPage);
    EXPECT_FALSE(panel()->visible()) << "the panel closes with the home page";
    ASSERT_TRUE(press(main().placedClip("helpBack")));
    EXPECT_EQ(main().currentFrame(), kGameSelection);

    // Enters by a direct call this time, so the back key is tried as the way out in place of the
    // button.
    main().settings().help();
    ASSERT_EQ(main().currentFrame(), kHelpPage);
    EXPECT_TRUE(main().helpPageBackKey());
    EXPECT_EQ(main().currentFrame(), kGameSelection);
}

} // namespace
} // namespace shell
