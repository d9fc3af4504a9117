/*
 * Assembles the level's definition in one pass. definition() starts from the settings and the flag
 * table, fills in the examine views, the close-up order and the UI class names, and then hands the
 * definition to addParts with the functions that supply the scenes, item rules, hints and kit
 * rows. Flags are known by plain strings that the scene rules repeat, so a name changed in the
 * table has to change there too.
 */
#include "levels/level11/level11.h"

#include <climits>

namespace level11 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.playAgainTarget = "start1";
    s.finalOnResume = true;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_11";
    s.closeSound = "arrowsnd_11";
    s.emptySlotFrame = 31;
    s.itemFrames = 18;
    s.pickupCount = engine::PickupCount::End;
    s.hoverShowsField = true;
    s.progressStep = engine::ProgressStep{{{1, 4}, {60, 3}, {INT_MAX, 4}}};
    s.taskCount = 3;
    s.taskButtonHidesHints = true;
    s.captionAfterFirstClose = true;
    s.levelCompleteClip = "Symbol1copy74_331";
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .setUp = true};
    s.glowOnEffects = true;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_11`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"toy_taken1", "cutter_taken1", "clock_taken1", "fan_taken1", "key_taken1", "hammer_taken1",
             "box_taken1", "remote_taken1", "key_taken2", "clue_taken1", "key_taken3", "key_taken4",
             "bar_taken1", "screw_taken1", "camera_taken1", "clue_taken2", "box_taken2", "key_taken5"});
    t.flags({"toy_hit1", "cutter_hit1", "key_hit1", "hammer_hit1", "remote_hit1", "key_hit2", "key_hit3",
             "key_hit4", "bar_hit1", "screw_hit1", "clue_hit1", "key_hit5"});
    // The number sits inside these names, Clue1_saw to Clue9_saw, so they are spelled out one at a
    // time; a name with the number at its end can use the counted form below.
    for (int k = 1; k <= 9; ++k) {
        t.flag("Clue" + std::to_string(k) + "_saw");
    }
    // Covers the run puzzlesolved1 to puzzlesolved9, whose members the scene rules name one by
    // one.
    t.flags("puzzlesolved", 9);
    t.flag("open1");
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{Clock, "iner1"},     {Fan, "iner2"},    {Box7, "iner3"},
                 {CluePaper, "iner4"}, {Camera, "iner5"}, {Box17, "iner6"}};
    // The empty first entry makes positions start at 1. Positions 1 to 6 are main1's close-ups, 7
    // to 13 main2's and 14 to 19 main3's. The numbers in the scenes' hintPasses follow this order:
    // 18 is zoom13, so moving an entry here means renumbering there.
    d.main2Arr = {"",      "zoom4", "zoom6", "zoom11", "zoom14", "zoom16", "zoom19",
                  "zoom2", "zoom5", "zoom7", "zoom10", "zoom12", "zoom15", "zoom17",
                  "zoom1", "zoom3", "zoom8", "zoom9",  "zoom13", "zoom18"};
    // The level's UI clips keep their class names.
    d.uiClasses = {{"Symbol13copy3_2", "LanguageButton"},
                   {"Symbol1copy12_111", "WalkthroughButton"},
                   {"Symbol7copy23_8", "PlayMenuButton"},
                   {"Symbol6copy66_133", "CluePanel"}};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level11
