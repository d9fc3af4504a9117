// The language page, the language panel and its continue button, over several starts on one storage
// folder: what the player chooses, what is saved, and which labels follow a change.
#include "platform/core/amf3.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"
#include "tests/support/value_print.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Clip;
using platform::Value;
using run::press;
using run::ShellRun;
using run::StorageFolder;

// Reads the file itself, not the running shell, so a test sees only what has been written so far.
// A failed read becomes empty bytes and a failed decode a default Value, so callers get a value
// either way and fail on the field they expect.
Value savedRecord(platform::Storage& storage) {
    return platform::amf3::decode(storage.read(kMainSaveFile).valueOr({})).valueOr(Value());
}

// The buttons are children of the panel named "l" and their number, so 14 finds "l14". The panel
// must already be placed, since its pointer is used unchecked. It may be hidden, as it is after a
// start that goes to the home page.
std::shared_ptr<Clip> languageButton(const MainScreen& main, int number) {
    return main.placedClip("languagePanel")->child<Clip>("l" + std::to_string(number));
}

// The buttons that show their selected face.
std::vector<int> marked(const MainScreen& main) {
    std::vector<int> numbers;
    // The panel must hold buttons 1 to 25, as each one is dereferenced. Collecting every marked
    // number also catches an old mark left behind: after 1 and then 14 the result has to be {14},
    // not {1, 14}.
    for (int n = 1; n <= 25; ++n) {
        if (languageButton(main, n)->currentFrame() == 2) {
            numbers.push_back(n);
        }
    }
    return numbers;
}

// A start to the language page, a choice (0: none) and its confirmation.
void chooseOnFirstStart(StorageFolder& folder, int number) {
    // The shell lives only inside this helper, so the caller's next ShellRun on the same folder
    // knows nothing but what was saved. A failed ASSERT here returns from the helper alone, and
    // the calling test goes on.
    ShellRun run(folder);
    ASSERT_GT(run.runUntilFrame(kLangPage), -1);
    // With 0 no button is pressed, and the continue below confirms the default language.
    if (number > 0) {
        ASSERT_TRUE(press(languageButton(*run.main, number)));
    }
    ASSERT_TRUE(press(run.main->placedClip("Titlecontinue5")));
    ASSERT_EQ(run.main->currentFrame(), kGameSelection);
}

TEST(LanguagePage, AFirstChoiceIsConfirmedOnceAndTheNextStartOpensTheHomePageInIt) {
    StorageFolder folder;
    {
        // The braces end this first shell before the second start, so the checks after them can
        // pass only through the storage folder.
        ShellRun run(folder);
        MainScreen& main = *run.main;
        ASSERT_GT(run.runUntilFrame(kLangPage), -1);
        EXPECT_EQ(marked(main), std::vector<int>{1}) << "English is marked before any choice";
        const auto proceed = main.placedClip("Titlecontinue5");
        ASSERT_TRUE(proceed->visible());

        // Clears what the start recorded, because the analytics lines are later compared as a
        // whole list.
        run.recorder.clear();
        ASSERT_TRUE(press(languageButton(main, 14)));
        EXPECT_EQ(main.languge, "spanish");
        EXPECT_EQ(main.str3, "14");
        EXPECT_EQ(marked(main), std::vector<int>{14});
        EXPECT_EQ(proceed->currentLabel(), "spanish") << "the continue button follows before confirming";
        EXPECT_EQ(main.placedClip("languagePanel")->child<Clip>("lang_btn")->currentLabel(), "spanish");
        // Comparing the full list means one press must log exactly one event, and with the long
        // key.
        EXPECT_EQ(
            run.recorder.matching("analytics languge"),
            std::vector<std::string>{"analytics languge content_type=languge SELECTED item_id=spanish"});
        // Finding the text at position 0 is a starts-with test, so whatever follows the sound's
        // name does not matter. The click has to be the last sound logged.
        EXPECT_EQ(run.sounds.log().back().rfind("play clickingSnd", 0), 0u) << "the click";
        EXPECT_EQ(main.currentFrame(), kLangPage) << "a choice alone does not leave the page";

        ASSERT_TRUE(press(proceed));
        EXPECT_EQ(main.currentFrame(), kGameSelection);
        EXPECT_TRUE(main.LangEnter);
        // Read while the shell is still running: the continue itself must write the file, not the
        // shutdown.
        const Value saved = savedRecord(folder.storage());
        EXPECT_EQ(saved.get("LangEnter"), Value(true));
        EXPECT_EQ(saved.get("languge"), Value("spanish"));
        EXPECT_EQ(saved.get("str3"), Value("14"));

        // The same button over the home page now applies a change, not a first confirmation.
        EXPECT_FALSE(proceed->hasListener(platform::Pointer::Click, "Titlecontinuefun1"));
    }
    ShellRun run(folder);
    // Nothing is pressed in this run, so reaching the home page shows that the saved LangEnter
    // lets the start pass the language page.
    EXPECT_GT(run.runUntilFrame(kGameSelection), -1);
    EXPECT_EQ(run.main->languge, "spanish");
    EXPECT_EQ(run.main->str3, "14");
    EXPECT_EQ(marked(*run.main), std::vector<int>{14}) << "the panel marks the saved language";
    EXPECT_EQ(run.main->placedClip("Titlecontinue5")->currentLabel(), "spanish")
        << "a label picks the language when it is first shown";
}

