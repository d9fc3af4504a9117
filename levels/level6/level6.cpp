#include "levels/level6/level6.h"

#include "engine/api/game_face.h"
#include "levels/bundle_a/bundle_a.h"

namespace level6 {

namespace {

engine::Settings settings() {
    engine::Settings s = bundle_a::settings(kLevelId);
    s.stackFrames = {Torch, Button};
    s.continueTest = engine::ContinueTest::Time;
    s.coinRefresh = engine::CoinRefresh::GameStart;
    s.navigationPress = engine::Press::Click;
    s.arrowSound = "arrowsnd_6";
    s.navigationMessage = {.closeInner = false, .roomArrows = false, .hiding = {"closeBtn1"}};
    s.emptySlotFrame = 30;
    s.itemFrames = 14;
    s.pickupCount = engine::PickupCount::End;
    s.progressStep = engine::ProgressStep{{{INT_MAX, 4}}};
    s.clockExtras.glowEachTick = true;
    s.taskCount = 3;
    s.levelCompleteClip = "Symbol1copy19_431";
    s.musicStart = {.setUp = true};
    s.musicFromShell = true;
    s.pauseExtras = {.callApp = true, .clickSound = false};
    return s;
}

// `Data_6`: every flag false at start and saved under its own name when set; `skipee` lives in memory
// only (a paid board skip makes the next skip free until the level is left).
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"handle_taken1", "frame_taken1", "torch_taken1", "torch_taken2", "torch_taken3", "paper_taken1",
             "paper_taken2", "wheel_taken1", "wheel_taken2", "wheel_taken3", "rose_taken1", "rose_taken2",
             "rose_taken3", "rose_taken4"});
    t.flag("i1_Hit");
    t.flags("minkhit", 4).flag("minksolved1");
    t.flags("tinkhit", 3).flag("tinksolved1");
    t.flags("torch_clk", 3);
    t.flags("binkhit", 3).flag("binksolved1");
    t.flags({"puzzle_solvd1", "Frame_Clicked1", "num1_Corrected", "eye_Corrected", "num2_Corrected",
             "num3_Corrected", "num4_Corrected", "num5_Corrected", "num6_Corrected", "num10_Corrected",
             "swap_done", "Puzzle_true", "Frame_Clicked", "cup_opnd"});
    t.flags({"flower_Saw1", "Clue_saw1", "Clue_saw2", "Clue_saw4", "Clue_saw5", "Clue_saw6", "Clue_saw7",
             "Clue_saw8", "Clue_saw10", "Clue_saw51"});
    t.memory("skipee");
    // The frames the Torch and Button item hints pass over; nothing in the level adds to them.
    t.list("Tkinkhit11").list("Tkinkhit12");
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d{.settings = settings(), .flags = flags()};
    d.examine = {{PhotoFrame, "iner1"}, {Paper6, "iner2"}, {Paper7, "iner2"}};
    d.main2Arr = {"",       "zoom8",  "zoom7",  "zoom24", "zoom17", "zoom10", "zoom14", "zoom5",
                  "zoom1",  "zoom2",  "zoom18", "zoom11", "zoom16", "zoom13", "zoom25", "zoom9",
                  "zoom15", "zoom12", "zoom22", "zoom3",  "zoom30", "zoom19"};
    // "zoom3" opens lock 1 until it is solved, then the eye; it and "zoom19" record no visit. Names
    // with no scene of their own lead nowhere.
    d.nameRule = [](const engine::GameFace& g, const std::string& name) -> std::optional<std::string> {
        if (name == "zoom3") {
            return std::string(g.state().flag("num1_Corrected") ? "zoom3" : "zoom4");
        }
        if (name == "zoom19") {
            return name;
        }
        return std::nullopt;
    };
    d.leadNowhere = {"zoom32", "bzoom32", "main6", "zoom6"};
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    return d;
}

} // namespace level6
