// Level 4's hints: the room hint ranges and pick-up glows, the item hint paths and the seventeen free
// puzzle-hint panels.
#include "engine/hints/hint_table.h"
#include "levels/level4/level4.h"

namespace level4 {

using namespace engine;

namespace {

// A pick-up glow of a room view while its pick-up is still there.
HintRow pickupGlow(int hid, const char* flag) {
    return {{}, unset(flag), hotspot(hid)};
}

std::vector<ViewHints> views() {
    return {
        {"main1", {{{}, unset("eagle_Fly"), hotspot(50)}}},
        {"main2",
         {{{}, {}, range(1, 4)},
          pickupGlow(25, "mush_taken1"),
          pickupGlow(26, "star_taken1"),
          pickupGlow(28, "wod_taken")}},
        {"main3", {{{}, {}, range(5, 8)}, pickupGlow(29, "star_taken3"), pickupGlow(32, "mush_taken3")}},
        {"main4", {{{}, {}, range(9, 9)}}},
        {"zoom1", {{{}, {}, range(15, 17)}, pickupGlow(35, "mush_taken4")}},
        {"zoom2", {{{}, {}, range(18, 19)}, pickupGlow(38, "cutting_Rod")}},
        {"zoom3", {{{}, {}, range(10, 13)}}},
        {"zoom4", {{{}, {}, range(14, 14)}, pickupGlow(41, "mush_taken7")}},
        {"zoom6", {{{}, {}, range(20, 23)}, pickupGlow(45, "mush_taken9"), {{}, {}, hotspot(48)}}},
    };
}

std::vector<ItemPath> paths() {
    return {
        {"zoom9", {"close9.B", "s1"}, {}, {}, 9},
        {"zoom10", {"close10.B", "s1"}, {}, {}, 10},
        {"zoom11", {"close11.B", "s1"}, {}, {}, 11},
        {"iner2", {"inner2.B", "s1"}, {}, {}, 12},
        {"zoom17", {"close17.B", "s1"}, isSet("stone_Rope"), {}, 13},
        {"zoom19", {}, {}, {Screw}, 14},
        {"main4", {}, isSet("wheel_taken"), {}, 15},
        {"iner1", {"inner1.B", "s1"}, {}, {}, 16},
        {"iner3", {"inner3.B", "s1"}, {}, {}, 17},
        {"zoom21", {}, {}, {}, 18},
        {"zoom22", {}, {}, {Plant}, 20},
        {"zoom13", {"close13.B", "s1"}, {}, {}, 21},
        {"zoom14", {"close14.B", "s1"}, isSet("wheel_taken1"), {}, 22},
        {"zoom7", {}, {}, {Star}, 23},
        {"zoom24", {}, isSet("bow_taken"), {}, 24},
        {"zoom4", {}, {}, {}, 25},
        {"zoom32", {}, isSet("key_taken3") && unset("i46_Hit"), {}, 26},
        {"zoom5", {}, {}, {Mushroom}, 27},
    };
}

std::vector<PuzzlePanel> panels() {
    return {
        {1, "zoom7", unset("Bsolved")},
        {2, "zoom9", unset("i1_Hit")},
        {3, "zoom11", unset("i3_Hit")},
        {4, "zoom13", unset("i7_Hit")},
        {5, "zoom14", unset("color_Solved")},
        {6, "zoom10", unset("i2_Hit")},
        {7, "zoom19", unset("i12_Hit")},
        {8, "zoom17", unset("i11_Hit")},
        {9, "zoom21", unset("i14_Hit")},
        {10, "zoom22", unset("i42_Hit")},
        {11, "zoom32", unset("i46_Hit")},
        {12, "iner2", unset("i9_Hit")},
        {13, "iner3", unset("i13_Hit")},
        {14, "zoom18", isSet("i11_Hit") && unset("num3_Corrected")},
        {15, "zoom24", unset("i43_Hit")},
        {16, "zoom4", unset("i15_Hit")},
        {17, "main4", isSet("rabbit_Stopped") && unset("i45_Hit")},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    t.settings.showOnce = true;
    t.settings.chargeReset = true;
    t.settings.cluePages = CluePageChoice::Table;
    t.settings.clueClose = ClueClose::But;
    t.settings.panels = PanelForm::Free;
    t.main1Arr = {"",   "25", "8",  "10", "17", "15", "26", "16", "22", "27", "30", "12",
                  "18", "19", "23", "29", "11", "13", "9",  "14", "20", "21", "32", "7"};
    t.views = views();
    t.paths = paths();
    t.cluePages = {{"zoom14", unset("color_Solved"), 2}, {"", {}, 1}};
    t.panels = panels();
    return t;
}

} // namespace level4
