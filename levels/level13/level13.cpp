#include "levels/level13/level13.h"

#include "levels/hub/hub.h"

#include <climits>

namespace level13 {

namespace {

engine::Settings settings() {
    engine::Settings s = hub::settings(kLevelId);
    s.saveMarker = engine::SaveMarker::SaveCheck;
    s.saveCheckAtSetUp = true;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_13";
    s.closeSound = "arrowsnd_13";
    s.buttonsClickInNavigation = true;
    s.buttonSound = "arrowsnd_13";
    s.navigationMessage = {
        .closeInner = false,
        .roomArrows = false,
        .hiding = {"btnMute", "btnSound", "pausebut", "mcContent", "mcUpLeft", "mcDownRight"}};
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
    s.musicName = "bgSound13";
    s.musicStart = {.setUp = true, .titleGate = true, .pagesGate = true};
    s.effects = engine::Effects::Overlap;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_13`: every level flag a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"screwdriver", "magnet", "rod", "rope", "silverkey", "cluepaper", "remote", "weight1", "bulb",
             "battery1", "battery2", "yellowkey", "btn", "keymould", "ancienttime", "keyliquid",
             "remotewithbattery", "rodwithmagnet", "goldkey"});
    t.flags({"screwdriver_hit", "magnet_hit", "rope_hit", "rodwithmagnet_hit", "silverkey_hit", "weight_hit",
             "battery_hit1", "battery_hit2", "remote_hit", "bulb_hit", "yellowkey_hit", "btn_hit",
             "liquid_hit", "goldkey_hit"});
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16}) {
        t.flag("puzzlesolved" + std::to_string(n));
    }
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {
        {Remote, "iner1"}, {Rod, "iner2"}, {CluePaper, "iner3"}, {KeyMould, "iner4"}, {PowerGlass, "iner5"}};
    d.main2Arr = {""};
    for (int zoom : kHintZooms) {
        d.main2Arr.push_back("zoom" + std::to_string(zoom));
    }
    // The level UI clips keep the level's class names. The title page's language and menu buttons are
    // placed on "start" alone, so no other scene has them to press.
    d.uiClasses = {{"Symbol1copy15_148", "WalkthroughButton"},
                   {"Symbol13copy5_4", "LanguageButton"},
                   {"Symbol7copy2_10", "PlayMenuButton"},
                   {"Symbol1copy24_137", "LanguageCaption"},
                   {"Symbol49_259", "PressAnimation"}};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level13
