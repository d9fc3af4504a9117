// Level 5's hint table: the room ranges with main1's Binocular rule before them, the step lists of the
// close-ups and inner views (the walkthrough order), the item hint paths and the hint settings.
#include "engine/api/hint_table.h"
#include "levels/hub/hub.h"
#include "levels/level5/level5.h"

namespace level5 {

using namespace engine;

namespace {

std::vector<ViewHints> roomViews() {
    return {
        // The Binocular held and not yet used: the way to its place, before any hotspot.
        {"main1",
         {row(isSet("telescope_taken1") && unset("Clue_saw1"), goTo("main1", 31, 20)), row({}, range(1, 18)),
          row(isSet("Clue_saw1"), back())}},
        {"main2", {row({}, range(19, 23)), row({}, back())}},
        {"main3", {row({}, range(24, 30)), row({}, back())}},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    t.settings = hub::hintSettings();
    HintSettings& s = t.settings;
    s.goToShowsSlot = true;
    s.coinFlightMs = 500;
    s.inputOffDuringFlight = true;
    s.languagePress = Press::Down;
    s.languageOwnPlayer = true;
    s.menuPress = Press::Down;
    s.menuSound = "ClickSnd1";
    s.walkthroughUrl = "https://www.youtube.com/watch?v=seaside-escape-5";
    t.main1Arr = {"",   "12", "33", "13", "7",  "6",  "5",  "11", "1", "4", "8",
                  "9",  "10", "14", "19", "21", "22", "24", "25", "3", "2", "17",
                  "15", "16", "18", "20", "23", "26", "27", "28", "29"};
    t.views = roomViews();
    for (ViewHints& v : closeupHints()) {
        t.views.push_back(std::move(v));
    }
    t.paths = itemPaths();
    return t;
}

} // namespace level5
