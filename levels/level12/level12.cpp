#include "levels/level12/level12.h"

#include "engine/api/game_face.h"

#include <climits>

namespace level12 {

namespace {

engine::Settings settings() {
    engine::Settings s;
    s.levelId = kLevelId;
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.levelNumber = true;
    s.startClearsBackFrame = true;
    s.arrowSound = "arrowsnd_12";
    s.emptySlotFrame = 30;
    s.itemFrames = 27;
    s.landing = engine::Landing::Fixed;
    s.landingPopScale = 1.2;
    s.stackFrames = {Triangle, Egg};
    // The examined item's hidden slot follows the compaction, so closing its view shows the item's own
    // slot and never one that another item or nothing took over.
    s.hiddenSlotFollow = true;
    s.hiddenSlotFollowOnCompact = true;
    s.cframeL = true;
    s.leaveShowsBadge = true;
    s.pickupCount = engine::PickupCount::None;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 2}}};
    s.barFullFlag = "i19_Hit";
    s.clockExtras.markerEachTick = true;
    s.taskCount = 2;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy2_414";
    s.musicVolume = 0.6;
    s.musicStart = {.handOver = true, .gameStart = true, .handOverWhenOff = true};
    s.pauseExtras = {.callApp = true};
    s.effectVolume = 1.0;
    s.ownSoundVolume = 1.0;
    s.glowVolume = 1.0;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.hintnumSaved = false;
    return s;
}

// `Data_12`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"yellowball_taken", "lavanderball_taken", "blueball_taken", "redball_taken", "battle_taken",
             "waterbattle_taken", "oilbattle_taken", "bump_taken", "ball_taken", "knife_taken", "key1_taken",
             "key2_taken", "key3_taken", "eggbox_taken", "remote_taken", "screwdriver_taken"});
    for (int n = 1; n <= 6; ++n) {
        t.flag("triangle" + std::to_string(n) + "_taken");
    }
    for (int n = 1; n <= 5; ++n) {
        t.flag("egg" + std::to_string(n) + "_taken");
    }
    for (int k : {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 24, 25, 27}) {
        t.flag(hit(k));
    }
    t.flags("puzzlesolved", 7).flag("puzzlesolved10");
    t.flags("Ahit", 5).flag("Bhit1").flag("Bhit3").flag("Bhit4");
    t.list("Tkinkhit11");
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{WaterBottle, "iner1"}, {Ball, "iner2"}, {EggBox, "iner3"}, {Remote, "iner4"}};
    d.main2Arr = {""};
    for (int zoom : kHintZooms) {
        d.main2Arr.push_back("zoom" + std::to_string(zoom));
    }
    // "zoom3" opens only while the blue ball lies there; the rooms' second arrows lead to their room.
    d.nameRule = [](const engine::GameFace& g, const std::string& name) -> std::optional<std::string> {
        if (name == "zoom3" && g.state().flag("blueball_taken")) {
            return std::string();
        }
        for (const char* room : {"main1", "main2"}) {
            if (name == std::string(room) + "A" || name == std::string(room) + "B") {
                return std::string(room);
            }
        }
        return std::nullopt;
    };
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level12
