/*
 * Builds the complete LevelDefinition for level 8. It adjusts the settings shared through
 * bundle_a, declares the flags and used-item lists the level saves, then fills in the item views,
 * the close-up order and the start hook. The four part functions come last and add scenes, item
 * rules, hints and kit clips to the same definition. Those parts name flags by plain text, so a
 * flag renamed here must be renamed there as well.
 */
#include "levels/level8/level8.h"

#include "engine/api/game_face.h"
#include "levels/bundle_a/bundle_a.h"

#include <climits>

namespace level8 {

namespace {

engine::Settings settings() {
    engine::Settings s = bundle_a::settings(kLevelId);
    s.hintnumSaved = false;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.arrowSound = "arrowsnd_8";
    s.emptySlotFrame = 30;
    s.itemFrames = 24;
    s.stackFrames = {Coin, Battery}; // Gobj1 the coins, Gobj2 the batteries
    s.dragHidesBadge = false;
    s.stackPickupCountsAtStart = true;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 2}}};
    s.taskCount = 3;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy34_363";
    s.musicStart = {.handOver = true, .setUp = true, .gameStart = true};
    return s;
}

// `Data_8`: every flag a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"pasport_taken1", "button_taken1", "remote_taken1", "dairy_taken1"});
    t.flags("key_taken", 6).flags("clue_taken", 3).flags("battery_taken", 2).flags("egg_taken", 6);
    t.flags("coin_taken", 3);
    t.flags("key_hit", 6).flags("battery_hit", 2).flags("coin_hit", 3);
    // The unnumbered coin_hit is a separate flag from coin_hit1 to coin_hit3 above; the message of
    // zoom23 uses it.
    t.flag("button_hit1").flag("remote_hit1").flag("coin_hit");
    t.flags("puzzlesolved", 10);
    // The number sits inside these names, as in Clue1_saw, so the helper that appends a number
    // cannot build them.
    for (int k = 1; k <= 13; ++k) {
        t.flag("Clue" + std::to_string(k) + "_saw");
    }
    t.flags("open", 12);
    // The batteries and coins placed, one 0 each.
    t.list("Tkinkhit11");
    t.list("Tkinkhit12");
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{Passport, "iner1"}, {CluePaper4, "iner2"},  {CluePaper8, "iner3"}, {Egg10, "iner4"},
                 {Egg11, "iner4"},    {Egg12, "iner4"},       {Egg13, "iner4"},      {Egg14, "iner4"},
                 {Egg15, "iner4"},    {CluePaper17, "iner5"}, {PhoneBook, "iner6"}};
    // Position 0 is blank so that counting starts at 1. The numbers in the rooms' hintPasses are
    // positions in this list: main1's 5 is "zoom6", not zoom5. Reordering the list shifts them
    // all.
    d.main2Arr = {"",       "zoom20", "zoom1",  "zoom10", "zoom18", "zoom6",  "zoom5",
                  "zoom23", "zoom15", "zoom3",  "zoom19", "zoom22", "zoom7",  "zoom13",
                  "zoom9",  "zoom12", "zoom16", "zoom25", "zoom26", "zoom21", "zoom4",
                  "zoom2",  "zoom11", "zoom8",  "zoom14", "zoom17", "zoom24", "zoom27"};
    // The used-item lists are written into the record at every game start.
    d.setUp = [](engine::GameFace& g) {
        for (const char* used : {"Tkinkhit11", "Tkinkhit12"}) {
            g.state().set(used, g.state().list(used));
        }
    };
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level8