TEST(LanguagePage, ConfirmingWithoutAChoiceKeepsTheDefaultItemNames) {
    StorageFolder folder;
    chooseOnFirstStart(folder, 0);
    ShellRun run(folder);
    EXPECT_GT(run.runUntilFrame(kGameSelection), -1) << "never asked again";
    EXPECT_TRUE(run.main->LangEnter);
    EXPECT_EQ(run.main->languge, "english");
    // The number text is set by a choice only, so confirming the default leaves it empty, while
    // both language keys hold "english".
    EXPECT_EQ(run.main->str3, "");
    EXPECT_EQ(run.main->dummyLang, "english");
}

// A choice saves its number and short key; the language and its number text wait for a continue or
// for the app going to the background.
TEST(LanguagePanel, EachChoiceSavesItsNumberAndShortKeyAndTheBackgroundTheRest) {
    // The key goes to languge and the short key to dummyLang. They differ only for the two Chinese
    // rows: 18 gives "Chinesesimplified" and "chineses".
    struct Case {
        int number;
        const char* key;
        const char* shortKey;
    };
    // The order matters at the end: the checks after the loop expect the last row, 25, to be the
    // language that is saved.
    const Case cases[] = {{18, "Chinesesimplified", "chineses"},
                          {19, "Chinesetraditional", "chineseT"},
                          {24, "hungarian", "hungarian"},
                          {1, "english", "english"},
                          {25, "indonesia", "indonesia"}};
    StorageFolder folder;
    ShellRun run(folder);
    MainScreen& main = *run.main;
    ASSERT_GT(run.runUntilFrame(kLangPage), -1);
    for (const Case& c : cases) {
        ASSERT_TRUE(press(languageButton(main, c.number)));
        EXPECT_EQ(main.languge, c.key);
        EXPECT_EQ(main.str3, std::to_string(c.number));
        EXPECT_EQ(main.l_str, c.number);
        EXPECT_EQ(main.dummyLang, c.shortKey);
        // Read back as the next start would, had the app been killed before continue.
        const Value saved = savedRecord(folder.storage());
        // All rows share one run without a continue, so both keys must still be absent after the
        // fifth choice as after the first. The number is already there as l_str, a number, where
        // str3 would hold text.
        EXPECT_FALSE(saved.present("languge")) << c.number;
        EXPECT_FALSE(saved.present("str3")) << c.number;
        EXPECT_EQ(saved.get("l_str").asNumber(), c.number);
        EXPECT_EQ(saved.get("dummyLang"), Value(c.shortKey)) << c.number;
        EXPECT_EQ(marked(main), std::vector<int>{c.number});
    }
    // No continue was pressed, so the two keys found below can only come from this call.
    main.deActivate();
    EXPECT_EQ(savedRecord(folder.storage()).get("languge"), Value("indonesia"));
    EXPECT_EQ(savedRecord(folder.storage()).get("str3"), Value("25"));
    main.continueFun();
    // Pressing the marked language again logs and saves again.
    run.recorder.clear();
    ASSERT_TRUE(press(languageButton(main, 25)));
    EXPECT_EQ(run.recorder.matching("analytics languge").size(), 1u);
}

