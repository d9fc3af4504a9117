/*
 * Assembles the level as one data object that the engine then runs. definition() starts from the
 * settings and the flag table built above it, adds the hotspot order and a start-up callback, and
 * passes the object to four part functions that extend it in place. The flag names declared here
 * are the same strings that the scene rows test and set, so the two sides must be changed
 * together.
 */
#include "levels/level15/level15.h"

#include "engine/api/game_face.h"

#include <climits>
#include <string>

namespace level15 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.gameClass = kGameClass;
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_15";
    s.closeSound = "arrowsnd_15";
    s.navigationMessage = {.roomArrows = false, .hiding = {"closeBtn1"}};
    s.emptySlotFrame = 31;
    s.itemFrames = 26;
    s.stackFrames = {Ball};
    s.flyHiddenWhileGrowing = true;
    s.pickupCount = engine::PickupCount::None;
    s.scrollHidesHints = true;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 4}}};
    s.clockExtras = {.markerEachTick = true};
    s.taskCount = 3;
    s.levelCompleteClip = "Symbol1copy34_447";
    s.scoreTurnsInputOn = true;
    s.musicFromShell = true;
    s.musicStart = {.handOver = true, .gameStart = true, .handOverWhenOff = true, .stopOthersFirst = true};
    s.effects = engine::Effects::Overlap;
    s.pauseExtras = {.callApp = true, .clickSound = true, .cancelsItemHint = true};
    return s;
}

// `Data_15`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    // Both ends are included, so ("crab_taken", 1, 4) declares crab_taken1 to crab_taken4.
    auto numbered = [&t](const std::string& prefix, int from, int to) {
        for (int k = from; k <= to; ++k) {
            t.flag(prefix + std::to_string(k));
        }
    };
    // Spelling matters: the main3 row that hides zoom13 tests bal_taken4 exactly as written here.
    // The higher i<n>_Hit names stand in this list because the loop below stops at 12.
    t.flags({"ball_taken1",  "ball_taken2", "ball_taken3", "bal_taken4", "ball_taken5",   "knife_taken",
             "anchor_taken", "coin_Bags",   "key_taken5",  "bag_taken",  "puzzlesolved1", "puzzlesolved3",
             "C1_Move",      "P_Move",      "S_Move",      "bag_Move",   "F_Move",        "O_Move",
             "plant_Seen",   "horse_Seen",  "leaf_seen",   "dot_seen",   "fungs_Seen",    "opened",
             "opened1",      "ball_Came",   "fish_Came",   "water_Came", "i13_Hit",       "i15_Hit",
             "i16_Hit",      "i17_Hit"});
    t.memory("Tpan");
    t.memory("lfhandvar");
    numbered("crab_taken", 1, 4);
    numbered("heart_taken", 1, 3);
    // Coins and their Ghit stops share kCoins, which keeps one stop for each coin flag.
    numbered("coin_taken", 1, kCoins);
    numbered("Ghit", 1, kCoins);
    numbered("P_Move", 1, 5);
    numbered("Fish_Seen", 1, 4);
    for (int k = 1; k <= 12; ++k) {
        t.flag("i" + std::to_string(k) + "_Hit");
    }
    // The numbers have gaps: 7, 10 and 11 get no flag here.
    for (int k : {1, 2, 3, 4, 5, 6, 8, 9, 12}) {
        t.flag("num" + std::to_string(k) + "_Corrected");
    }
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    // The position is the hotspot number used by hintPasses, and the empty first entry makes it
    // start at 1. Entry 6 is zoom26, which sets Fish_Seen2, and main1 passes hint 6 on that same
    // flag. Inserting a name shifts all later numbers.
    d.main2Arr = {"",       "zoom35", "zoom7",  "zoom39", "zoom2",  "zoom3",  "zoom26", "zoom27",
                  "zoom25", "zoom31", "zoom32", "zoom21", "zoom24", "zoom29", "zoom41", "zoom6",
                  "zoom8",  "zoom4",  "zoom20", "zoom16", "zoom33", "zoom42", "zoom43", "zoom30",
                  "zoom28", "zoom18", "zoom40", "zoom36", "zoom37", "zoom34", "zoom13", "zoom11",
                  "zoom22", "zoom10", "zoom38", "zoom12", "zoom17", "zoom19", "zoom15"};
    // Coins are collected into the bag throughout play.
    d.setUp = [](engine::GameFace& g) { g.state().set("bag_taken", true); };
    // The walkthrough button keeps the level's class name.
    d.uiClasses = {{"Symbol1copy12_156", "WalkthroughButton"}};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level15
