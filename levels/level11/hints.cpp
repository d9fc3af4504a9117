// Level 11's hints: the room hint ranges, the door of main2, and the step rules of the close-ups.
#include "engine/hints/hint_table.h"
#include "levels/level11/level11.h"

namespace level11 {

using namespace engine;

namespace {

std::vector<ViewHints> views() {
    return {
        {"main1", {{{}, {}, range(1, 6)}}},
        {"main2", {{{}, isSet("puzzlesolved7") || isSet("key_taken5"), hotspot(20)}, {{}, {}, range(7, 13)}}},
        {"main3", {{{}, {}, range(14, 19)}}},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    t.settings.cluePages = CluePageChoice::Field;
    t.settings.goToTarget = GoToTarget::BackFrame;
    t.main1Arr = {"",   "4",  "6",  "11", "14", "16", "19", "2",  "5",  "7", "10",
                  "12", "15", "17", "1",  "3",  "8",  "9",  "13", "18", "20"};
    t.views = views();
    return t;
}

} // namespace level11
