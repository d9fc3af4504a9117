// Level 7's hint table: the room ranges, the rules of each close-up and inner view, the step rules
// those views hand over to (shared lists, one per view), the item hint paths and the clue pages.
#include "engine/api/hints.h"

#include "engine/api/game_face.h"
#include "engine/api/hint_table.h"
#include "levels/hub/hub.h"
#include "levels/level7/level7.h"

namespace level7 {

using namespace engine;

namespace {

using Rows = HintRows;

// Pairs a clip with one of its frame labels. Passed to row(), it limits the row to the time the
// clip stands there, so a view can tell a locked state from an open one without a flag.
Stop at(const char* clip, const char* label) {
    return {clip, label};
}

// The magic-stick row: the game moves to "main2" (its entry runs) and the Magic Stick's item hint,
// paid under its own number, points at the pot.
Hint toMain2() {
    // The steps run in order: the examined slot is cleared, the room changes, and the hint is
    // applied last, so that it is given with "main2" as the current view and can use that view's
    // entry in paths().
    return run([](GameFace& g) {
        g.inventory().setExamined(0);
        g.gotoAndStop("main2");
        // The choice is built by hand because this hint is given from inside another one. Key 28
        // is the number the "main2" entry of stepLists() uses for the same item.
        g.hints().apply(HintChoice{.kind = HintKind::Item, .item = MagicStick, .key = 28});
    });
}
HintRow magicStick() {
    // Matches only between picking the stick up and using it. With taken set and hit unset the row
    // applies; once magicstick_hit1 is set it drops out and the later steps take over.
    return row(isSet("magicstick_taken1") && unset("magicstick_hit1"), toMain2());
}

// The walkthrough's first steps, shared by the step rules of many views: the hub's items and the
// broom, steel and hook behind them.
Rows hubSteps() {
    // Rows are tried from the top, so their order is the walkthrough order. goTo takes a room, a
    // HID and a key: HID 2 is "zoom2" in main1Arr, where both the knife and the plier lie, hence
    // one row for two flags.
    return {row(anyUnset({"knife_taken1", "plier_taken1"}), goTo("main1", 2, 3)),
            row(unset("steel_taken1"), goTo("main1", 3, 5)),
            row(unset("broomstick_taken1"), goTo("main1", 4, 6)),
            row(anyUnset({"rope_taken2", "stick_taken1"}), item(Broomstick, 7)),
            row(unset("steel_taken2"), item(Steel, 8)),
            row(unset("hook_taken1"), item(Hook42, 9))};
}
// The three things the fire in "zoom11" needs. These rows only send the player to fetch them;
// using them is left to the rows that a caller adds after these.
Rows fireSteps() {
    return {row(unset("camphor_taken1"), goTo("main2", 10, 13)),
            row(unset("matchbox_taken1"), goTo("main2", 13, 14)),
            row(unset("crystalball_taken1"), goTo("main2", 12, 15))};
}
// The axe row must stay first: exitSteps() cuts off exactly one leading row, and a new row put
// above it would be dropped there in its place.
Rows symbolSteps() {
    // The axe leads because each symbol below lies in a pumpkin view that asks for the axe before
    // it shows the symbol. HIDs 22, 28, 26 and 24 are "zoom18", "zoom21", "zoom24" and "zoom25" in
    // main1Arr.
    return {row(unset("axe_taken1"), goTo("main1", 5, 1)),
            row(unset("symbol_taken1"), goTo("main3", 22, 31)),
            row(unset("symbol_taken2"), goTo("main3", 28, 32)),
            row(unset("symbol_taken3"), goTo("main3", 26, 33)),
            row(unset("symbol_taken4"), goTo("main3", 24, 34)),
            row(unset("Clue2_Saw"), item(Symbol24, 35))};
}
Rows chocolateSteps() {
    // Collecting comes before reading: the chocolate item is hinted only when all five pieces are
    // held, and it stays the hint until the last of the five clue flags is set.
    return {row(unset("chocolate_taken2"), goTo("main3", 23, 40)),
            row(unset("chocolate_taken4"), goTo("main3", 29, 41)),
            row(unset("chocolate_taken1"), goTo("main2", 13, 41)),
            row(unset("chocolate_taken3"), goTo("main2", 16, 42)),
            row(unset("chocolate_taken5"), goTo("main2", 11, 43)),
            row(anyUnset({"Clue4_Saw", "Clue5_Saw", "Clue6_Saw", "Clue7_Saw", "Clue8_Saw"}),
                item(Chocolate33, 44))};
}
Rows eyeSteps() {
    // Covers only the eyes found in "main2". The other four lie in "main3", and the lists that
    // need them add their own rows after the magic stick and the second key.
    return {row(unset("eye_taken1"), goTo("main2", 18, 62)),
            row(anyUnset({"eye_taken7", "eye_taken8"}), goTo("main2", 17, 63)),
            row(unset("eye_taken4"), goTo("main2", 14, 64))};
}

// The step rules of "zoom37": from the hub's first items to the last door symbol.
Rows exitSteps() {
    // Kept in a named variable because the slice below takes begin() and end() from it. Two
    // separate calls to symbolSteps() would give iterators into different vectors, which is
    // undefined behaviour.
    const Rows symbols = symbolSteps();
    // The scan has no condition, yet rows follow it: they count only when it finds nothing to
    // offer. The slice symbols.begin() + 1 leaves out the axe row, since the earlier row for
    // axe_taken1 and rope_taken1 has already sent the player to HID 5 for it.
    return Rows{row({}, scan({{PumpkinWithEyes, {}, 644},
                              {Symbol32, {}, 655},
                              {Symbol36, {}, 666},
                              {Symbol38, {}, 666},
                              {Symbol46, {}, 666}})),
                row(unset("eyepumpkin_taken1"), goTo("main1", 1, 61))} +
           hubSteps() +
           Rows{row(unset("key_taken1"), goTo("main1", 6, 11)),
                row(unset("key_hit1"), goTo("main1", 7, 23))} +
           eyeSteps() + fireSteps() +
           Rows{row(unset("Clue1_Saw"), goTo("main2", 19, 20)),
                row(unset("magicstick_taken1"), goTo("main2", 20, 24)),
                magicStick(),
                row(unset("key_taken2"), goTo("main2", 21, 25)),
                row(anyUnset({"axe_taken1", "rope_taken1"}), goTo("main1", 5, 1)),
                row(unset("key_hit2"), goTo("main1", 8, 150)),
                row(unset("eye_taken2"), goTo("main3", 22, 65)),
                row(unset("eye_taken6"), goTo("main3", 27, 66)),
                row(unset("eye_taken5"), goTo("main3", 28, 67)),
                row(unset("eye_taken3"), goTo("main3", 29, 68)),
                row(unset("pumpkinwitheye_taken1"), item(Pumpkin28, 69)),
                row(unset("doorsymbol_taken4"), item(PumpkinWithEyes, 70))} +
           Rows(symbols.begin() + 1, symbols.end()) +
           Rows{row(unset("scroll_taken1"), goTo("main3", 30, 37)), row(unset("Clue3_Saw"), item(Scroll, 38)),
                row(unset("doorsymbol_taken1"), goTo("main3", 31, 37))} +
           chocolateSteps() +
           Rows{row(unset("cluepaper_taken1"), goTo("main3", 32, 441)),
                row(unset("Clue9_Saw"), item(Paper, 442)),
                row(unset("doorsymbol_taken2"), goTo("main3", 29, 441)),
                row(anyUnset({"cluepumpkin_taken2", "cluepumpkin_taken3"}), goTo("main2", 17, 51)),
                row(unset("cluepumpkin_taken1"), goTo("main2", 18, 52)),
                row(unset("Clue14_Saw"), item(Pumpkin13, 222)),
                row(unset("doorsymbol_taken3"), goTo("main2", 33, 60)),
                row(unset("doorsymbol_hit1"), item(Symbol32, 71)),
                row(unset("doorsymbol_hit2"), item(Symbol36, 72)),
                row(unset("doorsymbol_hit3"), item(Symbol38, 73)),
                row(unset("doorsymbol_hit4"), item(Symbol46, 74))};
}

// The step rules of the carved pumpkin's inner view: every step before its own first shows the slot
// again; the broom, the steel and the hook are hinted from the view the pumpkin was opened in.
Rows carvedPumpkinSteps() {
    // These rows repeat much of hubSteps() and eyeSteps() but are not the same: only the knife is
    // asked for, rope_taken1 is added, and eye_taken4 comes before the pair eye_taken7 and
    // eye_taken8. A change to the shared lists does not reach them.
    Rows steps = {row(unset("knife_taken1"), goTo("main1", 2, 3)),
                  row(unset("rope_taken1"), goTo("main1", 5, 1)),
                  row(unset("steel_taken1"), goTo("main1", 3, 5)),
                  row(unset("broomstick_taken1"), goTo("main1", 4, 6)),
                  row(anyUnset({"rope_taken2", "stick_taken1"}), item(Broomstick, 7).returningToLastFrame()),
                  row(unset("steel_taken2"), item(Steel, 8).returningToLastFrame()),
                  row(unset("hook_taken1"), item(Hook42, 9).returningToLastFrame()),
                  row(unset("key_taken1"), goTo("main1", 6, 11)),
                  row(unset("key_hit1"), goTo("main1", 7, 23)),
                  row(unset("eye_taken1"), goTo("main2", 18, 62)),
                  row(unset("eye_taken4"), goTo("main2", 14, 64)),
                  row(anyUnset({"eye_taken7", "eye_taken8"}), goTo("main2", 17, 63))};
    // Joined before the loop below, so that the shared fire rows and the magic stick row get their
    // pre-action there as well.
    steps = steps + fireSteps() +
            Rows{row(unset("Clue1_Saw"), goTo("main2", 19, 20)),
                 row(unset("magicstick_taken1"), goTo("main2", 20, 24)),
                 magicStick(),
                 row(unset("key_taken2"), goTo("main2", 21, 25)),
                 row(unset("key_hit2"), goTo("main1", 8, 150)),
                 row(unset("eye_taken2"), goTo("main3", 22, 65)),
                 row(unset("eye_taken6"), goTo("main3", 27, 66)),
                 row(unset("eye_taken5"), goTo("main3", 28, 67)),
                 row(unset("eye_taken3"), goTo("main3", 29, 68))};
    for (HintRow& r : steps) {
        // Rows that already carry a pre-action keep it. The check is what lets the broom, steel
        // and hook rows go on returning to the last frame instead of being switched to showing the
        // slot.
        if (r.hint.pre == PreAction::None) {
            r.hint = r.hint.showingSlot();
        }
    }
    // Added after the loop, so the scan and the knife and rope rows get no pre-action: these items
    // are used in this very view. The scan's two conditions exclude each other, the knife before
    // knife_hit2 and the eye after it. The closing rope row is reached once all else is done.
    return Rows{row({}, scan({{Knife, unset("knife_hit2"), 644}, {Eye, isSet("knife_hit2"), 644}}))} + steps +
           Rows{row(unset("knife_hit2"), item(Knife, 79)), always(item(Rope5, 88))};
}

// Each entry is named after the view whose rules call list() with that name, so a renamed view
// must be renamed here too. Most lists end in an always() row, which gives a hint even when each
// step above it is done.
std::vector<HintList> stepLists() {
    // Five views need nothing but the axe and differ only in the key, so the key is the parameter.
    // Without the axe the hint leads to HID 5, which is "zoom4"; with it, the axe itself is
    // hinted.
    auto axe = [](int key) {
        return Rows{row(unset("axe_taken1"), goTo("main1", 5, 1)), always(item(Axe, key))};
    };
    // Hook43 comes last because the steps before it end with taking the hook. Until then this list
    // hints at the broom, the steel or the parts of the hook.
    const Rows keyWall = hubSteps() + Rows{always(item(Hook43, 10))};
    const Rows door1 =
        hubSteps() + Rows{row(unset("key_taken1"), goTo("main1", 6, 11)), always(item(Key7, 12))};
    // The second key depends on a long chain: the first door, the fire, its clue, the magic stick,
    // and the pot. magicStick() must stand before the key_taken2 row, or the player would be sent
    // for the key while the stick is still unused.
    const Rows door2 =
        hubSteps() +
        Rows{row(unset("key_taken1"), goTo("main1", 6, 11)), row(unset("key_hit1"), goTo("main1", 7, 23))} +
        fireSteps() +
        Rows{row(unset("Clue1_Saw"), goTo("main2", 19, 20)),
             row(unset("magicstick_taken1"), goTo("main2", 20, 24)), magicStick(),
             row(unset("key_taken2"), goTo("main2", 21, 25)), always(item(Key47, 26))};
    // The scan and the item rows keep the same order of use: camphor, matchbox, ball. With
    // camphor_hit1 set and matchbox_hit1 unset, for example, the camphor row is passed over and
    // the matchbox is hinted under key 17. After the ball the last row leads on to HID 20,
    // "zoom12".
    Rows fire =
        Rows{row({}, scan({{Camphor, {}, 644},
                           {Matchbox, isSet("camphor_hit1"), 655},
                           {Ball, isSet("matchbox_hit1"), 666}}))} +
        fireSteps() +
        Rows{row(unset("camphor_hit1"), item(Camphor, 16)), row(unset("matchbox_hit1"), item(Matchbox, 17)),
             row(unset("crystalball_hit1"), item(Ball, 18)), always(goTo("main2", 20, 19))};
    // The clue page is offered last, so it shows only when Clue1_Saw is set. Before that the hint
    // leads to HID 19, where the clue is to be seen. The other locks below follow the same
    // pattern.
    const Rows lock1 =
        fireSteps() + Rows{row(unset("Clue1_Saw"), goTo("main2", 19, 20)), always(clue(1, 21))};
    // The symbols come first because their clue opens the lock that holds the scroll, and the
    // scroll in turn carries the clue for this lock.
    const Rows lock3 = symbolSteps() + Rows{row(unset("scroll_taken1"), goTo("main3", 30, 37)),
                                            row(unset("Clue3_Saw"), item(Scroll, 38)), always(clue(3, 39))};
    const Rows lock5 =
        chocolateSteps() + Rows{row(unset("cluepaper_taken1"), goTo("main3", 32, 441)),
                                row(unset("Clue9_Saw"), item(Paper, 442)), always(clue(5, 50))};
    // All three pumpkin pieces must be held before Pumpkin13 is hinted, and its clue must be seen
    // before page 6 is offered. HIDs 17 and 18 are "zoom17" and "zoom13".
    const Rows lock6 = {row(anyUnset({"cluepumpkin_taken2", "cluepumpkin_taken3"}), goTo("main2", 17, 51)),
                        row(unset("cluepumpkin_taken1"), goTo("main2", 18, 52)),
                        row(unset("Clue14_Saw"), item(Pumpkin13, 222)), always(clue(6, 223))};
    // The go-to shows the slot first because it leaves an inner view. The knife row needs no such
    // step, since the knife is used on the item being examined.
    const Rows broom = {row(unset("knife_taken1"), goTo("main1", 2, 3).showingSlot()),
                        always(item(Knife, 75))};
    const Rows steel = {row(unset("plier_taken1"), goTo("main1", 2, 3).showingSlot()),
                        always(item(Plier, 76))};
    // The hook is made from the stick and the rope, and both come off the broomstick, which needs
    // the knife. The broomstick hint returns to the last frame because it concerns another item
    // than the one open here.
    const Rows hook = {
        row({}, scan({{Stick, {}, 644}})), row(unset("broomstick_taken1"), goTo("main1", 4, 6).showingSlot()),
        row(unset("knife_taken1"), goTo("main1", 2, 3).showingSlot()),
        row(anyUnset({"stick_taken1", "rope_taken2"}), item(Broomstick, 77).returningToLastFrame()),
        always(item(Rope41, 78))};
    // Pumpkin23 is scanned for only after pumpkin_hit1, so the two pieces are hinted one after the
    // other. The last two rows repeat that order under their own keys, 89 and 90.
    const Rows cluePumpkins = {
        row({}, scan({{Pumpkin22, {}, 644}, {Pumpkin23, isSet("pumpkin_hit1"), 644}})),
        row(anyUnset({"cluepumpkin_taken2", "cluepumpkin_taken3"}), goTo("main2", 17, 51).showingSlot()),
        row(unset("pumpkin_hit1"), item(Pumpkin22, 89)), row(unset("pumpkin_hit2"), item(Pumpkin23, 90))};
    // "zoom28" and "zoom33" need no more than the shared steps and a clue page, so their lists are
    // put together in place. Their keys, 36 and 45, follow on from the last keys of those steps,
    // 35 and 44.
    return {
        {"zoom5", axe(2)},
        {"zoom6", keyWall},
        {"zoom7", door1},
        {"zoom11", fire},
        {"zoom12", lock1},
        {"zoom14", door2},
        {"zoom18", axe(27)},
        {"zoom21", axe(28)},
        {"zoom24", axe(29)},
        {"zoom25", axe(30)},
        {"zoom28", symbolSteps() + Rows{always(clue(2, 36))}},
        {"zoom29", lock3},
        {"zoom33", chocolateSteps() + Rows{always(clue(4, 45))}},
        {"zoom34", lock5},
        {"zoom35", lock6},
        {"zoom37", exitSteps()},
        {"iner1", broom},
        {"iner2", steel},
        {"iner3", hook},
        {"iner4", carvedPumpkinSteps()},
        {"iner9", cluePumpkins},
        {"main2", {always(item(MagicStick, 28))}},
    };
}

// A close-up whose items wait to be taken: a spot for each, then the back arrow.
Rows spots(std::initializer_list<std::pair<const char*, int>> taken) {
    // Rows come out in the order of the argument. For "zoom2" that is the plier at page 2, the
    // knife at page 3, then back, so the arrow is hinted only when both are taken.
    Rows rows;
    for (const auto& [flag, page] : taken) {
        rows.push_back(row(unset(flag), spot(page)));
    }
    rows.push_back(always(back()));
    return rows;
}

// A dial lock: its steps while locked, the revealed item's spot once open, nothing while it moves.
Rows lockView(const char* view, const char* taken, int page) {
    // The two "s2" rows depend on their order: the one with the flag must come first, or the
    // unconditional one would send the player back with the item still lying there. A clip at
    // neither label is in motion and falls to nothing().
    return {row(at("KAnim", "s1"), {}, list(view)), row(at("KAnim", "s2"), unset(taken), spot(page)),
            row(at("KAnim", "s2"), {}, back()), always(nothing())};
}

// An axed pumpkin of "main3": its eye (if any), the axe's step rules, then its symbol.
Rows pumpkinView(const char* view, const char* eye, int eyePage, const char* used, const char* symbol,
                 int page) {
    Rows rows;
    // "zoom24" and "zoom25" have no eye and pass nullptr, which must not reach unset(). Their page
    // number 0 is then not read.
    if (eye != nullptr) {
        rows.push_back(row(unset(eye), spot(eyePage)));
    }
    // Once the axe has been used this row stops matching and the symbol's spot is next. spots()
    // also adds the closing back row, so none is added here.
    rows.push_back(row(unset(used), list(view)));
    return rows + spots({{symbol, page}});
}

// Every go-to of an inner view first shows the examined slot again.
HintRow goShowing(Condition when, const char* room, int hid, int key) {
    // The condition is taken by value and moved on. An empty one, {}, makes the row unconditional,
    // which is how several inner views below end their list.
    return row(std::move(when), goTo(room, hid, key).showingSlot());
}

std::vector<ViewHints> views() {
    // The same move to "main2" as in magicStick(), but "iner7" must show its slot first. The
    // lambda is called on the spot so that the changed hint can be a constant.
    const Hint magic = [] {
        Hint h = toMain2();
        h.pre = PreAction::ShowSlot;
        return h;
    }();
    // An unconditional range() may still be followed by other rows, which count when no hotspot in
    // the range is left to hint. In "main2" this leads on to the back arrow if the stick is used
    // and "zoom35" is hidden; if it is visible and key_taken2 is set, range(33, 33) points at that
    // one hotspot.
    return {
        {"main1", {always(range(1, 9)), always(back())}},
        {"main2",
         {row(isSet("magicstick_taken1") && unset("magicstick_hit1"), item(MagicStick, 22)),
          always(range(10, 21)),
          row(isSet("magicstick_hit1") &&
                  Condition([](const HintQuery& q) { return !q.hotspotVisible("zoom35"); }),
              back()),
          row(isSet("key_taken2"), range(33, 33))}},
        {"main3", {always(range(22, 32)), always(back())}},
        {"zoom1", spots({{"broomstick_taken1", 1}})},
        {"zoom2", spots({{"plier_taken1", 2}, {"knife_taken1", 3}})},
        {"zoom3", spots({{"steel_taken1", 4}})},
        {"zoom4", spots({{"axe_taken1", 5}, {"rope_taken1", 6}})},
        {"zoom5",
         {row(at("wall", "s1"), {}, list("zoom5")), row(at("wall", "s3"), unset("key_taken1"), spot(16)),
          row(at("wall", "s3"), {}, back()), always(nothing())}},
        {"zoom6", Rows{row(at("wall", "s1"), {}, list("zoom6"))} + spots({{"key_taken1", 7}})},
        {"zoom7", {row(unset("key_hit1"), list("zoom7")), always(spot(8))}},
        {"zoom8", spots({{"crystalball_taken1", 9}})},
        {"zoom9", spots({{"matchbox_taken1", 10}, {"chocolate_taken1", 11}})},
        {"zoom10", spots({{"camphor_taken1", 12}})},
        {"zoom11", {always(list("zoom11"))}},
        {"zoom12", lockView("zoom12", "magicstick_taken1", 13)},
        {"zoom13",
         {row(unset("eye_taken1"), spot(14)), row(unset("cluepumpkin_taken1"), spot(42)),
          row(unset("camphor_taken1"), goTo("main2", 10, 13)),
          row(unset("matchbox_taken1"), goTo("main2", 13, 14)),
          row(unset("crystalball_taken1"), goTo("main2", 12, 15)),
          row(unset("Clue1_Saw"), goTo("main2", 19, 20)),
          row(unset("magicstick_taken1"), goTo("main2", 20, 24)), magicStick(),
          row(at("pot", "s3"), unset("key_taken2"), spot(15)), always(back())}},
        {"zoom14", {row(unset("key_hit2"), list("zoom14")), always(spot(17))}},
        {"zoom16", spots({{"eye_taken6", 18}})},
        {"zoom17", spots({{"eye_taken7", 19},
                          {"eye_taken8", 44},
                          {"cluepumpkin_taken2", 20},
                          {"cluepumpkin_taken3", 21}})},
        {"zoom18", pumpkinView("zoom18", "eye_taken2", 22, "axe_hit2", "symbol_taken1", 23)},
        {"zoom19", spots({{"eye_taken4", 25}})},
        {"zoom20", spots({{"cluepumpkin_taken5", 26}})},
        {"zoom21", pumpkinView("zoom21", "eye_taken5", 27, "axe_hit3", "symbol_taken2", 28)},
        {"zoom22", spots({{"eyepumpkin_taken1", 29}})},
        {"zoom24", pumpkinView("zoom24", nullptr, 0, "axe_hit4", "symbol_taken3", 30)},
        {"zoom25", pumpkinView("zoom25", nullptr, 0, "axe_hit5", "symbol_taken4", 31)},
        {"zoom28", lockView("zoom28", "scroll_taken1", 32)},
        {"zoom29", lockView("zoom29", "doorsymbol_taken1", 33)},
        {"zoom30", spots({{"chocolate_taken2", 34}})},
        {"zoom32", spots({{"chocolate_taken3", 35}})},
        {"zoom33", lockView("zoom33", "cluepaper_taken1", 36)},
        {"zoom34", Rows{row(unset("chocolate_taken4"), spot(41)), row(unset("eye_taken3"), spot(43))} +
                       lockView("zoom34", "doorsymbol_taken2", 37)},
        {"zoom35", lockView("zoom35", "doorsymbol_taken3", 38)},
        {"zoom37", {row(isSet("eyes_hit1") && unset("doorsymbol_taken4"), spot(39)), always(list("zoom37"))}},
        {"zoom40", spots({{"chocolate_taken5", 40}})},
        {"iner1",
         {row(unset("knife_hit1"), list("iner1")), row(anyUnset({"stick_taken1", "rope_taken2"}), spot(45)),
          always(back())}},
        {"iner2",
         {row(unset("plier_hit1"), list("iner2")), row(unset("steel_taken2"), spot(46)), always(back())}},
        {"iner3",
         {row(anyUnset({"stick_hit1", "rope_hit1"}), list("iner3")), row(unset("hook_taken1"), spot(47)),
          always(back())}},
        {"iner4",
         {row(unset("rope_hit2"), list("iner4")), row(unset("pumpkinwitheye_taken1"), spot(48)),
          always(back())}},
        {"iner5",
         {goShowing(unset("symbol_taken1"), "main3", 22, 40),
          goShowing(unset("symbol_taken2"), "main3", 28, 40),
          goShowing(unset("symbol_taken3"), "main3", 25, 40),
          goShowing(unset("symbol_taken4"), "main3", 24, 40), goShowing({}, "main3", 30, 40)}},
        {"iner6", {row(unset("Clue3_Saw"), spot(49)), goShowing({}, "main3", 31, 40)}},
        {"iner7",
         {goShowing(unset("chocolate_taken1"), "main2", 13, 41),
          goShowing(unset("chocolate_taken3"), "main2", 16, 42),
          goShowing(unset("chocolate_taken5"), "main2", 11, 43),
          goShowing(unset("camphor_taken1"), "main2", 10, 13),
          goShowing(unset("matchbox_taken1"), "main2", 13, 14),
          goShowing(unset("crystalball_taken1"), "main2", 12, 15),
          goShowing(unset("Clue1_Saw"), "main2", 19, 20),
          goShowing(unset("magicstick_taken1"), "main2", 20, 24),
          row(isSet("magicstick_taken1") && unset("magicstick_hit1"), magic),
          goShowing(unset("key_taken2"), "main2", 21, 25), goShowing(unset("key_hit2"), "main1", 8, 25),
          goShowing(unset("chocolate_taken2"), "main3", 23, 40),
          goShowing(unset("chocolate_taken4"), "main3", 29, 41), row(unset("Clue4_Saw"), spot(50)),
          row(unset("Clue5_Saw"), spot(51)), row(unset("Clue6_Saw"), spot(52)),
          row(unset("Clue7_Saw"), spot(53)), row(unset("Clue8_Saw"), spot(54)),
          goShowing({}, "main3", 32, 40)}},
        {"iner8", {goShowing({}, "main3", 29, 40)}},
        {"iner9", {row(unset("Clue14_Saw"), list("iner9")), goShowing({}, "main2", 33, 40)}},
    };
}

// Where the hand of an item hint goes, by view; elsewhere the item's slot glows alone.
std::vector<ItemPath> paths() {
    // The flag conditions on "zoom6", "zoom7" and "zoom14" matter because the lists of those views
    // also hint at items used elsewhere. Before the hook is taken, a broomstick hint in "zoom6"
    // must not move the hand to the wall. "zoom37" has two entries, told apart by their items:
    // PumpkinWithEyes and Symbol46 use 19, the other three symbols 20.
    return {
        {"main2", {}, {}, {}, 13},
        {"zoom5", {}, {}, {}, 9},
        {"zoom6", {}, isSet("hook_taken1"), {}, 10},
        {"zoom7", {}, isSet("key_taken1"), {}, 11},
        {"zoom11", {}, {}, {}, 12},
        {"zoom14", {}, isSet("key_taken2"), {}, 14},
        {"zoom18", {}, {}, {}, 15},
        {"zoom21", {}, {}, {}, 16},
        {"zoom24", {}, {}, {}, 17},
        {"zoom25", {}, {}, {}, 18},
        {"zoom37", {}, {}, {PumpkinWithEyes, Symbol46}, 19},
        {"zoom37", {}, {}, {Symbol32, Symbol36, Symbol38}, 20},
        {"iner1", {}, {}, {}, 21},
        {"iner2", {}, {}, {}, 22},
        {"iner3", {}, {}, {Stick, Rope41}, 23},
        {"iner4", {}, {}, {Eye, Knife, Rope5}, 24},
        {"iner9", {}, {}, {}, 25},
    };
}

} // namespace

// Starts from the settings shared through the hub and then sets this level's walkthrough address,
// so that assignment has to come after the shared settings are copied in.
HintTable hintTable() {
    HintTable t;
    t.settings = hub::hintSettings();
    t.settings.walkthroughUrl = "https://video.example/escape-7";
    // By HID: the close-up number of its hotspot; 33 is the hotspot of lock 6 on "main2", outside the
    // range of that room and reached only by its own rule.
    t.main1Arr = {"",   "22", "2",  "3",  "1",  "4",  "5",  "7",  "14", "37", "10", "40",
                  "8",  "9",  "19", "20", "32", "17", "13", "11", "12", "13", "18", "30",
                  "25", "24", "24", "16", "21", "34", "28", "29", "33", "35"};
    // Views and lists are joined by name only: a list() call in views() needs an entry of the same
    // name in stepLists(). Adding a lock or pumpkin view therefore means a change in both, and one
    // in paths() if its item hints should move the hand.
    t.views = views();
    t.lists = stepLists();
    t.paths = paths();
    return t;
}

} // namespace level7
