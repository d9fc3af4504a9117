/*
 * Builds the level's definition: the settings and flags come from the two local functions, then
 * the examine views and the hotspot table are filled in, and addParts() brings in the rest, among
 * it the item rules and the hint table. Those parts name the flags declared here by plain strings,
 * so a renamed flag must be changed in each of them too.
 */
#include "levels/level1/level1.h"

#include <climits>

namespace level1 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.levelNumber = true;
    s.visitedHotspotRecord = false;
    s.buttonsClickInNavigation = true;
    s.backButtonPress = engine::Press::Down;
    s.emptySlotFrame = 31;
    // Equals Key15, the last value of Item; a new item frame has to raise both.
    s.itemFrames = 15;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 3}}};
    s.clockStop = engine::ClockStop::IntervalAndLabel;
    s.taskCount = 3;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.musicStart = {.handOver = true, .gameStart = true};
    s.pauseExtras = {.callApp = true, .cancelsItemHint = true};
    s.effectsButtonPress = engine::Press::Down;
    s.storeLinkButton = "linkbtn";
    return s;
}

// `Data_1`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"key_taken1", "food_taken1", "scroll_taken1", "net_taken1", "book_taken6", "jug_taken1",
             "keychain_taken1", "symbol_taken1", "star_taken1", "spray_taken1", "mirror_taken1",
             "symbol_taken2", "symbol_taken3", "key_taken3", "key_taken4"});
    t.flags({"i1_Hit", "i2_Hit", "i4_Hit", "i6_Hit", "i9_Hit", "i10_Hit", "i11_Hit", "i14_Hit", "i15_Hit",
             "minksolved1"});
    t.flags("minkhit", 3);
    t.flags({"Clue_saw1", "Clue_saw2", "Clue_saw3", "Clue_saw5", "sym_Saw", "flower_Saw", "key_clue"});
    t.flags({"num1_Corrected", "num2_Corrected", "num3_Corrected", "num5_Corrected", "Frame_Clicked1",
             "Frame_Clicked", "elepuzzlesolved1"});
    // The form with a count declares numbered names; the hint rules for "iner1" read
    // puzzle_solvd2, one of these four.
    t.flags("puzzle_solvd", 4);
    t.flags({"fish_ate", "book_came", "mirror_saw", "wheel_done"});
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{Scroll, "iner1"}, {Book, "iner2"}, {Keychain, "iner3"}};
    // The index is the hotspot number that the hint rules use, so the order must stay in step with
    // main1Arr in the hint table. From 17 on, each entry leads to "zoom22".
    d.main2Arr = {"",       "zoom1",  "zoom8",  "zoom12", "zoom10", "zoom18", "zoom3",  "zoom9",
                  "zoom7",  "zoom11", "zoom17", "zoom5",  "zoom6",  "zoom4",  "zoom16", "zoom20",
                  "zoom15", "zoom22", "zoom22", "zoom22", "zoom22", "zoom22", "zoom22", "zoom22"};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level1
