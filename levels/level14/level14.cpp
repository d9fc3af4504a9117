/*
 * Assembles the engine's definition of level 14 from data: settings laid over bundle A's, a table
 * of saved flags, and the lists of flags that play starts with. definition() joins them, adds the
 * examine views and the close-up order, then passes the result to the part functions. Two hooks
 * touch live state; both write their flags through setAll(), and every name they write is also
 * declared in flags().
 */
#include "levels/level14/level14.h"

#include "engine/api/game_face.h"
#include "levels/bundle_a/bundle_a.h"

namespace level14 {

namespace {

engine::Settings settings() {
    // Bundle A's values come first and the lines below override them, so a setting not named here
    // keeps the bundle's value.
    engine::Settings s = bundle_a::settings(kLevelId);
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.clockExtras.markerEachTick = true;
    s.pickupCount = engine::PickupCount::End;
    s.stackPickupCountsAtStart = true;
    s.stackFrames = {Eye};
    s.cframeL = true;
    s.landingPopScale = 1.2;
    s.arrowSound = "arrowsnd";
    s.closeSound = "arrowsnd";
    s.navigationSounds = {{"mcContent", "ClickSnd1"},
                          {"mcContainer", "ClickSnd1"},
                          {"mcUpLeft", "ClickSnd1"},
                          {"mcDownRight", "ClickSnd1"}};
    s.startHidesEntryMessage = true;
    s.effectsButtonClick = false;
    // A braced assignment replaces the whole group, so members left out take their own defaults,
    // not bundle A's values. clockExtras above changes one member and keeps the rest.
    s.pauseExtras = {.callApp = true, .clickSound = false};
    s.finalOnResume = true;
    s.taskCount = 2;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelNumber = true;
    s.emptySlotFrame = 50;
    // Equals the last enumerator of Item, Frog43. An item added after it would raise this to 44;
    // the empty slot's frame, 50, lies beyond the range.
    s.itemFrames = 43;
    s.levelCompleteClip = "Symbol1copy34_615";
    s.endClipClearsRecord = true; // the score page clears it again
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .gameStart = true};
    return s;
}

} // namespace

const std::vector<std::string>& setUpFlags() {
    static const std::vector<std::string> flags = {
        "clue3_seen",    "num3_Corrected",  "wand_taken",   "candle_taken", "clue4_seen",   "i7_Hit",
        "puzzlesolved1", "wandpiece_taken", "clue5_seen",   "i38_Hit",      "cards_taken",  "i32_Hit",
        "i33_Hit",       "i34_Hit",         "i35_Hit",      "i36_Hit",      "i37_Hit",      "click_6",
        "paper_piece1",  "paper_piece2",    "paper_piece3", "paper_piece4", "paper_piece5", "paper_piece6"};
    return flags;
}

const std::vector<std::string>& startFlags() {
    static const std::vector<std::string> flags = [] {
        // A copy, so the three extra names do not leak into the set-up list: 24 names there, 27
        // here. A flag added to setUpFlags() reaches the game start by itself.
        std::vector<std::string> f = setUpFlags();
        for (const char* more : {"click_8", "i9_Hit", "wandstick_taken"}) {
            f.emplace_back(more);
        }
        return f;
    }();
    return flags;
}

namespace {

// `Data_14`: every level flag is a boolean, false at start, saved under its own name when set; the
// Eyes placed are listed in `Tkinkhit11`.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"broom_taken",     "conical_taken",    "bottle_taken",    "bell_taken",      "book_taken",
             "wand_taken",      "candle_taken",     "fork_taken",      "wandpiece_taken", "cards_taken",
             "knife_taken",     "leaf_taken",       "piece1_taken",    "piece2_taken",    "piece3_taken",
             "piece4_taken",    "piece5_taken",     "piece6_taken",    "piece7_taken",    "grinding_taken",
             "firestick_taken", "spider_taken",     "fish_taken",      "rat_taken",       "feather_taken",
             "bone_taken",      "catfeather_taken", "bottle2_taken",   "conical2_taken",  "eye1_taken",
             "eye2_taken",      "paper_piece1",     "paper_piece2",    "paper_piece3",    "paper_piece4",
             "paper_piece5",    "paper_piece6",     "wandstick_taken", "marot_taken",     "piece8_taken",
             "tail_taken",      "frog_taken"});
    // The numbers are spelled out because the run has gaps (3 to 6, 10, 20, 24 and 28 are absent)
    // and then jumps to 88, which gives "i88_Hit", the flag iner7's message waits on.
    for (int k : {1,  2,  7,  8,  9,  11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 25,
                  26, 27, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 88}) {
        t.flag("i" + std::to_string(k) + "_Hit");
    }
    t.flags({"num1_Corrected", "num2_Corrected", "num3_Corrected", "num5_Corrected", "puzzlesolved1",
             "d_open", "book_click1", "click_1", "click_2", "click_3", "click_6", "click_8", "click_10",
             "click_11"});
    for (int k = 1; k <= 6; ++k) {
        t.flag("clue" + std::to_string(k) + "_seen");
    }
    t.list("Tkinkhit11");
    return t;
}

// The start flags, each set and written into the record at once.
void setAll(engine::GameFace& g, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        g.state().set(name, true);
    }
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{BottleWithEye, "iner1"}, {Bell, "iner2"},   {Book, "iner3"},    {Stick, "iner4"},
                 {Card, "iner5"},          {Mortar, "iner6"}, {RatBone, "iner7"}, {FrogBottle, "iner8"}};
    // Position 0 is a filler, so the views count from 1: zoom17 is 1 and zoom31 is 30. Positions 1
    // to 18 go back to main1, 19 to 30 to main2. The numbers in the scenes' hintPasses follow
    // these positions, so moving an entry means renumbering them.
    d.main2Arr = {"",       "zoom17", "zoom18", "zoom1",  "zoom26", "zoom15", "zoom9",  "zoom2",
                  "zoom27", "zoom4",  "zoom11", "zoom24", "zoom25", "zoom5",  "zoom6",  "zoom3",
                  "zoom22", "zoom13", "zoom32", "zoom8",  "zoom14", "zoom20", "zoom19", "zoom28",
                  "zoom23", "zoom7",  "zoom21", "zoom30", "zoom10", "zoom12", "zoom31"};
    // The set-up frame sets most start flags; every game start takes its progress step and sets them
    // all, with the three the set-up leaves out.
    d.setUp = [](engine::GameFace& g) { setAll(g, setUpFlags()); };
    d.gameStart = [](engine::GameFace& g) {
        g.NProgresscheck();
        setAll(g, startFlags());
    };
    d.uiClasses = {{"Symbol1copy2_195", "WalkthroughButton"}};
    // addScenes assigns d.scenes as a whole, so scene rows put into d before this call would be
    // lost.
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level14
