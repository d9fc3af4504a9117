/*
 * Checks the rules that turn a clicked name into an action, seconds into a clock text and a score,
 * and a progress count into a step size. A name is resolved from three inputs, the name itself,
 * the settings and the level's table, into a kind, a target label and a sound. The name test
 * changes one settings object as it goes on, so its later checks build on the earlier changes and
 * their order matters.
 */
#include "engine/clock.h"
#include "engine/navigation.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Navigation, NameTable) {
    Settings settings;
    settings.arrowSound = "arrowsnd_7";
    settings.closeSound = "CloseBtn";
    settings.buttonsClickInNavigation = true;
    NavTable table;
    table.roomViews = {"main1", "main2", "main3"};
    table.innerViewButtons = {"iner2"};
    table.leadNowhere = {"zoom32"};
    // The rule has three answers: a label makes the name a close-up of that label, an empty string
    // makes it do nothing, and nullopt hands it on to the general rules.
    table.nameRule = [](const std::string& name) -> std::optional<std::string> {
        if (name == "cmain1") {
            return "main3";
        }
        if (name == "bzoom24") {
            return ""; // a name this level ignores
        }
        return std::nullopt;
    };

    using K = NavAction::Kind;
    struct Case {
        const char* name;
        K kind;
        const char* label;
        const char* sound;
    };
    // A prefix is dropped only if a known form remains: "bmain2" leads to main2, but "bmain9" does
    // nothing because main9 is no room view. "btnzoom12" becomes zoom12, while "bzoomx" has no
    // number after zoom and stays a hotspot under its full name.
    const Case cases[] = {
        {"downbtn", K::Back, "", "CloseBtn"},
        {"closeBtn", K::CloseInner, "", "CloseBtn"},
        {"closeBtn1", K::LeaveInner, "", "CloseBtn"},
        {"clstn", K::LeaveInner, "", "arrowsnd_7"},
        {"btnMute", K::ButtonClick, "", "ClickSnd1"},
        {"pausebut", K::ButtonClick, "", "ClickSnd1"},
        {"main2", K::GoTo, "main2", "arrowsnd_7"},
        {"bmain2", K::GoTo, "main2", "arrowsnd_7"},
        {"dmain3", K::GoTo, "main3", "arrowsnd_7"},
        {"bmain9", K::None, "", ""},
        {"iner2", K::GoTo, "iner2", "arrowsnd_7"},
        {"cmain1", K::Closeup, "main3", "arrowsnd_7"},
        {"bzoom24", K::None, "", ""},
        {"zoom32", K::None, "", ""}, // listed as leading nowhere, though a hotspot by its name
        {"bzoom9", K::Closeup, "zoom9", "arrowsnd_7"},
        {"btnzoom12", K::Closeup, "zoom12", "arrowsnd_7"},
        {"nonemc", K::Message, "", "arrowsnd_7"},
        {"mcContainer", K::Strip, "", "arrowsnd_7"},
        {"mcUpLeft", K::Strip, "", "arrowsnd_7"},
        {"zoom4", K::Hotspot, "zoom4", "arrowsnd_7"},
        {"bzoomx", K::Hotspot, "bzoomx", "arrowsnd_7"},
        {"lamp", K::None, "", ""},
        {"", K::None, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const NavAction a = resolveNavigation(c.name, settings, table);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.label, c.label);
        EXPECT_EQ(a.sound, c.sound);
    }

    // A level may give the inner view's close and the buttons sounds of their own.
    settings.clstnSound = "CloseBtn";
    settings.buttonSound = "arrowsnd_7";
    EXPECT_EQ(resolveNavigation("clstn", settings, table).sound, "CloseBtn");
    EXPECT_EQ(resolveNavigation("pausebut", settings, table).sound, "arrowsnd_7");

    // Only the buttons the level names sound as navigation.
    settings.navigationButtons = {"btnMute", "pausebut"};
    EXPECT_EQ(resolveNavigation("btnSound", settings, table).kind, K::None);
    EXPECT_EQ(resolveNavigation("pausebut", settings, table).kind, K::ButtonClick);

    // The switch outranks the list: btnMute is still listed in navigationButtons, yet it resolves
    // to nothing.
    settings.buttonsClickInNavigation = false;
    EXPECT_EQ(resolveNavigation("btnMute", settings, table).kind, K::None);

    // A name's own sound where the level's table gives one ("": silent); a name that leads nowhere
    // stays silent.
    settings.navigationSounds = {{"mcContent", ""}, {"mcUpLeft", "CloseBtn"}, {"lamp", "ClickSnd1"}};
    EXPECT_EQ(resolveNavigation("mcContent", settings, table).sound, "");
    EXPECT_EQ(resolveNavigation("mcUpLeft", settings, table).sound, "CloseBtn");
    EXPECT_EQ(resolveNavigation("mcDownRight", settings, table).sound, "arrowsnd_7");
    // The table gives lamp a sound, but the name resolves to no action, and that decides.
    EXPECT_EQ(resolveNavigation("lamp", settings, table).sound, "");

    // A level that names no arrow sound gets the one of its id.
    settings.arrowSound.clear();
    settings.levelId = 13;
    EXPECT_EQ(resolveNavigation("main2", settings, table).sound, "arrowsnd_13");
}

TEST(ClockAndScore, Texts) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Minutes are not carried into hours: 3725 seconds are 62 * 60 + 5, so the text is "62:05",
    // and the minutes may take three digits.
    for (const Case c :
         {Case{0, "00:00"}, Case{1, "00:01"}, Case{65, "01:05"}, Case{3725, "62:05"}, Case{7200, "120:00"}}) {
        EXPECT_EQ(clockText(c.seconds), c.text) << c.seconds;
    }
}

TEST(ClockAndScore, ScoreRoundsHalvesUpAndCountsAtLeastOneSecond) {
    struct Case {
        int seconds;
        int score;
    };
    // The values follow 1000 + 1000000 / seconds, with the quotient rounded: 600 gives 1666.67, so
    // 2667. At 2000000 seconds the quotient is exactly 0.5 and rounds up to 1; one second more
    // falls below the half and adds 0. Zero and negative times count as 1 second, which also
    // avoids a division by zero.
    for (const Case c :
         {Case{600, 2667}, Case{1, 1001000}, Case{0, 1001000}, Case{-5, 1001000}, Case{3, 334333},
          Case{8, 126000}, Case{1600000, 1001}, Case{2000000, 1001}, Case{2000001, 1000}}) {
        EXPECT_EQ(scoreFor(c.seconds), c.score) << c.seconds;
    }
}

TEST(ProgressStep, TiersByCount) {
    // Each tier is a limit and a step, and the first limit above the count wins: 59 is below 60
    // and gives 4, while 60 is not and falls to the next tier. INT_MAX in the last tier catches
    // the remaining counts.
    ProgressStep level2{{{60, 4}, {INT_MAX, 2}}};
    EXPECT_EQ(level2.stepFor(0), 4);
    EXPECT_EQ(level2.stepFor(59), 4);
    EXPECT_EQ(level2.stepFor(60), 2);
    ProgressStep level7{{{1, 3}, {80, 2}, {INT_MAX, 4}}};
    EXPECT_EQ(level7.stepFor(0), 3);
    EXPECT_EQ(level7.stepFor(3), 2);
    EXPECT_EQ(level7.stepFor(80), 4);
}

} // namespace
} // namespace engine
