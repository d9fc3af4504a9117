#include "levels/level9/level9.h"

#include "levels/hub/hub.h"

#include <climits>

namespace level9 {

namespace {

engine::Settings settings() {
    engine::Settings s = hub::settings(kLevelId);
    s.continueTest = engine::ContinueTest::Time;
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_9";
    s.closeSound = "arrowsnd_9";
    s.hoverShowsField = true;
    s.emptySlotFrame = 18;
    s.itemFrames = 15;
    s.navigationMessage.keeping = {"bmain2"};
    s.progressStep = engine::ProgressStep{{{70, 7}, {INT_MAX, 5}}};
    s.barFramePlusOne = true;
    s.taskScrollBar = engine::TaskScrollBar::Hide;
    s.levelCompleteClip = "Symbol1copy74_347";
    s.musicStart = {.setUp = true};
    s.effects = engine::Effects::Overlap;
    s.glowSoundsFromHandOver = true;
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_9`: every level flag is a boolean, false at start, saved under its own name when set.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"pinksymbol", "bow", "arrow1", "cluepaper1", "cluepaper2", "bladesymbol", "coin", "pinkball",
             "gun", "silverkey", "osymbol", "fishhook", "fish", "yellowkey", "bowandarrow"});
    t.flags({"pinksymbol_hit", "bowandarrow_hit", "bladesymbol_hit", "coin_hit", "pinkball_hit", "gun_hit",
             "silverkey_hit", "osymbol_hit", "fishhook_hit", "fish_hit", "arrow_hit", "yellowkey_hit"});
    for (int n : {1, 2, 3, 5, 7, 8, 9, 11, 12, 30, 13, 14, 15, 16, 17, 20, 33, 34, 35, 36}) {
        t.flag("puzzlesolved" + std::to_string(n));
    }
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{CluePaper, "iner1"}, {CluePaper2, "iner2"}, {Bow, "iner3"}};
    d.main2Arr = {"",       "zoom6",  "zoom7",  "zoom9",  "zoom10", "zoom2",  "zoom4",  "zoom60", "zoom5",
                  "zoom1",  "zoom3",  "zoom11", "zoom12", "zoom13", "zoom14", "zoom15", "zoom16", "zoom22",
                  "zoom23", "zoom55", "zoom17", "zoom18", "zoom19", "zoom20", "zoom21", "zoom24"};
    // main4 hides its hotspot on every entry; lock 8 opens without its clue.
    d.closedViews = {"zoom19"};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level9
