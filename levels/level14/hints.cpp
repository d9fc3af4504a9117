// Level 14's hint table: the room scans of the two room views.
#include "engine/hints/hint_table.h"
#include "levels/bundle_a/bundle_a.h"
#include "levels/level14/level14.h"

namespace level14 {

using namespace engine;

HintTable hintTable() {
    HintTable t;
    t.settings = bundle_a::hintSettings();
    t.settings.suppressionEntries = 44;
    t.main1Arr = {"",   "17", "18", "1", "26", "15", "9",  "2",  "27", "4", "11", "24", "25", "5",  "6", "3",
                  "22", "13", "32", "8", "14", "20", "19", "28", "23", "7", "21", "30", "10", "12", "31"};
    t.views = {
        {"main1", {{{}, {}, range(1, 18)}}},
        {"main2",
         {{{}, {}, range(19, 19)},
          {{}, {}, range(21, 29)},
          {{}, {}, range(20, 20)},
          {{}, {}, range(30, 30)}}},
    };
    return t;
}

} // namespace level14
