/*
 * Assembles level 7's definition: the hub's settings with this level's values laid over them, the
 * table of flags, then the views that items open and the list of close-ups. The parts for scenes,
 * item rules, hints and kit rows are added last, to the same definition. They refer to flags and
 * views by plain strings, so a name changed here must change in their rows as well.
 */
#include "levels/level7/level7.h"

#include "levels/hub/hub.h"

#include <climits>

namespace level7 {

namespace {

engine::Settings settings() {
    // The hub form, with the examined slot also followed when the strip closes up.
    engine::Settings s = hub::settings(kLevelId);
    s.hiddenSlotFollowOnCompact = true;
    s.continueTest = engine::ContinueTest::Time;
    s.notResumed = {"zoom40"};
    s.startClearsBackFrame = true;
    s.arrowSound = "arrowsnd_7";
    s.closeSound = "arrowsnd_7";
    s.clstnSound = "arrowsnd_7";
    s.emptySlotFrame = kEmptySlot;
    s.itemFrames = kItemFrames;
    // Eight pick-ups give this same item and differ only in their flags, eye_taken1 to eye_taken8,
    // so the Eyes share one slot.
    s.stackFrames = {Eye};
    s.removelKeepsHover = true;
    // +3 for the first step, +2 below 80, +4 from 80 on.
    s.progressStep = engine::ProgressStep{{{1, 3}, {80, 2}, {INT_MAX, 4}}};
    s.clockExtras.markerEachTick = true;
    s.captionAfterFirstClose = true;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy74_402";
    s.musicStart = {.handOver = true, .setUp = true};
    s.glowOnEffects = true;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_7`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"broomstick_taken1",  "knife_taken1",       "plier_taken1",       "steel_taken1",
             "rope_taken1",        "axe_taken1",         "key_taken1",         "crystalball_taken1",
             "chocolate_taken1",   "matchbox_taken1",    "camphor_taken1",     "magicstick_taken1",
             "cluepumpkin_taken1", "cluepumpkin_taken2", "cluepumpkin_taken3", "cluepumpkin_taken5",
             "symbol_taken1",      "symbol_taken2",      "symbol_taken3",      "symbol_taken4",
             "eyepumpkin_taken1",  "scroll_taken1",      "doorsymbol_taken1",  "doorsymbol_taken2",
             "doorsymbol_taken3",  "doorsymbol_taken4",  "chocolate_taken2",   "chocolate_taken3",
             "chocolate_taken4",   "chocolate_taken5",   "cluepaper_taken1",   "stick_taken1",
             "rope_taken2",        "steel_taken2",       "hook_taken1",        "pumpkinwitheye_taken1",
             "key_taken2"});
    // A prefix with a count stands for numbered names, here eye_taken1 to eye_taken8. The 5 of
    // axe_hit must agree with the count in the axe's lent rules and in axeBack().
    t.flags("eye_taken", 8);
    t.flags("axe_hit", 5);
    t.flags({"hook_hit1", "key_hit1", "key_hit2", "camphor_hit1", "matchbox_hit1", "crystalball_hit1",
             "magicstick_hit1", "eyes_hit1", "knife_hit1", "knife_hit2", "plier_hit1", "stick_hit1",
             "rope_hit1", "rope_hit2", "pumpkin_hit1", "pumpkin_hit2", "eyehitsolved",
             "doorsymbolhitsolved"});
    t.flags("doorsymbol_hit", 4);
    t.flags("eye_hit", 8);
    for (int k = 1; k <= 14; ++k) {
        t.flag("Clue" + std::to_string(k) + "_Saw");
    }
    for (int k = 1; k <= 6; ++k) {
        t.flag("num" + std::to_string(k) + "_Corrected");
    }
    t.flag("open1").flag("open2");
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {
        {Broomstick, "iner1"},  {Steel, "iner2"},       {Hook42, "iner3"},      {Pumpkin28, "iner4"},
        {Symbol24, "iner5"},    {Symbol25, "iner5"},    {Symbol29, "iner5"},    {Symbol30, "iner5"},
        {Scroll, "iner6"},      {Chocolate9, "iner7"},  {Chocolate33, "iner7"}, {Chocolate34, "iner7"},
        {Chocolate37, "iner7"}, {Chocolate45, "iner7"}, {Paper, "iner8"},       {Pumpkin13, "iner9"}};
    // Positions matter, because the numbers in the scenes' hintPasses line up with them: entry 7
    // is zoom7, passed on key_hit1, and entry 19 is zoom11, passed on Clue1_Saw. Inserting a view
    // shifts the entries after it. zoom13 (18 and 21) and zoom24 (25 and 26) have two entries
    // each.
    d.main2Arr = {"",       "zoom22", "zoom2",  "zoom3",  "zoom1",  "zoom4",  "zoom5",  "zoom7",  "zoom14",
                  "zoom37", "zoom10", "zoom40", "zoom8",  "zoom9",  "zoom19", "zoom20", "zoom32", "zoom17",
                  "zoom13", "zoom11", "zoom12", "zoom13", "zoom18", "zoom30", "zoom25", "zoom24", "zoom24",
                  "zoom16", "zoom21", "zoom34", "zoom28", "zoom29", "zoom33"};
    // main2 hides its hotspot on every entry; the pumpkin there is not on the way out.
    d.closedViews = {"zoom20"};
    // addScenes and addItemRules assign whole fields, such as scenes, dropRules and usedUp, so
    // rows put there before this call would be lost.
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level7
