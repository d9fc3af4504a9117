#include "levels/level13/level13.h"

#include "levels/hub/hub.h"

#include <climits>

namespace level13 {

namespace {

engine::Settings settings() {
    engine::Settings s = hub::settings(kLevelId);
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.saveCheckAtSetUp = true;
    s.continueTest = engine::ContinueTest::Marker;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_13";
    s.closeSound = "arrowsnd_13";
    s.hoverShowsField = true;
    s.scrollHidesHints = true;
    s.emptySlotFrame = 31;
    s.itemFrames = 19;
    s.stackFrames = {Battery}; // Gobj1
    s.hiddenSlotFollow = false;
    s.flyHiddenWhileGrowing = true;
    // +4 up to a count of 76, +2 after it: 19 pick-ups and 12 drops end on 102.
    s.progressStep = engine::ProgressStep{{{77, 4}, {INT_MAX, 2}}};
    s.taskScrollBar = engine::TaskScrollBar::Dim;
    s.finalLabel = "finalAnimation";
    s.levelCompleteClip = "finalAnimation";
    s.endSounds = {{2, "end", true}, {21, "tick", true}};
    s.scoreClearsTimeCount = true;
    s.clockExtras.timerFunHook = true;
    s.musicName = "bgSound13";
    s.musicStart = {.setUp = true, .titleGate = true, .pagesGate = true};
    s.effects = engine::Effects::Overlap;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_13`: every level flag a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    for (const char* taken : {"screwdriver", "magnet", "rod", "rope", "silverkey", "cluepaper", "remote",
                              "weight1", "bulb", "battery1", "battery2", "yellowkey", "btn", "keymould",
                              "ancienttime", "keyliquid", "remotewithbattery", "rodwithmagnet", "goldkey"}) {
        t.flag(taken);
    }
    for (const char* used : {"screwdriver_hit", "magnet_hit", "rope_hit", "rodwithmagnet_hit",
                             "silverkey_hit", "weight_hit", "battery_hit1", "battery_hit2", "remote_hit",
                             "bulb_hit", "yellowkey_hit", "btn_hit", "liquid_hit", "goldkey_hit"}) {
        t.flag(used);
    }
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}) {
        t.flag("puzzlesolved" + std::to_string(n));
    }
    return t;
}

using Names = std::vector<std::string>;

// Item names by language number; a language without its own table shows the English names.
std::vector<Names> itemNames() {
    const Names english{
        "",       "Screw Driver", "Magnet",          "Rod",     "Rope", "Key",    "Clue Paper", "Remote",
        "Weight", "Bulb",         "Battery",         "Battery", "Key",  "Button", "Key Mould",  "Power Glass",
        "Liquid", "Remote",       "Rod With Magnet", "Key"};
    return std::vector<Names>(26, english);
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d;
    d.settings = settings();
    d.flags = flags();
    d.itemNames = itemNames();
    d.examine = {
        {Remote, "iner1"}, {Rod, "iner2"}, {CluePaper, "iner3"}, {KeyMould, "iner4"}, {PowerGlass, "iner5"}};
    d.main2Arr = {"",      "zoom1",  "zoom4",  "zoom13", "zoom5",  "zoom10", "zoom11", "zoom12",
                  "zoom9", "zoom14", "zoom18", "zoom22", "zoom2",  "zoom7",  "zoom17", "zoom24",
                  "zoom3", "zoom20", "zoom21", "zoom26", "zoom23", "zoom28"};
    d.timerFun = [](engine::GameMc&) {};
    addScenes(d);
    addItemRules(d);
    d.hints = hintTable();
    d.uiClasses = {{"Symbol1copy15_148", "WalkthroughButton"}};
    d.kit = kitRows();
    return d;
}

} // namespace level13
