#include "levels/level5/level5.h"

#include "levels/hub/hub.h"

#include <climits>

namespace level5 {

namespace {

// The hub form's settings (saved marker, "start1", final on resume, pick-ups landing in their slot and
// counted there, the examined slot following the shift, three tasks, music at 0.6) and level 5's own.
engine::Settings settings() {
    engine::Settings s = hub::settings(kLevelId);
    s.continueTest = engine::ContinueTest::Time;
    s.roomViewsWriteSaved = false; // main2 and main3 write it on their own (scenes.cpp)
    s.continuePress = engine::Press::Down;
    s.popupPlayPress = engine::Press::Down;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_5";
    s.closeSound = "arrowsnd_5";
    // The strip's presses are silent, so the scroll's own sound plays out.
    s.navigationSounds = {{"mcContent", ""}, {"mcContainer", ""}, {"mcUpLeft", ""}, {"mcDownRight", ""}};
    s.navigationMessage.roomArrows = false;
    s.emptySlotFrame = 50;
    s.itemFrames = 30;
    s.hiddenSlotFollowOnCompact = true;
    s.progressStep = engine::ProgressStep{{{13, 1}, {INT_MAX, 2}}};
    s.barFramePlusOne = true;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy29_624";
    s.scoreOncePerGame = true;
    s.musicStart = {.setUp = true};
    s.ownSoundsFromHandOver = true;
    s.ownSoundVolume = 1.0;
    s.scrollHidesHints = true;
    s.scrollSound = "arrowsnd";
    s.pauseExtras = {.clickSound = true};
    s.hoverShowsField = true;
    return s;
}

// `Data_5`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags(
        {"shell_taken1",     "shell_taken2",       "shell_taken3",     "shell_taken4",      "tel_taken1",
         "tel_taken2",       "tel_taken3",         "tel_taken4",       "hammer_taken1",     "fan_taken1",
         "fish_taken1",      "stick_taken1",       "airballon_taken1", "grass_taken1",      "wheel_taken1",
         "stk_taken2",       "umbrellastk_taken1", "key_taken1",       "watermelon_taken1", "ball_taken1",
         "thoondill_taken1", "hat_taken1",         "chinese_taken1",   "kuduvai_taken1",    "key_taken3",
         "telescope_taken1", "hook_taken1",        "rope_taken1",      "fishnet_taken1",    "umbrel_taken1"});
    t.flags({"i9_Hit", "i29_Hit", "i14_Hit", "i15_Hit", "i30_Hit", "i18_Hit", "i19_Hit", "i21_Hit1",
             "i21_Hit2", "i24_Hit", "i25_Hit", "i26_Hit", "i10_Hit", "i10_Hit2", "i28_Hit", "i27_Hit",
             "i16_Hit"});
    t.flags("kinkhit", 4).flag("kinksolved1");
    t.flags("binkhit", 3).flag("binksolved1");
    t.flags({"num1_Corrected", "num2_Corrected", "num3_Corrected", "num4_Corrected", "num6_Corrected"});
    t.flags("Clue_saw", 6);
    t.flag("puzzle_solvd1").flag("puzzle_solvd2");
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{Part8, "iner1"},        {Fish, "iner2"}, {WaterTube, "iner3"}, {Stick, "iner4"},
                 {UmbrellaPart, "iner5"}, {Ball, "iner6"}, {Cap, "iner7"},       {JapaneseFan, "iner8"}};
    d.main2Arr = {"",       "zoom12", "zoom33", "zoom13", "zoom7",  "zoom6",  "zoom5",  "zoom11",
                  "zoom1",  "zoom4",  "zoom8",  "zoom9",  "zoom10", "zoom14", "zoom19", "zoom21",
                  "zoom22", "zoom24", "zoom25", "zoom3",  "zoom2",  "zoom17", "zoom15", "zoom16",
                  "zoom18", "zoom20", "zoom23", "zoom26", "zoom27", "zoom28", "zoom29"};
    // "bzoom3" does nothing though its name holds "zoom"; "bzoom1", "bzoom9", "bzoom27" and "bzoom32"
    // open their close-ups without a visited-hotspot key (the engine's second close-up buttons).
    d.leadNowhere = {"bzoom3"};
    d.innerViewButtons = {"iner2"};
    // The level UI clips keep the level's class names.
    d.uiClasses = {{"Symbol13copy4_13", "LanguageButton"},
                   {"Symbol1copy38_2", "LanguageMenu"},
                   {"Symbol7copy3_18", "PlayMenuButton"},
                   {"Symbol1copy12_227", "WalkthroughButton"}};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level5
