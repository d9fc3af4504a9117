// Level 11's hint table: the room hint ranges with the door of main2 first, the view dispatch by clip
// label, the twenty-four walkthrough steps the close-ups point at, their own rules and the item paths.
#include "engine/api/hint_table.h"
#include "levels/level11/level11.h"

namespace level11 {

using namespace engine;

namespace {

using Rows = HintRows;

// The walkthrough in order: each step is open while its condition holds.
std::vector<HintRow> walkthrough() {
    return {
        row({}, unset("toy_taken1"), goTo("main3", 14, 1)),
        row({}, unset("Clue1_saw"), goTo("main2", 7, 4)),
        row({}, unset("cutter_taken1"), goTo("main3", 15, 6)),
        row({}, unset("clock_taken1"), goTo("main1", 1, 8)),
        row({}, unset("Clue2_saw"), item(Clock, 9)),
        row({}, unset("fan_taken1"), goTo("main2", 8, 11)),
        row({}, unset("Clue3_saw"), item(Fan, 12)),
        row({}, unset("key_taken1"), goTo("main1", 2, 13)),
        row({}, unset("hammer_taken1"), goTo("main2", 9, 15)),
        row({}, unset("box_taken1"), goTo("main3", 16, 17)),
        row({}, unset("remote_taken1"), item(Box7, 18)),
        row({}, unset("Clue4_saw"), goTo("main3", 17, 20)),
        row({}, unset("key_taken2"), goTo("main2", 10, 22)),
        row({}, unset("clue_taken1"), goTo("main1", 3, 24)),
        row({}, unset("Clue5_saw"), item(CluePaper, 25)),
        row({}, anyUnset({"key_taken3", "key_taken4"}), goTo("main2", 11, 26)),
        row({}, anyUnset({"key_hit3", "key_hit4"}), goTo("main3", 18, 30)),
        row({}, unset("bar_taken1"), goTo("main1", 4, 31)),
        row({}, unset("screw_taken1"), goTo("main2", 12, 33)),
        row({}, unset("camera_taken1"), goTo("main1", 5, 35)),
        row({}, unset("Clue8_saw"), item(Camera, 36)),
        row({}, unset("clue_taken2"), goTo("main2", 13, 38)),
        row({}, unset("Clue9_saw"), goTo("main3", 19, 400)),
        row({}, unset("box_taken2"), goTo("main1", 6, 42)),
    };
}

// Steps first .. last of the walkthrough, each also bound to the view's stop.
Rows steps(int first, int last, const Stop& at = {}) {
    const std::vector<HintRow> all = walkthrough();
    Rows rows;
    for (int n = first; n <= last; ++n) {
        HintRow r = all[static_cast<std::size_t>(n - 1)];
        r.stop = at;
        rows.push_back(std::move(r));
    }
    return rows;
}

// A close-up whose clip stands on "s1" while shut: its steps and its own last rule; on "s2" the spot of
// the item it gave while that is still there, then the back arrow.
Rows shut(const char* clip, int lastStep, Hint own, Condition stillThere, int spotPage) {
    const Stop closed{clip, "s1"}, open{clip, "s2"};
    return steps(1, lastStep, closed) + Rows{row(closed, {}, std::move(own)),
                                             row(open, stillThere, spot(spotPage)), row(open, {}, back())};
}

// The first shown slot holding the item comes before any shown slot of the other.
Condition firstHeld(int item, int other) {
    return Condition([item, other](const HintQuery& q) {
        for (int held : q.heldVisible()) {
            if (held == item || held == other) {
                return held == item;
            }
        }
        return false;
    });
}

// An inner view's go-to: the examined slot shows again before the charge.
Hint leaving(const char* room, int hid, int key) {
    return goTo(room, hid, key).showingSlot();
}

std::vector<ViewHints> views() {
    return {
        {"main1", {row({}, {}, range(1, 6)), row({}, {}, back())}},
        {"main2",
         {row({}, isSet("puzzlesolved7") || isSet("key_taken5"), range(20, 20)), row({}, {}, range(7, 13)),
          row({}, {}, back())}},
        {"main3", {row({}, {}, range(14, 19)), row({}, {}, back())}},
        {"zoom1", {row({}, unset("toy_taken1"), spot(1)), row({}, {}, back())}},
        {"zoom2", Rows{row({}, isSet("toy_hit1") && unset("Clue1_saw"), spot(2))} + steps(1, 1) +
                      Rows{row({}, unset("toy_hit1"), item(Toy, 2)), row({}, {}, goTo("main3", 15, 3))}},
        {"zoom3", shut("close3.KAnim", 2, clue(1, 5), unset("cutter_taken1"), 3)},
        {"zoom4", Rows{row({}, isSet("cutter_hit1") && unset("clock_taken1"), spot(4)),
                       row({}, isSet("cutter_hit1"), back())} +
                      steps(1, 3) + Rows{row({}, {}, item(Plier, 7))}},
        {"zoom5", shut("close5.KAnim", 5, clue(2, 10), unset("fan_taken1"), 5)},
        {"zoom6", shut("close6.KAnim", 7, clue(3, 13), unset("key_taken1"), 6)},
        {"zoom7", shut("close7.locker", 8, item(Key5, 14), unset("hammer_taken1"), 7)},
        {"zoom8", shut("close8.meter", 9, item(Hammer, 16), unset("box_taken1"), 8)},
        {"zoom9", steps(1, 11) + Rows{row({}, unset("remote_hit1"), item(Remote, 110)),
                                      row({}, {}, goTo("main2", 10, 22))}},
        {"zoom10", shut("close10.KAnim", 12, clue(4, 21), unset("key_taken2"), 9)},
        {"zoom11", shut("close11.cub", 13, item(Key9, 23), unset("clue_taken1"), 10)},
        {"zoom12", shut("close12.KAnim", 15, clue(5, 26), anyUnset({"key_taken3", "key_taken4"}), 11)},
        {"zoom13", Rows{row({}, firstHeld(Key11, Key12), item(Key11, 111)),
                        row({}, firstHeld(Key12, Key11), item(Key12, 112))} +
                       steps(1, 16) +
                       Rows{row({}, unset("key_hit3"), item(Key11, 27)),
                            row({}, unset("key_hit4"), item(Key12, 28)), row({}, {}, goTo("main1", 4, 29))}},
        {"zoom14", shut("close14.KAnim", 17, clue(6, 31), unset("bar_taken1"), 12)},
        {"zoom15",
         steps(1, 18) +
             Rows{row({}, unset("bar_hit1"), item(SteelBar, 32)), row({}, unset("screw_taken1"), spot(55))} +
             steps(20, 24) + Rows{row({}, unset("puzzlesolved7"), item(Box17, 43)), row({}, {}, back())}},
        {"zoom16", shut("close16.photo", 19, item(ScrewDriver, 34), unset("camera_taken1"), 14)},
        {"zoom17", shut("close17.KAnim", 21, clue(7, 37), unset("clue_taken2"), 15)},
        {"zoom18", steps(1, 22) +
                       Rows{row({}, unset("Clue9_saw"), item(Sheet, 39)), row({}, {}, goTo("main1", 6, 40))}},
        {"zoom19", shut("close19.KAnim", 23, clue(8, 41), unset("box_taken2"), 16)},
        {"zoom20",
         steps(1, 24) + Rows{row({}, unset("key_taken5"), item(Box17, 43)), row({}, {}, item(Key18, 44))}},
        {"iner1", {row({}, unset("Clue2_saw"), spot(17)), row({}, {}, leaving("main2", 8, 45))}},
        {"iner2", {row({}, {}, leaving("main1", 2, 46))}},
        {"iner3", {row({}, unset("remote_taken1"), spot(18)), row({}, {}, back())}},
        {"iner4", {row({}, {}, leaving("main2", 11, 47))}},
        {"iner5", {row({}, unset("Clue8_saw"), spot(19)), row({}, {}, leaving("main2", 13, 48))}},
        {"iner6",
         {row({}, unset("puzzlesolved7"), clue(9, 49)), row({}, unset("key_taken5"), spot(20)),
          row({}, {}, back())}},
    };
}

// Where the hand goes for an item used in the view itself; elsewhere the item only glows.
std::vector<ItemPath> paths() {
    return {
        {"zoom2", {}, {}, {}, 9},
        {"zoom4", {}, {}, {}, 10},
        {"zoom7", {}, isSet("key_taken1"), {}, 11},
        {"zoom8", {}, isSet("hammer_taken1"), {}, 12},
        {"zoom9", {}, isSet("remote_taken1"), {}, 13},
        {"zoom11", {}, isSet("key_taken2"), {}, 14},
        {"zoom13", {}, {}, {Key11}, 15},
        {"zoom13", {}, {}, {Key12}, 16},
        {"zoom15", {}, {}, {SteelBar}, 17},
        {"zoom16", {}, {}, {ScrewDriver}, 18},
        {"zoom20", {}, {}, {Key18}, 19},
        {"zoom18", {}, {}, {Sheet}, 20},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    t.settings.goToTarget = GoToTarget::BackFrame;
    t.settings.goToSetsBackFrame = true;
    t.settings.walkthroughUrl = "https://video.example/escape-11";
    // The title page's buttons click on their own player, leaving a playing effect on.
    t.settings.menuSound = "ClickSnd1";
    t.settings.languageOwnPlayer = true;
    t.main1Arr = {"",   "4",  "6",  "11", "14", "16", "19", "2",  "5",  "7", "10",
                  "12", "15", "17", "1",  "3",  "8",  "9",  "13", "18", "20"};
    t.views = views();
    t.paths = paths();
    return t;
}

} // namespace level11
