/*
 * Puts the level together as one plain data object for the engine. definition() starts from the
 * settings and the flag table, adds the few lists that belong to no other part, then passes the
 * object through the functions that supply scenes, item rules, hints and kit rows. Those parts
 * refer to flags by name, so the table here is where a new flag has to be entered.
 */
#include "levels/level3/level3.h"

#include <climits>

namespace level3 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.continueTest = engine::ContinueTest::Time;
    s.playAgainTarget = "start1";
    s.finalOnResume = true;
    s.navigationPress = engine::Press::Click;
    s.closeSound = "arrowsnd_3";
    s.clstnSound = "CloseBtn";
    s.buttonsClickInNavigation = true;
    s.navigationButtons = {"btnMute", "pausebut"};
    s.buttonSound = "arrowsnd_3";
    // No press hides the message: "main1" to "main3" hide it on entry, "main4" leaves it.
    s.navigationMessage = {.back = false, .closeInner = false, .roomArrows = false};
    s.navigationSounds = {{"mcContent", ""}};
    s.emptySlotFrame = 31;
    // Equals the highest Item value, Sword24 = 24; a new item raises both.
    s.itemFrames = 24;
    s.hiddenSlotFollow = true;
    s.hiddenSlotFollowOnCompact = true;
    s.pickupCount = engine::PickupCount::End;
    s.progressStep = engine::ProgressStep{{{1, 5}, {INT_MAX, 4}}};
    s.clockExtras.glowEachTick = true;
    // Tasks 1 and 2 are tied to flags in addItemRules, task 3 to the TaskClip row of zoom35.
    s.taskCount = 3;
    s.taskButtonHidesHints = true;
    s.levelCompleteClip = "Symbol1copy11_619";
    s.scoreOncePerGame = true;
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .setUp = true};
    s.pauseExtras = {.clickSound = true};
    s.scrollHidesHints = true;
    s.scrollSound = "arrowsnd_3";
    s.hoverShowsField = true;
    return s;
}

// `Data_3`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"kuduvai_taken1", "fire_taken1",  "star_taken1",  "key_taken1",   "scroll_taken1",
             "stick_taken1",   "sword_taken1", "sword_taken2", "stone_taken1", "liver_taken1",
             "liver_taken2",   "coin_taken1",  "coin_taken2",  "coin_taken3",  "coin_taken4",
             "dia_taken1",     "dia_taken2",   "dia_taken3",   "rod_taken1",   "skey_taken1",
             "pkey_taken1",    "mkey_taken1",  "gkey_taken1",  "ckey_taken1"});
    t.flags({"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num6_Corrected",
             "num7_Corrected", "num8_Corrected", "num9_Corrected"});
    // A name with a count stands for a numbered run, here "Clue_saw1" to "Clue_saw9".
    t.flags("Clue_saw", 9);
    t.flag("flower_Saw").flag("flower_Saw1");
    // The digits are the Item value, not the item's name: Sword9 has value 7, so its flag is
    // "i7_Hit".
    t.flags({"i1_Hit", "i2_Hit", "i3_Hit", "i4_Hit", "i6_Hit", "i7_Hit", "i8_Hit", "i18_Hit", "i19_Hit",
             "i24_Hit"});
    t.flags("minkhit", 2).flag("minksolved1");
    t.flags("cinkhit", 4).flag("cinksolved1");
    t.flags("kinkhit", 4).flag("kinksolved1");
    t.flags("dinkhit", 3).flag("dinksolved1");
    t.flags({"puzzle_solvd1", "puzzle_solvd2", "puzzle_solvd5", "Frame_Clicked", "Frame_Clicked1",
             "rotation_puz", "circle_fall", "roll29", "skipee"});
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{Scroll, "iner1"}};
    // The position is the hint number that scenes.cpp suppresses: 4 is zoom1, 27 is zoom31.
    // Reordering would silence the wrong hints. zoom16 stands at 11 and again at 16; taking Sword
    // 24 suppresses only 11.
    d.main2Arr = {"",       "zoom9",  "zoom8",  "zoom10", "zoom1",  "zoom2",  "zoom4",  "zoom5",  "zoom6",
                  "zoom7",  "zoom23", "zoom16", "zoom14", "zoom18", "zoom12", "zoom11", "zoom16", "zoom17",
                  "zoom19", "zoom15", "zoom13", "zoom20", "zoom33", "zoom21", "zoom25", "zoom24", "zoom22",
                  "zoom31", "zoom28", "zoom27", "zoom34", "zoom30", "zoom32", "zoom29", "zoom35"};
    d.leadNowhere = {"bzoom24"};
    // addScenes and addItemRules assign whole lists, so scenes or drop rules set before this call
    // would be lost.
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level3
