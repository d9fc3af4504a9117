// Level 7's hint table: the room ranges, the close-up and inner-view rules, the step rules they hand
// over to, the item hint paths and the clue pages of the six locks.
#include "engine/game_mc.h"
#include "engine/hints/hint_table.h"
#include "levels/bundle_b/bundle_b.h"
#include "levels/level7/level7.h"

namespace level7 {

using namespace engine;

HintTable hintTable() {
    HintTable t;
    t.settings = bundle_b::hintSettings();
    t.settings.cluePages = CluePageChoice::Field;
    t.settings.clueClose = ClueClose::BtnClose;
    t.main1Arr = {"",   "22", "2",  "3",  "1",  "4",  "5",  "7",  "14", "37", "10",
                  "40", "8",  "9",  "19", "20", "32", "17", "13", "11", "12", "13",
                  "18", "30", "25", "24", "24", "16", "21", "34", "28", "29", "33"};
    t.views = {
        {"main1", {{{}, {}, range(1, 9)}, {{}, {}, back()}}},
        {"main2", {{{}, {}, range(10, 21)}}},
        {"main3", {{{}, {}, range(22, 32)}, {{}, {}, back()}}},
    };
    return t;
}

} // namespace level7
