// Level 15's hint table: the room scans of the four room views by their hotspot ranges.
#include "engine/hints/hints.h"

#include "engine/game_mc.h"
#include "engine/hints/hint_table.h"
#include "levels/hub/hub.h"
#include "levels/level15/level15.h"

namespace level15 {

using namespace engine;

namespace {

HintRow always(Hint hint) {
    return {{}, {}, std::move(hint)};
}

std::vector<ViewHints> rooms() {
    return {
        {"main1", {always(range(1, 14))}},
        {"main2", {always(range(15, 22)), always(back())}},
        {"main3", {always(range(23, 32)), always(back())}},
        {"main4", {always(range(33, 38)), always(back())}},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    t.settings = hub::hintSettings();
    t.settings.walkthroughUrl = kWalkthroughUrl;
    t.main1Arr = {"",   "35", "7",  "39", "2",  "3",  "26", "27", "25", "31", "32", "21", "24",
                  "29", "41", "6",  "8",  "4",  "20", "16", "33", "42", "43", "30", "28", "18",
                  "40", "36", "37", "34", "13", "11", "22", "10", "38", "12", "17", "19", "15"};
    t.views = rooms();
    return t;
}

} // namespace level15
