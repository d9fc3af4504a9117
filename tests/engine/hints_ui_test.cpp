// The level UI clips: each wires its one press on its first frame, wherever a level's art places it.
#include "engine/api/text.h"
#include "harness.h"

#include <gtest/gtest.h>

namespace {

using namespace fixture;

// Places a clip of the class on the running game clip and returns it.
std::shared_ptr<platform::Clip> place(Harness& h, const std::string& className) {
    // The clip comes from the running level's own class space, so class names that a level adds
    // for itself can be placed too. It is named after its class because the tests press it by that
    // name. A class that can't be created is reported here and comes back as null, since a
    // function with a result can't use ASSERT.
    auto clip = h.root->classes().create(className);
    EXPECT_TRUE(clip) << className;
    if (clip) {
        clip->setName(className);
        clip->setPosition(600, 300);
        h.game().addChild(clip);
    }
    return clip;
}

TEST(LevelUi, EachButtonCallsItsService) {
    struct Row {
        std::string className;
        std::string press; // path inside the clip; empty: the clip
        std::string call;
        std::string sound;
    };
    const std::vector<Row> rows = {
        {"EarnButton", "", "earnCoins 0", ""},
        {"LanguageButton", "lan_btn", "main_langfun", "play ClickSnd1"},
        {"RateButton", "", "rFun", ""},
        {"RateHolder", "", "rFun", ""},
        {"PlayMenuButton", "MainMeneumc", "MainMenu", "play CloseBtn"},
        {"MenuButton", "", "MainMenu", "play ClickSnd1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.className);
        Harness h;
        h.open(Bundle::Down);
        h.startNewGame();
        place(h, row.className);
        // Counted before the press, so a sound already played while the game started does not pass
        // for the button's. Only the rise by one is checked.
        const int sounds = row.sound.empty() ? 0 : h.sounds(row.sound);
        // LanguageButton gives the path LanguageButton.lan_btn; EarnButton, which has no inner
        // part to press, is pressed itself.
        ASSERT_TRUE(h.click(row.className + (row.press.empty() ? "" : "." + row.press)));
        EXPECT_EQ(h.shell.count(row.call), 1);
        if (!row.sound.empty()) {
            EXPECT_EQ(h.sounds(row.sound), sounds + 1);
        }
        EXPECT_EQ(h.label(), "main1") << "the level keeps running";
    }
}

TEST(LevelUi, ALevelsOwnClassNameOfAKindBehavesAsTheKind) {
    Harness h;
    h.tweak = [](engine::LevelDefinition& d) {
        // Each pair reads class name, then kind. The first must give the level a working class,
        // the second must add none.
        d.uiClasses = {{"Symbol5_rate", "RateButton"}, {"Odd", "NoSuchKind"}};
    };
    h.open(Bundle::Down);
    h.startNewGame();
    place(h, "Symbol5_rate")->setSize({120, 48}); // its art would give it one
    ASSERT_TRUE(h.click("Symbol5_rate"));
    EXPECT_EQ(h.shell.count("rFun"), 1);
    EXPECT_FALSE(h.root->classes().has("Odd")) << "an unknown kind adds nothing";
}

TEST(LevelUi, LabelsByLanguageAndLevel) {
    for (const std::string language : {"thailand", "english", "french"}) {
        SCOPED_TRACE(language);
        Harness h;
        h.shell.language = language;
        h.open(Bundle::Down);
        h.startNewGame();
        // Thai is frame 1 and both other languages share frame 2, so french expects the same frame
        // as english. The clips checked by label below tell all three apart.
        const int expected = language == "thailand" ? 1 : 2;
        EXPECT_EQ(h.game().child<platform::Clip>("txtobjMc")->currentFrame(), expected);
        EXPECT_EQ(place(h, "NameLabel")->currentFrame(), expected);
        EXPECT_EQ(place(h, "CoinCaption")->child<platform::Clip>("txt")->currentLabel(), language);
        EXPECT_EQ(place(h, "MenuButton")->currentLabel(), language);
    }
    Harness h;
    h.open(Bundle::Down);
    h.startNewGame();
    EXPECT_EQ(engine::text(*place(h, "LevelNumberLabel")->child("txt")), "99");
    auto panel = place(h, "CluePanel");
    EXPECT_FALSE(panel->visible()) << "the clue panel hides itself until a clue page opens it";
    auto plain = place(h, "PlainButton");
    EXPECT_EQ(plain->currentFrame(), 1);
    EXPECT_TRUE(plain->handCursor());
}

} // namespace