TEST(LanguagePanel, AStartWithADamagedNumberMarksNoButtonAndAChoiceMendsIt) {
    StorageFolder folder;
    chooseOnFirstStart(folder, 3);
    {
        ShellRun run(folder);
        ASSERT_GT(run.runUntilFrame(kGameSelection), -1);
        EXPECT_EQ(marked(*run.main), std::vector<int>{3}) << "Danish chosen earlier";
        // 99 lies outside 1 to 25, so no button can match it. Field and record are both changed
        // before MainStorage writes, so neither still holds the good 3.
        run.main->str3 = "99";
        run.main->sharedobj3.set("str3", "99");
        run.main->MainStorage();
    }
    ShellRun run(folder);
    ASSERT_GT(run.runUntilFrame(kGameSelection), -1);
    // The damaged number does not fall back to English: the list is empty, not {1}.
    EXPECT_TRUE(marked(*run.main).empty());
    // The home page starts with the panel hidden, so the test shows it directly instead of going
    // through the settings panel.
    run.main->placedClip("languagePanel")->setVisible(true);
    ASSERT_TRUE(press(languageButton(*run.main, 7)));
    EXPECT_EQ(run.main->str3, "7");
    EXPECT_EQ(marked(*run.main), std::vector<int>{7});
}

// On the home page: the settings panel's language button opens the panel; its continue applies the
// change to the labels it names at once, and the rest follow when they are next shown.
TEST(LanguagePanel, ContinueOnTheHomePageRelabelsTheNamedLabelsAtOnce) {
    StorageFolder folder;
    // Confirms English, which puts "english" in the saved record. The check after closing the
    // panel relies on that value.
    chooseOnFirstStart(folder, 0);
    ShellRun run(folder);
    MainScreen& main = *run.main;
    ASSERT_GT(run.runUntilFrame(kGameSelection), -1);
    const auto proceed = main.placedClip("Titlecontinue5");
    const auto panel = main.placedClip("languagePanel");
    ASSERT_FALSE(panel->visible()) << "the home page hides the panel and its continue";
    ASSERT_FALSE(proceed->visible());

    main.settingmcfun();
    const auto settings = main.placedClip("settMC");
    ASSERT_TRUE(press(settings->child("languag"), false));
    ASSERT_TRUE(panel->visible());
    ASSERT_TRUE(proceed->visible());
    EXPECT_TRUE(settings->visible()) << "the settings panel stays open beneath";

    ASSERT_TRUE(press(languageButton(main, 4)));
    ASSERT_TRUE(press(panel->child("mcClose")));
    EXPECT_FALSE(panel->visible());
    EXPECT_TRUE(proceed->visible()) << "closing leaves the continue button, the way back";
    EXPECT_EQ(savedRecord(folder.storage()).get("languge"), Value("english")) << "not confirmed yet";
    // Taken before the continue, so the "french" labels found afterwards are the continue's work
    // and not the choice's.
    EXPECT_EQ(settings->child<Clip>("txt1")->currentLabel(), "english");
    ASSERT_TRUE(press(proceed));
    EXPECT_FALSE(proceed->visible());
    EXPECT_EQ(main.currentFrame(), kGameSelection);
    EXPECT_EQ(savedRecord(folder.storage()).get("languge"), Value("french"));

    // A dot in a name is a path through nested clips: "btnMute.contact" is the contact label
    // inside btnMute.
    for (const char* label : {"txt1", "contact", "playbtn", "btnMute.contact", "btnSound.txt", "languag",
                              "privacy", "LoadcloudSave", "gplayLogin", "switchAcc", "rateus", "leaderbtn"}) {
        EXPECT_EQ(settings->child<Clip>(label)->currentLabel(), "french") << label;
    }
    // This caption is already showing and is not among the labels the continue names, so nothing
    // moves it to the new language yet.
    const auto releaseCaption = main.placedClip("newReleaseButton")->child<Clip>("txt1");
    EXPECT_EQ(releaseCaption->currentLabel(), "english") << "a label on screen keeps its frame";
    // The mail panel's text was not on screen during the change, so it picks its frame when this
    // press shows it.
    ASSERT_TRUE(press(settings->child("contact")));
    EXPECT_EQ(settings->child<Clip>("mailpop.txt")->currentLabel(), "french")
        << "shown anew, in the new language";
}

TEST(LanguagePanel, EveryLanguageFrameOfAnEnglishOnlyCaptionShowsTheEnglishText) {
    StorageFolder folder;
    ShellRun run(folder);
    ASSERT_GT(run.runUntilFrame(kLangPage), -1);
    const auto proceed = run.main->placedClip("Titlecontinue5");
    const auto name = run.main->placedClip("languagePanel")->child<Clip>("lang_btn");
    // Each press moves the continue button to another language's frame, and its text has to stay
    // the same on all 25.
    for (int n = 1; n <= 25; ++n) {
        ASSERT_TRUE(press(languageButton(*run.main, n)));
        EXPECT_EQ(proceed->caption(), "Continue") << run.main->languge;
    }
    // Read once after the loop, so it names the last choice, 25.
    EXPECT_EQ(name->caption(), "Indonesian") << "the chosen language is named";
}

} // namespace
} // namespace shell
