// Level 12's hint table: the room scans of main1 and main2, the spot rules of zoom1 to zoom3, and the
// step rules of the other close-ups and inner views, most of them runs of the level's walkthrough order
// with keys of their own; the clue page table and the item hint paths.
#include "engine/api/hints.h"

#include "engine/api/hint_table.h"
#include "levels/level12/level12.h"

#include <functional>

namespace level12 {

using namespace engine;

namespace {

using Rows = HintRows;

// Joins the flags hit(from) to hit(to), both ends included, into one condition that holds once
// they are all set; allSet(21, 25) joins five flags. The first flag is taken before the loop, so
// `from` must not exceed `to`: with a larger `from` the loop never runs and the result tests
// hit(from) alone.
Condition allSet(int from, int to) {
    Condition c = isSet(hit(from));
    for (int k = from + 1; k <= to; ++k) {
        c = c && isSet(hit(k));
    }
    return c;
}
// Kept as a Condition, not as a bool, so that it describes a test on the flags instead of their
// values at start-up. Ahit1 is left out on purpose of the rows: it has its own place in steps 13
// and 14 and in zoom4.
const Condition kFlipped = isSet("Ahit2") && isSet("Ahit3") && isSet("Ahit4");

// A step's number is its position in this list, and steps() picks runs by that number. Adding or
// removing a step therefore shifts every later one, and the ranges in views() must shift with it.
// Most steps test that the previous goal is reached and their own is not, but conditions can
// overlap, so order decides: with i8_Hit set and triangle1_taken and triangle2_taken set, steps 23
// and 24 drop out and step 25 leads to main1, even though steps 26 to 28 may hold as well.
const std::vector<WalkStep>& walkthrough() {
    // Built on the first call and shared by all later ones. The empty entry at position 0 lets the
    // steps count from 1, which puts the last one, for Key19, at 47.
    static const std::vector<WalkStep> steps = {
        {},
        {!kFlipped, goTo("main1", 10)},
        {kFlipped && unset("puzzlesolved3"), goTo("main1", 14)},
        {isSet("puzzlesolved3") && unset("ball_taken"), goTo("main1", 14)},
        {unset("battle_taken"), goTo("main2", 20)},
        {isSet("battle_taken") && unset("i5_Hit"), goTo("main1", 7)},
        {isSet("i5_Hit") && unset("waterbattle_taken"), goTo("main1", 7)},
        {isSet("waterbattle_taken") && unset("yellowball_taken"), goTo("main1", 5)},
        {isSet("yellowball_taken") && unset("i1_Hit"), item(WaterBottle)},
        {isSet("i1_Hit") && unset("lavanderball_taken"), goTo("main1", 1)},
        {isSet("lavanderball_taken") && unset("i2_Hit"), item(WaterBottle)},
        {isSet("i2_Hit") && unset("blueball_taken"), goTo("main2", 21)},
        {isSet("blueball_taken") && unset("i3_Hit"), item(WaterBottle)},
        {isSet("i3_Hit") && unset("Ahit1"), goTo("main2", 25)},
        {isSet("Ahit1") && unset("redball_taken"), goTo("main2", 25)},
        {isSet("redball_taken") && unset("i4_Hit"), item(WaterBottle)},
        {isSet("i4_Hit") && unset("puzzlesolved1"), goTo("main1", 12)},
        {isSet("puzzlesolved1") && unset("oilbattle_taken"), goTo("main1", 12)},
        {isSet("oilbattle_taken") && unset("i7_Hit"), goTo("main1", 9)},
        {isSet("i7_Hit") && unset("Bhit1"), goTo("main1", 9)},
        {isSet("Bhit1") && unset("puzzlesolved2"), goTo("main2", 28)},
        {isSet("puzzlesolved2") && unset("bump_taken"), goTo("main2", 28)},
        {isSet("bump_taken") && unset("i8_Hit"), item(Ball)},
        {isSet("i8_Hit") && unset("triangle1_taken"), goTo("main1", 3)},
        {isSet("i8_Hit") && unset("triangle2_taken"), goTo("main1", 4)},
        {isSet("i8_Hit") && unset("triangle3_taken"), goTo("main1", 6)},
        {isSet("i8_Hit") && unset("triangle4_taken"), goTo("main2", 19)},
        {isSet("i8_Hit") && unset("triangle5_taken"), goTo("main2", 24)},
        {isSet("i8_Hit") && unset("triangle6_taken"), goTo("main2", 23)},
        {isSet("triangle6_taken") && !allSet(10, 15), goTo("main1", 11)},
        {isSet("i14_Hit") && unset("knife_taken"), goTo("main1", 11)},
        {isSet("knife_taken") && unset("i16_Hit"), item(Ball)},
        {isSet("knife_taken") && unset("puzzlesolved4"), goTo("main2", 29)},
        {isSet("puzzlesolved4") && unset("key1_taken"), goTo("main2", 29)},
        {isSet("key1_taken") && unset("i17_Hit"), goTo("main1", 8)},
        {isSet("i17_Hit") && unset("eggbox_taken"), goTo("main1", 8)},
        {isSet("eggbox_taken") && !allSet(21, 25), item(EggBox)},
        {allSet(21, 25) && unset("puzzlesolved5"), goTo("main2", 30)},
        {isSet("puzzlesolved5") && unset("key2_taken"), goTo("main2", 30)},
        {isSet("key2_taken") && unset("i18_Hit"), goTo("main1", 15)},
        {isSet("i18_Hit") && unset("remote_taken"), goTo("main1", 15)},
        {isSet("remote_taken") && unset("Bhit4"), item(Remote)},
        {isSet("Bhit4") && unset("puzzlesolved6"), goTo("main2", 27)},
        {isSet("puzzlesolved6") && unset("screwdriver_taken"), goTo("main2", 27)},
        {isSet("screwdriver_taken") && unset("i27_Hit"), goTo("main1", 15)},
        {isSet("i27_Hit") && unset("puzzlesolved7"), goTo("main1", 13)},
        {isSet("puzzlesolved7") && unset("key3_taken"), goTo("main1", 13)},
        {isSet("key3_taken") && unset("i19_Hit"), item(Key19)},
    };
    return steps;
}

// Steps `first` to `last`, step s under key `firstKey + (s - first)`; `form` may change a step's hint
// (an inner view shows its slot first).
Rows steps(int first, int last, int firstKey, std::function<Hint(const Hint&)> form = {}) {
    // Both ends belong to the run. In zoom7, steps(4, 15, 13) gives step 4 key 13 and step 15 key
    // 24, which is why the view's next row carries key 25. Lengthening a run without moving the
    // keys after it would make two rows share a key. The casts expect step numbers that are not
    // negative, since a negative one would wrap to a huge position.
    return walkRows(walkthrough(), static_cast<std::size_t>(first), static_cast<std::size_t>(last),
                    {.key = firstKey, .form = std::move(form)});
}

// An inner view's go-to rows show the examined slot again before they leave.
Hint leaving(const Hint& h) {
    // Hints of other kinds, such as item hints, pass through unchanged, so this can be applied to
    // a mixed run of steps.
    return h.kind == HintKind::GoTo ? h.showingSlot() : h;
}

// A pick-up view: its spot until the item is taken, then the back arrow.
ViewHints pickupView(const char* view, const char* taken, int spotFrame) {
    // The back arrow's row holds at all times, so it must come last; placed first, it would hide
    // the spot. For zoom1 the spot 2 stands until yellowball_taken is set, and the arrow follows.
    return {view, {row(unset(taken), spot(spotFrame)), always(back())}};
}

// Rows are tried from the top, and later rows lean on the earlier ones having dropped out. In
// zoom11, the first row stands until Ahit2 to Ahit4 are set, the clue until puzzlesolved3 is set,
// and spot 12 until ball_taken is set; then the back arrow remains. The spot row never tests
// puzzlesolved3 itself, so moving it above the clue row would point at the ball too early. Many of
// the later close-ups begin with a walkthrough run that stops just short of the steps done in that
// view, and their own rows replace those steps.
std::vector<ViewHints> views() {
    // Tests what is held now, not which balls were ever taken. It heads iner1's rows, so a ball in
    // hand is pointed out before the view sends the player off for the next one.
    const Condition anyBall = holds(YellowBall) || holds(LavenderBall) || holds(BlueBall) || holds(RedBall);
    // The keys of the split runs interlock across views. Zoom26 uses 181 to 210, then 331, then
    // 211 to 215, with 216 for its clue; zoom29 uses 305 to 330 and resumes at 333, which keeps
    // 331 for zoom26. Zoom30 uses 352 and 353, then 376, then 354 to 375, and goes on from 378 to
    // 399. Check a new key against all of these before using it.
    return {
        {"main1", {always(range(1, 16))}},
        {"main2", {always(range(17, 30)), always(back())}},
        pickupView("zoom1", "yellowball_taken", 2),
        pickupView("zoom2", "lavanderball_taken", 3),
        pickupView("zoom3", "blueball_taken", 4),
        {"zoom4",
         {row(unset("Ahit1"), spot(37)), row(isSet("Ahit1") && unset("redball_taken"), spot(5)),
          always(back())}},
        pickupView("zoom5", "battle_taken", 6),
        {"zoom6",
         {row(unset("battle_taken"), goTo("main2", 20, 1)), row(unset("i5_Hit"), item(Bottle, 2)),
          row(unset("waterbattle_taken"), spot(7)), always(back())}},
        {"iner1",
         {row(anyBall, heldItem({YellowBall, LavenderBall, BlueBall, RedBall}, 100)),
          row(unset("yellowball_taken"), goTo("main1", 5, 3).showingSlot()),
          row(isSet("i1_Hit") && unset("lavanderball_taken"), goTo("main1", 1, 5).showingSlot()),
          row(isSet("i2_Hit") && unset("blueball_taken"), goTo("main2", 21, 7).showingSlot()),
          row(isSet("i3_Hit") && unset("Ahit1"), goTo("main2", 25, 9).showingSlot()),
          row(isSet("Ahit1") && unset("redball_taken"), goTo("main2", 25, 10).showingSlot()),
          row(isSet("i4_Hit") && unset("puzzlesolved1"), goTo("main1", 12, 12).showingSlot())}},
        {"zoom7", steps(4, 15, 13) + Rows{row(isSet("i4_Hit") && unset("puzzlesolved1"), clue(0, 25)),
                                          row(unset("oilbattle_taken"), spot(8)), always(back())}},
        {"zoom8",
         steps(4, 17, 26) + Rows{row(isSet("oilbattle_taken") && unset("i7_Hit"), item(OilBottle, 40)),
                                 row(isSet("i7_Hit") && unset("Bhit1"), spot(9)),
                                 row(isSet("Bhit1") && unset("puzzlesolved2"), goTo("main2", 28, 41))}},
        {"zoom9", steps(4, 19, 42) + Rows{row(isSet("Bhit1") && unset("puzzlesolved2"), clue(0, 58)),
                                          row(unset("bump_taken"), spot(10)), always(back())}},
        {"zoom10",
         {row(!kFlipped, spot(11)), row(kFlipped && unset("puzzlesolved3"), goTo("main1", 14, 59))}},
        {"zoom11",
         {row(!kFlipped, goTo("main1", 10, 60)), row(unset("puzzlesolved3"), clue(0, 61)),
          row(unset("ball_taken"), spot(12)), always(back())}},
        pickupView("zoom12", "triangle1_taken", 13),
        pickupView("zoom13", "triangle2_taken", 14),
        pickupView("zoom14", "triangle3_taken", 15),
        pickupView("zoom15", "triangle4_taken", 16),
        pickupView("zoom16", "triangle5_taken", 17),
        pickupView("zoom17", "triangle6_taken", 18),
        {"zoom18",
         {row(holds(Triangle), heldItem({Triangle}, 100)),
          row(unset("triangle1_taken"), goTo("main1", 3, 62)),
          row(unset("triangle2_taken"), goTo("main1", 4, 63)),
          row(unset("triangle3_taken"), goTo("main1", 6, 64)),
          row(unset("triangle4_taken"), goTo("main2", 19, 65)),
          row(unset("triangle5_taken"), goTo("main2", 24, 66)),
          row(unset("triangle6_taken"), goTo("main2", 23, 67)),
          row(isSet("puzzlesolved10") && unset("knife_taken"), spot(19)),
          row(isSet("i14_Hit") && isSet("knife_taken"), back())}},
        {"iner2", steps(4, 21, 75,
                        // The Water Bottle's steps go back to the view the Bottle was examined from.
                        [](const Hint& h) {
                            // In steps 4 to 21 the item hints are steps 8, 10, 12 and 15, and this
                            // branch catches those. The later runs of this view can pass `leaving`
                            // directly because steps 23 to 30 and step 32 are all go-to hints.
                            // Steps 22 and 31, which hint the Ball, are left out of the runs:
                            // under the same conditions this view has rows of its own for the
                            // AirPump and the Knife.
                            return h.kind == HintKind::Item ? h.returningToLastFrame() : leaving(h);
                        }) +
                      Rows{row(isSet("bump_taken") && unset("i8_Hit"), item(AirPump, 93))} +
                      steps(23, 30, 94, leaving) +
                      Rows{row(isSet("knife_taken") && unset("i16_Hit"), item(Knife, 102))} +
                      steps(32, 32, 103, leaving)},
        {"zoom19", steps(1, 31, 104) + Rows{row(isSet("knife_taken") && unset("puzzlesolved4"), clue(0, 135)),
                                            row(unset("key1_taken"), spot(20)), always(back())}},
        {"zoom20", steps(1, 33, 136) + Rows{row(isSet("key1_taken") && unset("i17_Hit"), item(Key17, 169)),
                                            row(isSet("i17_Hit") && unset("eggbox_taken"), spot(21)),
                                            row(isSet("eggbox_taken") && isSet("i17_Hit"), back())}},
        pickupView("zoom21", "egg1_taken", 22),
        pickupView("zoom22", "egg2_taken", 23),
        pickupView("zoom23", "egg3_taken", 24),
        pickupView("zoom25", "egg4_taken", 26),
        {"zoom24", {row(unset("egg5_taken"), spot(25)), always(back())}},
        {"iner3",
         {row(unset("Bhit3"), spot(36)), row(!allSet(21, 25) && holds(Egg), heldItem({Egg}, 150454)),
          row(unset("egg1_taken"), goTo("main2", 17, 170).showingSlot()),
          row(unset("egg2_taken"), goTo("main1", 2, 171).showingSlot()),
          row(unset("egg3_taken"), goTo("main2", 18, 172).showingSlot()),
          row(unset("egg4_taken"), goTo("main2", 22, 173).showingSlot()),
          row(unset("egg5_taken"), goTo("main2", 26, 174).showingSlot()),
          row(unset("puzzlesolved5"), goTo("main2", 30, 180).showingSlot())}},
        // Step 31 here has a key of its own, 331.
        {"zoom26", steps(1, 30, 181) + steps(31, 31, 331) + steps(32, 36, 211) +
                       Rows{row(allSet(21, 25) && unset("puzzlesolved5"), clue(0, 216)),
                            row(unset("key2_taken"), spot(27)), always(back())}},
        {"zoom27", steps(1, 38, 217) + Rows{row(isSet("key2_taken") && unset("i18_Hit"), item(Key18, 255)),
                                            row(isSet("i18_Hit") && unset("remote_taken"), spot(28)),
                                            row(isSet("remote_taken") && unset("puzzlesolved7"), spot(35))}},
        {"iner4",
         {row(unset("Bhit4"), spot(29)), row(unset("puzzlesolved6"), goTo("main2", 27, 256).showingSlot())}},
        {"zoom28", steps(1, 41, 257) + Rows{row(isSet("Bhit4") && unset("puzzlesolved6"), clue(0, 298)),
                                            row(unset("screwdriver_taken"), spot(30)), always(back())}},
        {"zoom31",
         {row(unset("remote_taken"), goTo("main1", 15, 299)), row(unset("Bhit4"), item(Remote, 300)),
          row(unset("puzzlesolved6"), goTo("main2", 27, 301)),
          row(unset("screwdriver_taken"), goTo("main2", 27, 302)),
          row(unset("i27_Hit"), item(Screwdriver, 303)),
          row(unset("puzzlesolved7"), goTo("main1", 13, 304))}},
        {"zoom29", steps(1, 26, 305) + steps(27, 44, 333) +
                       Rows{row(isSet("i27_Hit") && unset("puzzlesolved7"), clue(0, 351)),
                            row(unset("key3_taken"), spot(31)), always(back())}},
        // Step 3 here has a key of its own, 376.
        {"zoom30", steps(1, 2, 352) + steps(3, 3, 376) + steps(4, 25, 354) + steps(26, 47, 378)},
    };
}

// The item lists follow the item and held-item rows in views(): zoom6 names Bottle, as its second
// row does, and iner1 names the same four balls as its first row. Zoom30 has no such row of its
// own; its Key19 comes from step 47, the end of its last run. An item changed in views() or in
// that step needs the same change here.
std::vector<ItemPath> paths() {
    return {
        {"zoom6", {}, {}, {Bottle}, 9},
        {"iner1", {}, {}, {YellowBall, LavenderBall, BlueBall, RedBall}, 10},
        {"zoom8", {}, {}, {OilBottle}, 11},
        {"zoom18", {}, {}, {Triangle}, 12},
        {"iner2", {}, {}, {AirPump, Knife}, 13},
        {"zoom20", {}, {}, {Key17}, 14},
        {"iner3", {}, {}, {Egg}, 15},
        {"zoom30", {}, {}, {Key19}, 19},
        {"zoom31", {}, {}, {Screwdriver}, 17},
        {"zoom27", {}, {}, {Key18}, 17},
    };
}

// A page depends on its puzzle being unsolved and on nothing else, while most clue rows in views()
// also wait for an earlier flag. Page numbers match the puzzle numbers except for zoom18, where
// puzzlesolved10 goes with page 8.
std::vector<CluePage> cluePages() {
    return {{"zoom7", unset("puzzlesolved1"), 1},   {"zoom9", unset("puzzlesolved2"), 2},
            {"zoom18", unset("puzzlesolved10"), 8}, {"zoom11", unset("puzzlesolved3"), 3},
            {"zoom19", unset("puzzlesolved4"), 4},  {"zoom26", unset("puzzlesolved5"), 5},
            {"zoom28", unset("puzzlesolved6"), 6},  {"zoom29", unset("puzzlesolved7"), 7}};
}

// The paid panels: the locks' shown once their clue is found, the others from the first entry; each
// goes once its puzzle is done.
std::vector<PuzzlePanel> panels() {
    // Two views use a run of hit flags as their end instead of a single flag: zoom18's panel lasts
    // until hit(10) to hit(15) are all set, and iner1's until hit(1) to hit(4) are. With four of
    // the five flags hit(21) to hit(25) set, iner3's panel still shows, given Bhit3, and zoom26's
    // does not; the fifth flag swaps them, and zoom26's then lasts until puzzlesolved5 is set.
    return {
        {1, "zoom7", allSet(1, 4) && unset("puzzlesolved1")},
        {2, "zoom9", isSet("Bhit1") && unset("puzzlesolved2")},
        {3, "zoom11", isSet("Ahit4") && unset("puzzlesolved3")},
        {4, "zoom18", !allSet(10, 15)},
        {5, "zoom26", allSet(21, 25) && unset("puzzlesolved5")},
        {6, "zoom28", isSet("Bhit4") && unset("puzzlesolved6")},
        {7, "zoom6", unset("i5_Hit")},
        {8, "zoom8", unset("i7_Hit")},
        {9, "zoom19", isSet("i16_Hit") && unset("puzzlesolved4")},
        {10, "zoom20", unset("i17_Hit")},
        {11, "zoom27", unset("i18_Hit")},
        {12, "zoom29", isSet("i27_Hit") && unset("puzzlesolved7")},
        {13, "zoom30", unset("i19_Hit")},
        {14, "zoom31", unset("i27_Hit")},
        {15, "iner1", !allSet(1, 4)},
        {16, "iner2", unset("i16_Hit")},
        {17, "iner3", isSet("Bhit3") && !allSet(21, 25)},
    };
}

} // namespace

// Each call builds a new table, while the walkthrough behind its rows is built once and shared.
// The four list builders take no arguments and read nothing from the table, so the order in which
// they are called does not matter.
HintTable hintTable() {
    HintTable t;
    t.settings.showOnce = true;
    t.settings.chargeReset = true;
    // Goes together with the list stored in t.cluePages below.
    t.settings.cluePages = CluePageChoice::Table;
    t.settings.clueClose = ClueClose::But;
    // Goes together with the list from panels(), which is written for this form.
    t.settings.panels = PanelForm::Paid;
    t.settings.itemGlowSound = true;
    t.settings.walkthroughUrl = kWalkthroughUrl;
    // The empty first entry keeps positions counting from 1, as in the walkthrough.
    t.main1Arr = {""};
    for (int zoom : kHintZooms) {
        // Stores the bare number as text, so 4 becomes "4" and not "zoom4", unlike the view names
        // used in views().
        t.main1Arr.push_back(std::to_string(zoom));
    }
    t.views = views();
    t.paths = paths();
    t.cluePages = cluePages();
    t.panels = panels();
    return t;
}

} // namespace level12
