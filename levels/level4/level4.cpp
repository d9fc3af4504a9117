/*
 * Assembles the level's definition from settings, a flag table, small lookup tables and the parts
 * that other functions add. `definition()` is the way in: it builds `settings()` and `flags()`
 * first, fills the tables, then passes the definition to `engine::addParts` for scenes, item
 * rules, hints and kit rows. Flags are plain strings shared by all of these, so a flag used in a
 * row or a scene needs an entry in the lists here.
 */
#include "levels/level4/level4.h"

#include "engine/api/game_face.h"

#include <climits>

namespace level4 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.levelNumber = true;
    s.arrowSound = "arrowsnd_4";
    s.emptySlotFrame = 47;
    // Matches the `Item` enum: its last value, `CageLever`, is 46, and the empty slot takes the
    // next frame. A new item after it would need both numbers raised.
    s.itemFrames = 46;
    s.landing = engine::Landing::Fixed;
    s.landingPopScale = 1.2;
    s.stackFrames = {Arrow, Star, Mushroom};
    s.navigationSounds = {{"mcContainer", "CloseBtn"}, {"mcDownRight", "CloseBtn"}, {"mcUpLeft", "CloseBtn"}};
    s.startHidesEntryMessage = true;
    s.cframeL = true;
    s.stackPickupCountsAtStart = true;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 2}}};
    s.clockExtras = {.markerEachTick = true, .glowEachTick = true};
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .gameStart = true};
    s.effectsButtonClick = false;
    s.levelCompleteClip = "Symbol1copy34_485";
    s.scoreOncePerGame = true;
    s.hintnumSaved = false;
    return s;
}

const std::vector<std::string> kTaken = {
    "shovel_taken", "worm_shovel", "lever_taken", "box_taken",   "key_taken",   "wheel_taken1",
    "ball_takne",   "bow_taken",   "rope_taken",  "stone_taken", "stone_Rope",  "cutting_plier",
    "cutting_Rod",  "can_taken",   "wood_rod",    "bun_taken",   "plant_taken", "arrows_taken",
    "wod_taken",    "wheel_taken", "key_taken3",
};

const std::vector<std::string> kUsed = {
    "i1_Hit",  "i2_Hit",  "i3_Hit",  "i5_Hit",  "i6_Hit",  "i7_Hit",  "i8_Hit",  "i9_Hit",  "i11_Hit",
    "i12_Hit", "i13_Hit", "i14_Hit", "i15_Hit", "i16_Hit", "i17_Hit", "i18_Hit", "i19_Hit", "i20_Hit",
    "i31_Hit", "i32_Hit", "i33_Hit", "i34_Hit", "i35_Hit", "i36_Hit", "i37_Hit", "i38_Hit", "i39_Hit",
    "i40_Hit", "i41_Hit", "i42_Hit", "i43_Hit", "i45_Hit", "i46_Hit", "i55_Hit",
};

const std::vector<std::string> kStory = {
    "puzzlesolved1", "left_Click",  "color_Solved",   "num3_Corrected", "Bsolved", "Ssolved", "eagle_Fly",
    "rabbit_Run",    "rabbit_Seen", "rabbit_Stopped", "man_Down",       "w_Move",  "Dhit8",
};

// `Data_4`: every flag false at start and saved under its own name; `mush` counts the mushrooms still
// to feed; `Tkinkhit11` and `Tkinkhit12` list the stars placed and the arrows shot.
engine::FlagTable flags() {
    engine::FlagTable t;
    // Holds pointers so that no list is copied. `&alwaysTaken()` stays valid because that function
    // returns a reference to a static.
    for (const auto* list : {&kTaken, &alwaysTaken(), &kUsed, &kStory}) {
        for (const std::string& f : *list) {
            t.flag(f);
        }
    }
    // Only the finds a player can really make; the rest of each numbered series comes in through
    // `alwaysTaken()`, so a flag moved between the two must leave the other.
    t.flags({"star_taken1", "star_taken3", "star_taken10"});
    t.flags({"bow_taken3", "bow_taken4", "bow_taken5"});
    t.flags({"mush_taken1", "mush_taken3", "mush_taken4", "mush_taken7", "mush_taken9"});
    t.flags("Bhit", 10);
    // Equal to the five mushroom flags above.
    t.counter("mush", 5);
    t.list("Tkinkhit11");
    t.list("Tkinkhit12");
    return t;
}

} // namespace

const std::vector<std::string>& alwaysTaken() {
    // Built on the first call, so other code can use it without depending on start-up order.
    static const std::vector<std::string> flags = {
        "bow_taken1",  "bow_taken2",  "star_taken2", "star_taken4",  "star_taken5",
        "star_taken6", "star_taken7", "star_taken8", "star_taken9",  "mush_taken2",
        "mush_taken5", "mush_taken6", "mush_taken8", "mush_taken10",
    };
    return flags;
}

void forceTaken(engine::GameFace& g, const std::vector<std::string>& flags) {
    for (const std::string& f : flags) {
        g.state().set(f, true);
    }
}

std::string holderOf(const std::string& view) {
    // Each view prefix has four letters: "main2" gives "room2", "iner3" gives "inner3", and
    // anything else, such as "zoom21", gives "close21". A name shorter than four characters makes
    // `substr` throw.
    const std::string n = view.substr(4);
    return view.starts_with("main") ? "room" + n : view.starts_with("iner") ? "inner" + n : "close" + n;
}

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    // Each inner view holds a drop target that yields the next item: the Box gives the Wheel, the
    // BigStone the RopeStone and the Stick the Wood.
    d.examine = {{Box, "iner1"}, {BigStone, "iner2"}, {Stick, "iner3"}};
    d.main2Arr = {"",       "zoom25", "zoom8",  "zoom10", "zoom17", "zoom15", "zoom26", "zoom16",
                  "zoom22", "zoom27", "zoom30", "zoom12", "zoom18", "zoom19", "zoom23", "zoom29",
                  "zoom11", "zoom13", "zoom9",  "zoom14", "zoom20", "zoom21", "zoom32", "zoom7"};
    // The level UI clips keep the level's class names.
    d.uiClasses = {{"Symbol13copy_5", "LanguageButton"},
                   {"Symbol7copy10_2", "PlayMenuButton"},
                   {"Symbol1copy23_109", "WalkthroughButton"}};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level4
