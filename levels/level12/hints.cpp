// Level 12's hint table: the room scans of main1 and main2 and the item hint paths.
#include "engine/hints/hints.h"

#include "engine/game_mc.h"
#include "engine/hints/hint_table.h"
#include "levels/level12/level12.h"

namespace level12 {

using namespace engine;

namespace {

std::vector<ViewHints> rooms() {
    return {
        {"main1", {{{}, {}, range(1, 16)}}},
        {"main2", {{{}, {}, range(17, 30)}, {{}, {}, back()}}},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    t.settings.showOnce = true;
    t.settings.chargeReset = true;
    t.settings.goToTarget = GoToTarget::BackGoLabel;
    t.settings.clueClose = ClueClose::But;
    t.settings.walkthroughUrl = kWalkthroughUrl;
    t.main1Arr = {""};
    for (int zoom : {2,  22, 12, 13, 1, 14, 6,  20, 8,  10, 18, 7,  29, 11, 27,
                     30, 21, 23, 15, 5, 3,  25, 17, 16, 4,  24, 28, 9,  19, 26}) {
        t.main1Arr.push_back(std::to_string(zoom));
    }
    t.views = rooms();
    return t;
}

} // namespace level12
