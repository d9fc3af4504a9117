// Level 14's hint table: the room scans of the two room views, the step rules of the close-ups and
// inner views by the walkthrough's 96 steps, the item hint paths and the clue pages.
#include "engine/api/game_face.h"
#include "engine/api/hint_table.h"
#include "levels/bundle_a/bundle_a.h"
#include "levels/level14/level14.h"

#include <array>
#include <optional>
#include <tuple>
#include <vector>

namespace level14 {

using namespace engine;

namespace {

// The walkthrough order: each step is one flag, met when it is set.
const std::array<const char*, 97>& steps() {
    // Entry 0 only holds a place, so that the index equals the step number: entry 8 is
    // "eye1_taken" and entry 96 is "i29_Hit". The step numbers passed to met(), open(), all(),
    // onePickup() and walkRows() below are indexes into this list, so adding, removing or moving a
    // name shifts the meaning of them all without a compile error. One name too many for the size
    // of 97 does not compile, but one too few leaves a null pointer in the last entry.
    static const std::array<const char*, 97> s = {
        "", "click_11", "broom_taken", "i1_Hit", "clue1_seen", "num1_Corrected", "bottle_taken", "click_1",
        "eye1_taken", "eye2_taken", "i30_Hit", "i31_Hit", "bell_taken", "click_2", "clue2_seen",
        "num2_Corrected", "book_taken", "click_3", "piece1_taken", "piece2_taken", "piece3_taken",
        "piece4_taken", "piece5_taken", "piece6_taken", "piece7_taken", "piece8_taken", "i13_Hit", "i14_Hit",
        "i15_Hit", "i16_Hit", "i17_Hit", "i18_Hit", "i19_Hit", "i40_Hit", "grinding_taken",
        // 35 to 61: met from the start of every game.
        "click_8", "cards_taken", "click_6", "paper_piece1", "paper_piece2", "paper_piece3", "paper_piece4",
        "paper_piece5", "paper_piece6", "candle_taken", "i7_Hit", "clue4_seen", "puzzlesolved1",
        "wandpiece_taken", "clue3_seen", "num3_Corrected", "wand_taken", "i9_Hit", "wandstick_taken",
        "i38_Hit", "clue5_seen", "i32_Hit", "i33_Hit", "i34_Hit", "i35_Hit", "i36_Hit", "i37_Hit",
        "book_click1", "knife_taken", "i11_Hit", "leaf_taken", "i12_Hit", "marot_taken", "i39_Hit",
        "firestick_taken", "i21_Hit", "spider_taken", "i22_Hit", "feather_taken", "i25_Hit", "fork_taken",
        "i8_Hit", "catfeather_taken", "i27_Hit", "fish_taken", "i23_Hit", "rat_taken", "i88_Hit",
        "tail_taken", "i41_Hit", "clue6_seen", "num5_Corrected", "bottle2_taken", "click_10", "frog_taken",
        "i42_Hit", "bone_taken", "i26_Hit", "conical_taken", "i2_Hit", "conical2_taken", "i29_Hit"};
    return s;
}

// Builds a condition from the step's flag name alone; no game state is passed in, which is why the
// results can sit in tables that are built once. The index is not range-checked, so the step has
// to lie within 0 to 96.
Condition met(int step) {
    return isSet(steps()[static_cast<std::size_t>(step)]);
}
// The exact opposite of met() for the same step: a pair of rows on open(n) and met(n) leaves no
// state of that flag uncovered. The same range of 0 to 96 applies.
Condition open(int step) {
    return unset(steps()[static_cast<std::size_t>(step)]);
}
// Steps 8 and 9 (the two Eyes) count as one.
Condition eyesOpen() {
    // Stays open until both flags are set, whichever Eye is taken first. Testing open(8) alone
    // would drop the hint as soon as the first Eye is taken, with the second still to be found.
    return open(8) || open(9);
}
// Joins the steps with "and", in any order: all({2, 93}) becomes met(2) && met(93). The views use
// it mainly for their closing row, which sends the player back once their work is done.
Condition all(std::initializer_list<int> s) {
    Condition c;
    for (int step : s) {
        // The first step is taken as it is, because c holds no condition yet and there is nothing
        // to join it to; from the second step on, each one is added to what has been gathered. An
        // empty list returns the default Condition unchanged.
        c = c ? (c && met(step)) : met(step);
    }
    return c;
}

// A go-to hint to a hotspot of its room view.
Hint to(int hid, std::optional<int> key = std::nullopt) {
    // Hotspots 1 to 18 lie in "main1" and higher ones in "main2", the same split as the ranges of
    // the two room views in views(). So to(15, 3) leads to hotspot 15 of "main1" and to(24, 107)
    // to hotspot 24 of "main2". walkthrough() passes no key, as one step is shown under different
    // keys in different views; there walkRows() is given the key.
    return goTo(hid <= 18 ? "main1" : "main2", hid, key);
}

// The walkthrough as steps: each due while its flag is unset (the Eyes' step while either Eye is),
// pointing at its far hint; steps without one (3, 7, 13, 66, 82, 88, 96) give nothing.
const std::vector<WalkStep>& walkthrough() {
    // Built on the first call and then shared by cauldron(), potion() and book(), which keep
    // references to it. The builder runs once, so nothing that changes during play may be read
    // inside it.
    static const std::vector<WalkStep> w = [] {
        // Zero-filled, and 0 stands for "no hotspot": a step missing from the rows below ends up
        // with nothing(), unless the item list replaces its hint.
        std::array<int, 97> hid{};
        // Pairs of step and hotspot number. Hotspot 30 opens the cauldron's close-up, so the steps
        // done there (1, 68, 72, 74, 78, 84, 90, 92, 94 and 95) all carry it; cauldron() swaps in
        // a nearer hint for each, since the player is already there.
        const std::pair<int, int> rows[] = {
            {1, 30},  {2, 3},   {4, 7},   {5, 15},  {6, 15},  {10, 9},  {11, 9},  {12, 9},
            {15, 13}, {16, 13}, {18, 5},  {19, 8},  {20, 1},  {21, 2},  {22, 22}, {23, 21},
            {24, 26}, {25, 6},  {26, 16}, {27, 16}, {28, 16}, {29, 16}, {30, 16}, {31, 16},
            {32, 16}, {33, 16}, {34, 16}, {62, 17}, {63, 17}, {64, 20}, {65, 20}, {68, 30},
            {69, 24}, {70, 11}, {71, 12}, {72, 30}, {73, 23}, {74, 30}, {75, 6},  {76, 8},
            {77, 8},  {78, 30}, {79, 4},  {80, 8},  {81, 8},  {84, 30}, {85, 26}, {86, 27},
            {87, 27}, {90, 30}, {91, 23}, {92, 30}, {93, 3},  {94, 30}, {95, 30}};
        for (const auto& [s, id] : rows) {
            hid[static_cast<std::size_t>(s)] = id;
        }
        // Steps that are done through an inventory item instead of a room hotspot, so the hint
        // points at the item's frame. None of them appears in the hotspot rows above.
        const std::pair<int, int> items[] = {{8, BottleWithEye}, {9, BottleWithEye}, {14, Bell},
                                             {17, Book},         {67, Mortar},       {83, RatBone},
                                             {89, FrogBottle}};
        std::vector<WalkStep> order;
        for (int s = 0; s < 97; ++s) {
            const int h = hid[static_cast<std::size_t>(s)];
            // One entry is pushed for each step, in order, so that order[s] is step s; the item
            // loop below relies on that. Step 8 is due while either Eye is missing, so a table
            // that lists step 8 can leave out step 9, as cauldron() and potion() do.
            order.push_back({s == 8 ? eyesOpen() : open(s), h == 0 ? nothing() : to(h)});
        }
        for (const auto& [s, frame] : items) {
            // Only the hint is replaced. The condition set above stays, so step 8 keeps eyesOpen()
            // and the others keep their own open flag.
            order[static_cast<std::size_t>(s)].hint = item(frame);
        }
        return order;
    }();
    return w;
}

// A close-up that holds one pick-up: the spot while its step is open, then the back arrow.
ViewHints onePickup(const char* view, int step, int page) {
    // The two rows are opposites, so one of them applies at any time. For example, "zoom15" with
    // step 18 and page 28 shows spot 28 until "piece1_taken" is set, and the back arrow from then
    // on.
    return {view, {row(open(step), spot(page)), row(met(step), back())}};
}

// The cauldron: the first step open decides, a few with the hint of the ingredient put in.
HintRows cauldron() {
    const auto& w = walkthrough();
    // Each row gives a step and its key, and a third value replaces the step's far hint from
    // walkthrough(). Steps 1 and 95 become spots in this view, and steps such as 68 or 72 become
    // the item to put in, because their far hint would lead to the view the player is already in.
    // For steps 18 to 34 the key rises with the step from 116, which matches book(): 18 has 116,
    // 19 has 117 and 26 has 124. The closing back() has to stay last, since it applies whatever
    // the state.
    return walkRows(w, {{1, {}, spot(43)},
                        {2, 450},
                        {4, 15},
                        {5, 451},
                        {6, 453},
                        {8, 454},
                        {10, 455},
                        {11, 456},
                        {12, 457},
                        {14, 458},
                        {15, 459},
                        {16, 500},
                        {17, 501}}) +
           walkRows(w, 18, 34, {.key = 116}) +
           walkRows(w, {{63, 149},
                        {64, 150},
                        {65, 151},
                        {67, 152},
                        {68, 153, item(Mortar39)},
                        {69, 154},
                        {70, 155},
                        {71, 156},
                        {72, 157, item(Spider)},
                        {73, 158},
                        {74, 159, item(Feather)},
                        {75, 160},
                        {76, 161},
                        {77, 162},
                        {78, 163, item(CatFeather)},
                        {79, 164},
                        {80, 165},
                        {81, 166},
                        {83, 167},
                        {84, 168, item(Tail)},
                        {85, 169},
                        {86, 170},
                        {87, 171},
                        {89, 172},
                        {90, 173, item(Frog)},
                        {91, 174},
                        {92, 175, item(Bone)},
                        {93, 176},
                        {94, 177, item(Bottle)},
                        {95, {}, spot(52)}}) +
           HintRows{always(back())};
}

// The potion: the first step open decides, the steps whose hint is the cauldron last.
HintRows potion() {
    const auto& w = walkthrough();
    // Keys count down by one a row from each list's start. The 21 rows from 430 end on 410, the 9
    // rows from 409 end on 401, and step 96 takes 400, so adding a row to a list would run its
    // keys into the next one. Order matters too: with steps 68 and 69 both open, step 69 wins
    // here, while in cauldron() step 68 does. Step 96 comes last, as the Flask is used in this
    // view.
    return walkRows(w, {{1, 464},
                        {2, 502},
                        {4, 503},
                        {5, 504},
                        {6, 505},
                        {8, 506},
                        {10, 507},
                        {11, 508},
                        {12, 509},
                        {14, 510},
                        {15, 511},
                        {16, 512},
                        {17, 513}}) +
           walkRows(w, 18, 34, {.key = 463, .by = -1}) +
           walkRows(w, {{63}, {64}, {65}, {67}, {69}, {70}, {71}, {73}, {75}, {76}, {77},
                        {79}, {80}, {81}, {83}, {85}, {86}, {87}, {89}, {91}, {93}},
                    {.key = 430, .by = -1}) +
           walkRows(w, {{68}, {72}, {74}, {78}, {84}, {90}, {92}, {94}, {95}}, {.key = 409, .by = -1}) +
           walkRows(w, {{96, 400, item(Flask)}});
}

// The Book's inner view: a row needs the row before it passed, but for the pieces (19 to 25) and the
// last; each hint shows the Book's slot again first (an item hint goes back to the last view).
HintRows book() {
    const auto& w = walkthrough();
    // Adapts a far hint to being given from inside the Book. A spot lies in this same view and is
    // kept as it is. An item hint, such as step 67's Mortar, returns to the last frame, and a
    // go-to hint, such as step 18's, shows the slot first. It returns a changed hint and leaves
    // the shared walkthrough table alone.
    const auto leaving = [](const Hint& h) {
        if (h.kind == HintKind::Spot) {
            return h;
        }
        return h.kind == HintKind::Item ? h.returningToLastFrame() : h.showingSlot();
    };
    // The pieces (19 to 25) are unchained because they can be picked up in any order; chaining
    // them would hide a piece still to be found behind another. The later lists start their chain
    // from a step outside themselves: row 26 needs step 25 met, and row 63 needs step 62. Step 94
    // stands alone, without a chain.
    return walkRows(w, {{17, {}, spot(44)}, {18, 116}}, {.chained = true, .form = leaving}) +
           walkRows(w, 19, 25, {.key = 117, .form = leaving}) +
           walkRows(w, 26, 34, {.key = 124, .chained = true, .after = 25, .form = leaving}) +
           walkRows(w, {{63, 149}, {64, 150}, {65, 151}, {67, 152}, {69, 154}, {70, 155}, {71, 156},
                        {73, 158}, {75, 160}, {76, 161}, {77, 162}, {79, 164}, {80, 165}, {81, 166},
                        {83, 167}, {85, 169}, {86, 170}, {87, 171}, {89, 172}, {91, 174}, {93, 176}},
                    {.chained = true, .after = 62, .form = leaving}) +
           walkRows(w, {{94, 401}}, {.form = leaving});
}

std::vector<ViewHints> views() {
    // Most views follow one pattern: the first step still open gives the hint, each later row asks
    // for the step before it as met, and the last row sends the player back. In "zoom3", step 2
    // open leads to hotspot 3, then step 4 to hotspot 7, then step 5 shows the clue and step 6 a
    // spot. Some views serve two distant steps, such as 24 and 86 in "zoom21", and wait in between
    // with a hint elsewhere. Go-to hints given from inner views add showingSlot().
    return {
        {"main1", {always(range(1, 18))}},
        {"main2",
         {always(range(19, 19)), always(range(21, 29)), always(range(20, 20)), always(range(30, 30)),
          always(back())}},
        {"zoom1", {row(open(93), spot(2)), row(met(93) && open(2), spot(3)), row(all({2, 93}), back())}},
        {"zoom2",
         {row(open(2), to(3, 1)), row(met(2) && open(3), item(Broom, 2)), row(met(3) && open(5), to(15, 3))}},
        {"zoom3",
         {row(open(2), to(3, 4)), row(met(2) && open(4), to(7, 5)), row(met(4) && open(5), clue(0, 6)),
          row(met(5) && open(6), spot(4)), row(all({5, 6}), back())}},
        {"iner1",
         {row(open(7), spot(5)), row(met(7) && open(8), spot(6)), row(met(8) && open(9), spot(7)),
          row(all({8, 9}), back())}},
        {"zoom4",
         {row(holds(Eye), item(Eye, 10)), row(open(2), to(3, 7)), row(met(2) && open(4), to(7, 8)),
          row(met(4) && open(5), to(15, 9)), row(met(5) && open(6), to(15, 10)),
          row(eyesOpen(), item(BottleWithEye, 11)), row(met(11) && open(12), spot(8)),
          row(all({11, 12}), back())}},
        {"iner2", {row(open(13), spot(9)), row(met(13) && open(15), to(13, 13).showingSlot())}},
        {"zoom5",
         {row(open(2), to(3, 14)), row(met(2) && open(4), to(7, 15)), row(met(4) && open(5), to(15, 16)),
          row(met(5) && open(6), to(15, 17)), row(eyesOpen(), item(BottleWithEye, 18)),
          row(all({8, 9}) && open(10), to(9, 19)), row(met(10) && open(11), to(9, 20)),
          row(met(11) && open(12), to(9, 21)), row(met(12) && open(14), item(Bell, 2)),
          row(met(14) && open(15), clue(0, 22)), row(met(15) && open(16), spot(10)),
          row(all({15, 16}), back())}},
        onePickup("zoom15", 18, 28),
        onePickup("zoom17", 20, 29),
        onePickup("zoom18", 21, 30),
        onePickup("zoom19", 22, 31),
        onePickup("zoom20", 23, 32),
        onePickup("zoom23", 69, 35),
        onePickup("zoom26", 79, 37),
        {"zoom21",
         {row(open(24), spot(33)), row(met(24) && open(86), to(27, 90)), row(all({24, 86}), back())}},
        {"zoom9", {row(open(25), spot(14)), row(met(25) && open(75), spot(50)), row(all({25, 75}), back())}},
        {"zoom22",
         {always(heldItem({Piece13, Piece14, Piece15, Piece16, Piece17, Piece18, Piece19, Piece40}, 10)),
          row(open(18), to(5, 91)), row(open(19), to(8, 92)), row(open(20), to(1, 93)),
          row(open(21), to(2, 94)), row(open(22), to(22, 95)), row(open(23), to(21, 96)),
          row(open(24), to(26, 97)), row(open(25), to(6, 98)), row(met(33) && open(34), spot(34)),
          row(all({33, 34}), back())}},
        {"zoom11", {row(open(62), to(17, 50))}},
        {"zoom13", {row(met(62) && open(63), spot(26)), row(all({62, 63}), back())}},
        {"zoom14",
         {row(met(62) && open(63), to(17, 88)), row(met(63) && open(64), item(Knife, 89)),
          row(met(64) && open(65), spot(27)), row(all({64, 65}), back())}},
        {"iner6",
         {row(met(62) && open(63), to(17, 251).showingSlot()),
          row(met(63) && open(64), to(20, 252).showingSlot()),
          row(met(64) && open(65), to(20, 253).showingSlot()), row(met(65) && open(66), item(Leaf, 254)),
          row(met(66) && open(67), spot(45)), row(all({66, 67}), back())}},
        {"zoom24", {row(open(69), to(24, 107)), row(met(69) && open(70), item(FireStick, 108))}},
        {"zoom25",
         {row(open(69), to(24, 109)), row(met(69) && open(70), to(11, 110)),
          row(met(70) && open(71), spot(36)), row(all({70, 71}), back())}},
        {"zoom28", {row(open(73), spot(41)), row(met(73) && open(91), spot(49)), row(met(91), back())}},
        {"zoom27",
         {row(met(79) && open(80), item(FishBone, 112)), row(met(75) && open(76), item(Fork, 113)),
          row(met(76) && open(77), spot(39)), row(open(19), spot(38)), row(met(19) && open(79), to(4, 111)),
          row(met(80) && open(81), spot(40)), row(met(81) && open(75), to(6, 302)),
          row(all({77, 80}), back())}},
        {"iner7",
         {row(met(62) && open(63), to(17, 268).showingSlot()), row(met(63) && open(82), item(Knife, 296)),
          row(met(82) && open(83), spot(46)), row(all({82, 83}), back())}},
        {"zoom30",
         {row(open(85), to(26, 114)), row(met(85) && open(86), clue(0, 115)),
          row(met(86) && open(87), spot(42)), row(all({86, 87}), back())}},
        {"iner8", {row(open(88), spot(47)), row(met(88) && open(89), spot(48)), row(all({88, 89}), back())}},
        {"zoom7", {always(back())}},
        {"zoom8", {always(back())}},
        {"zoom10", {always(back())}},
        {"zoom12", {always(back())}},
        {"iner4", {always(back())}},
        {"iner5", {always(back())}},
        {"zoom6", {always(nothing())}},
        {"zoom16", {always(nothing())}},
        {"zoom29", {always(nothing())}},
        {"zoom31", cauldron()},
        {"zoom32", potion()},
        {"iner3", book()},
    };
}

// The puzzle-hint panels: the lock panels show once their clue is seen until the lock is open, the
// others until their item is used; zoom31's only once its lid and the Book's page are open.
std::vector<PuzzlePanel> panels() {
    // These panels need more than one flag; the loop below adds those that hang on a single one.
    // Panel 12 stays until all eight flags of steps 26 to 33 are set, so fitting seven pieces
    // still leaves it showing.
    std::vector<PuzzlePanel> p = {
        {1, "zoom3", isSet("clue1_seen") && unset("num1_Corrected")},
        {2, "zoom5", isSet("clue2_seen") && unset("num2_Corrected")},
        {3, "zoom7", isSet("clue3_seen") && unset("num3_Corrected")},
        {4, "zoom10", isSet("clue4_seen") && unset("puzzlesolved1")},
        {5, "zoom30", isSet("clue6_seen") && unset("num5_Corrected")},
        {12, "zoom22",
         anyUnset({"i13_Hit", "i14_Hit", "i15_Hit", "i16_Hit", "i17_Hit", "i18_Hit", "i19_Hit", "i40_Hit"})},
        {15, "zoom31", isSet("click_3") && isSet("click_11") && unset("i2_Hit")},
    };
    // Number, view and the flag that ends the panel, which shows from the start until that flag is
    // set. Panel numbers must not repeat those in the list above; 14 is in neither list.
    for (const auto& [n, view, flag] :
         std::vector<std::tuple<int, const char*, const char*>>{{6, "zoom2", "i1_Hit"},
                                                                {7, "zoom9", "i7_Hit"},
                                                                {8, "zoom11", "i38_Hit"},
                                                                {9, "zoom4", "i31_Hit"},
                                                                {10, "zoom13", "i37_Hit"},
                                                                {11, "zoom14", "i11_Hit"},
                                                                {13, "zoom27", "i8_Hit"},
                                                                {16, "zoom32", "i29_Hit"},
                                                                {17, "iner4", "i9_Hit"},
                                                                {18, "iner6", "i12_Hit"},
                                                                {19, "iner7", "i88_Hit"},
                                                                {20, "zoom24", "i21_Hit"}}) {
        p.push_back({n, view, unset(flag)});
    }
    return p;
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // The bundle's settings have to come first: this assignment replaces the whole struct and
    // would wipe out any of the changes below if it ran after them.
    t.settings = bundle_a::hintSettings();
    t.settings.chargeReset = true;
    t.settings.cluePages = CluePageChoice::Table;
    t.settings.clueClose = ClueClose::But;
    t.settings.panels = PanelForm::Paid;
    t.settings.suppressionEntries = 44;
    // The index is the hotspot number used by to(), the value the number of the close-up it opens.
    // Entry 3 is "1", so step 2's hotspot 3 leads to "zoom1", where the Broom's spot is; entry 30
    // is "31", the cauldron. Entry 0 is a placeholder. Reordering the list would send the
    // walkthrough's hints to the wrong close-ups.
    t.main1Arr = {"",   "17", "18", "1", "26", "15", "9",  "2",  "27", "4", "11", "24", "25", "5",  "6", "3",
                  "22", "13", "32", "8", "14", "20", "19", "28", "23", "7", "21", "30", "10", "12", "31"};
    t.views = views();
    // These are the three views whose rows in views() use clue(). Each page is offered until its
    // lock's flag is set, and its number equals that of the lock's panel in panels().
    t.cluePages = {{"zoom3", unset("num1_Corrected"), 1},
                   {"zoom5", unset("num2_Corrected"), 2},
                   {"zoom30", unset("num5_Corrected"), 5}};
    // Each row ties a view to the item frames its hints ask the player to use there, so a new
    // item() row in views() or cauldron() may need its partner here. "zoom31" lists the same eight
    // items that cauldron() names. BottleWithEye and Bell, hinted in "zoom4" and "zoom5", have no
    // row.
    t.paths = {
        {"zoom2", {}, {}, {Broom}, 9},
        {"zoom4", {}, {}, {Eye}, 10},
        {"zoom14", {}, {}, {Knife}, 14},
        {"zoom22", {}, {}, {Piece13}, 16},
        {"zoom22", {}, {}, {Piece14}, 17},
        {"zoom22", {}, {}, {Piece15}, 18},
        {"zoom22", {}, {}, {Piece16}, 19},
        {"zoom22", {}, {}, {Piece17}, 20},
        {"zoom22", {}, {}, {Piece18}, 21},
        {"zoom22", {}, {}, {Piece19}, 22},
        {"zoom22", {}, {}, {Piece40}, 23},
        {"zoom24", {}, {}, {FireStick}, 24},
        {"zoom27", {}, {}, {Fork}, 25},
        {"zoom27", {}, {}, {FishBone}, 26},
        {"zoom31", {}, {}, {Mortar39, Spider, Feather, CatFeather, Tail, Frog, Bone, Bottle}, 27},
        {"zoom32", {}, {}, {Flask}, 28},
        {"iner6", {}, {}, {Leaf}, 30},
        {"iner7", {}, {}, {Knife}, 36},
    };
    t.panels = panels();
    t.settings.walkthroughUrl = kWalkthroughUrl;
    // The stepper's paid skip; 500 ms after the payment the stepper opens as after a solve.
    t.skips = {{.view = "zoom10",
                .skipNumber = 1,
                .puzzle = 2,
                .skipButton = "close10.skip1",
                .videoButton = "",
                .badges = {"close10.skipcoin1"},
                .gate = isSet("clue4_seen"),
                .solvedFlag = "puzzlesolved1",
                .clip = "close10.A",
                .play = [](GameFace& g) {
                    g.NProgresscheck();
                    g.playsound("Slide1");
                    // The clip is looked up when the skip plays and may not be found; then the
                    // stepper does not move, though the progress check and the sound have already
                    // happened.
                    if (auto a = g.child<platform::Clip>("close10.A")) {
                        a->gotoAndPlay(2);
                    }
                }}};
    return t;
}

} // namespace level14
