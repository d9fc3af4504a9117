#include "levels/level10/level10.h"

#include "levels/bundle_a/bundle_a.h"

#include <climits>

namespace level10 {

namespace {

// The engine family's bundle A, its pick-ups landing on their slot.
engine::Settings settings() {
    engine::Settings s = bundle_a::settings(kLevelId);
    s.coinRefresh = engine::CoinRefresh::AfterSetUp;
    s.arrowSound = "arrowsnd_10";
    s.emptySlotFrame = 30;
    s.itemFrames = 14;
    s.landing = engine::Landing::Slot;
    // The pick-up clips and the drop rules step the bar themselves.
    s.pickupCount = engine::PickupCount::None;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 4}}};
    s.clockStop = engine::ClockStop::IntervalAndLabel;
    s.clockExtras.markerEachTick = true;
    s.taskCount = 3;
    s.levelCompleteClip = "Symbol1copy34_242";
    s.endClipClearsRecord = true;
    s.musicStart = {.handOver = true, .gameStart = true, .titleGate = true};
    s.pauseExtras = {.clickSound = true};
    return s;
}

// `Data_10`: every level flag is a boolean, false at start, saved under its own name when set; the
// inert members keep their defaults.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"key_taken1", "hammer_taken1", "lever_taken1", "lever_taken2", "scissor_taken1", "wheel_taken1",
             "cap_taken1", "button_taken1", "clue_taken1", "clue_taken2", "box_taken1", "tape_taken1",
             "tapepiece_taken1", "wire_taken1"});
    t.flags({"key_hit1", "hammer_hit1", "wheel_hit1", "lever_hit1", "lever_hit2", "tapepiece_hit1",
             "scissor_hit1", "box_hit1", "button_hit1", "wire_hit1"});
    for (int k = 1; k <= 9; ++k) {
        t.flag("Clue" + std::to_string(k) + "_Saw");
        t.flag("num" + std::to_string(k) + "_Corrected");
    }
    t.flags("open", 6);
    t.flag("puzzlesolved1").flag("skipee");
    t.list("arrShownHint").list("invShownHint");
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{Cap, "iner1"}, {Clue, "iner2"}, {Box, "iner3"}, {Tape, "iner4"}};
    d.main2Arr = {"",       "zoom7",  "zoom25", "zoom1",  "zoom2",  "zoom3",  "zoom5",  "zoom6",
                  "zoom4",  "zoom8",  "zoom11", "zoom10", "zoom26", "zoom12", "zoom13", "zoom14",
                  "zoom15", "zoom17", "zoom22", "zoom23", "zoom18", "zoom21", "zoom20", "zoom19"};
    // "closeBtn1" would lead to a view nothing sets: the press stays in the view.
    d.leadNowhere = {"closeBtn1"};
    // The level UI clips keep the level's class names; the title's language button stops every sound.
    d.uiClasses = {{"Symbol13copy_6", "SilentLanguageButton"}, {"Symbol13copy3_2", "LanguageButton"},
                   {"Symbol7copy12_13", "PlayMenuButton"},     {"Symbol4copy4_93", "CoinCaption"},
                   {"Symbol1copy12_99", "WalkthroughButton"},  {"web06_10", "SocialButton"}};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level10
