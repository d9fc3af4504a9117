// Level 9's hint table: the hub's and main4's own steps before their room scans, the step rules of the
// close-ups and inner views in walkthrough order, and the item hint paths.
#include "engine/api/hints.h"

#include "engine/api/game_face.h"
#include "engine/api/hint_table.h"
#include "levels/hub/hub.h"
#include "levels/level9/level9.h"

namespace level9 {

using namespace engine;

namespace {

using Rows = HintRows;

// The walkthrough steps the close-ups point at, each a go-to hint to the hotspot where it is done.
Hint toZoom6(int key) {
    // In each of these helpers the second argument is a position in main1Arr, not the zoom number:
    // "6" stands at position 1. The room must be the one that holds the hotspot. The key is left
    // to the caller because the same destination is used with different keys, here 6, 8 and 19.
    return goTo("main1", 1, key);
}
Hint toZoom7(int key) {
    return goTo("main1", 2, key);
}
Hint toZoom9(int key) {
    return goTo("main1", 3, key);
}
Hint toZoom10(int key) {
    return goTo("main1", 4, key);
}
Hint toZoom2(int key) {
    return goTo("main1", 5, key);
}
Hint toZoom4(int key) {
    return goTo("main1", 6, key);
}
Hint toZoom5(int key) {
    // Positions from 8 on belong to main2; "5" is the first of them.
    return goTo("main2", 8, key);
}
Hint toZoom3(int key) {
    return goTo("main2", 10, key);
}
Hint toZoom11(int key) {
    return goTo("main2", 11, key);
}
Hint toZoom13(int key) {
    return goTo("main2", 13, key);
}
Hint toZoom14(int key) {
    return goTo("main2", 14, key);
}
Hint toZoom15(int key) {
    return goTo("main2", 15, key);
}
Hint toZoom22(int key) {
    return goTo("main3", 17, key);
}
Hint toZoom23(int key) {
    return goTo("main3", 18, key);
}
Hint toZoom18(int key) {
    // Position 21 holds "18". main4's range starts at 22, so that scan does not cover this hotspot
    // and main4 needs its own row for it.
    return goTo("main4", 21, key);
}
Hint toZoom20(int key) {
    return goTo("main4", 23, key);
}
Hint toZoom21(int key) {
    return goTo("main4", 24, key);
}

// While the Bow and Arrow waits to be used, zoom11 and zoom12 send the player to the hub and ask again.
Hint toTheHub() {
    return run([](GameFace& g) {
        // The move has to come before the new request, so that main1's rows answer it. There
        // bowandarrow is set and bowandarrow_hit is not, which selects the hint to use the
        // BowAndArrow item. Asked from the close-up, the request would meet this same row again.
        g.gotoAndStop("main1");
        g.hints().HintCountFun1();
    });
}

// The steps zoom11 and zoom12 share up to the clue paper's reveal.
Rows coinSteps() {
    // Order matters, since the first unmet step is the one to hint at: with the first four flags
    // set and bow still unset, the player is sent to zoom4. zoom12 uses all twelve rows, while
    // zoom11 skips the first two by position, so these must stay the puzzlesolved17 and
    // bladesymbol rows.
    return {row(unset("puzzlesolved17"), toZoom9(13)),
            row(unset("bladesymbol"), toZoom10(12)),
            row(unset("puzzlesolved14"), toZoom2(3)),
            row(unset("pinksymbol"), toZoom3(2)),
            row(unset("bow"), toZoom4(15)),
            row(unset("puzzlesolved16"), toZoom6(6)),
            row(unset("puzzlesolved15"), toZoom5(8)),
            row(unset("arrow1"), toZoom7(18)),
            row(unset("bowandarrow"), item(Bow, 17)),
            row(unset("bowandarrow_hit"), toTheHub()),
            row(unset("cluepaper1"), toZoom6(19)),
            row(unset("puzzlesolved30"), item(CluePaper, 20))};
}

// The steps of main4's far side, up to the item used in the view.
Rows fishSteps(int upTo) {
    Rows rows = {row(unset("osymbol"), toZoom18(37)), row(unset("osymbol_hit"), toZoom21(35)),
                 row(unset("fishhook"), toZoom20(38)), row(unset("fish"), toZoom22(40))};
    // Cuts the list before the step that is done in the asking view itself. zoom20 passes 2, which
    // drops the fishhook row that would send the player to zoom20, and gives its own clue and spot
    // instead; zoom22 passes 3 for the same reason. Keep upTo between 0 and 4: a larger value
    // would append blank rows, and a negative one turns into a huge size.
    rows.resize(static_cast<std::size_t>(upTo));
    return rows;
}

std::vector<ViewHints> rooms() {
    // Specific steps stand above the general range scan, and back comes last for when the scan
    // finds nothing. In main1, holding both bow and arrow1 first gives the hint to combine them;
    // once bowandarrow is set, the second row takes over until the item is used. main1's back also
    // waits for bowandarrow_hit, while the other rooms offer it without a condition.
    return {
        {"main1",
         {row(isSet("bow") && isSet("arrow1") && unset("bowandarrow"), item(Bow, 70)),
          row(isSet("bowandarrow") && unset("bowandarrow_hit"), item(BowAndArrow, 10)),
          row(unset("puzzlesolved16"), toZoom6(8)), row(unset("puzzlesolved17"), toZoom9(13)),
          row(unset("puzzlesolved14"), toZoom2(1)), row(unset("arrow1"), toZoom7(18)),
          row(unset("bladesymbol"), toZoom10(12)), row(unset("bow"), toZoom4(15)), always(range(1, 7)),
          row(isSet("bowandarrow_hit"), back())}},
        {"main2", {always(range(8, 16)), always(back())}},
        {"main3", {always(range(17, 19)), always(back())}},
        {"main4",
         {row(unset("osymbol"), toZoom18(37)), row(unset("osymbol_hit"), toZoom21(35)),
          row(unset("fishhook"), toZoom20(38)), row(unset("yellowkey_hit"), goTo("main4", 25, 38)),
          always(range(22, 25)), always(back())}},
    };
}

std::vector<ViewHints> closeups() {
    // Built once for both users. zoom11 puts its own bladesymbol_hit row after the first two steps
    // and then continues with the shared rows from the third on.
    const Rows shared = coinSteps();
    // Most views follow one pattern: steps still owed elsewhere, then the view's clue, then the
    // spot to press, then back. In zoom14, an unset puzzlesolved20 sends the player to zoom13, an
    // unset puzzlesolved5 shows clue 5, an unset pinkball points at spot 6, and after that only
    // the back arrow is left. zoom24 ends on the YellowKey item instead, because using it on the
    // exit door stops the game.
    return {
        {"zoom6",
         {row(unset("puzzlesolved15"), toZoom5(6)), row(unset("puzzlesolved16"), toZoom6(8)),
          always(toZoom7(9))}},
        {"zoom9", {always(toZoom10(12))}},
        {"zoom2", {always(toZoom3(2))}},
        {"zoom3",
         {row(unset("puzzlesolved14"), toZoom2(3)), row(unset("puzzlesolved1"), clue(1, 4)),
          row(unset("pinksymbol"), spot(1)), always(back())}},
        {"zoom7",
         {row(unset("puzzlesolved15"), toZoom5(6)), row(unset("puzzlesolved16"), toZoom6(8)),
          row(unset("puzzlesolved2"), clue(2, 11)), row(unset("arrow1"), spot(3)), always(back())}},
        {"zoom10",
         {row(unset("puzzlesolved17"), toZoom9(13)), row(unset("puzzlesolved3"), clue(3, 14)),
          row(unset("bladesymbol"), spot(4)), always(back())}},
        {"zoom4",
         {row(unset("puzzlesolved14"), toZoom2(3)), row(unset("pinksymbol"), toZoom3(2)),
          row(unset("pinksymbol_hit"), item(PinkSymbol, 5)), row(unset("bow"), spot(2)), always(back())}},
        {"iner3",
         {row(unset("puzzlesolved16"), toZoom6(6).showingSlot()),
          row(unset("puzzlesolved15"), toZoom5(8).showingSlot()),
          row(unset("arrow1"), toZoom7(18).showingSlot()), row(unset("arrow_hit"), item(Arrow, 45)),
          row(unset("bowandarrow"), spot(17)), always(back())}},
        {"iner1",
         {row(unset("puzzlesolved30"), spot(15)), row(unset("puzzlesolved17"), toZoom9(13).showingSlot()),
          row(unset("bladesymbol"), toZoom10(12).showingSlot()), always(toZoom11(21).showingSlot())}},
        {"zoom11",
         Rows{row(unset("puzzlesolved17"), toZoom9(13)), row(unset("bladesymbol"), toZoom10(12)),
              row(unset("bladesymbol_hit"), item(BladeSymbol, 16))} +
             Rows(shared.begin() + 2, shared.end()) +
             Rows{row(unset("puzzlesolved12"), clue(4, 21)), row(unset("coin"), spot(5)), always(back())}},
        {"zoom12", shared + Rows{row(unset("coin"), toZoom11(21)), always(item(Coin, 22))}},
        {"zoom13", {always(toZoom14(23))}},
        {"zoom14",
         {row(unset("puzzlesolved20"), toZoom13(24)), row(unset("puzzlesolved5"), clue(5, 25)),
          row(unset("pinkball"), spot(6)), always(back())}},
        {"zoom15",
         {row(unset("puzzlesolved20"), toZoom13(24)), row(unset("pinkball"), toZoom14(23)),
          row(unset("pinkball_hit"), item(Ball, 26)), row(unset("gun"), spot(7)), always(back())}},
        // Once the chain is open the view has nothing left: the back arrow.
        {"zoom16",
         {row(unset("puzzlesolved20"), toZoom13(24)), row(unset("pinkball"), toZoom14(23)),
          row(unset("gun"), toZoom15(27)), row(unset("gun_hit"), item(Gun, 28)),
          row(unset("silverkey"), spot(20)), row(unset("silverkey_hit"), item(SilverKey, 60)),
          always(back())}},
        {"zoom18", {row(unset("osymbol"), spot(9)), always(back())}},
        {"zoom21",
         {row(unset("osymbol"), toZoom18(37)), row(unset("osymbol_hit"), item(OSymbol, 28)),
          always(toZoom20(37))}},
        {"zoom20", fishSteps(2) + Rows{row(unset("puzzlesolved9"), clue(7, 36)),
                                       row(unset("fishhook"), spot(12)), always(back())}},
        {"zoom22", fishSteps(3) + Rows{row(unset("fishhook_hit"), item(FishHook, 39)),
                                       row(unset("fish"), spot(13)), always(back())}},
        {"zoom23", fishSteps(4) + Rows{row(unset("fish_hit"), item(Fish, 41)),
                                       row(unset("yellowkey"), spot(14)), always(back())}},
        {"zoom24", fishSteps(4) + Rows{row(unset("yellowkey"), toZoom23(42)), always(item(YellowKey, 42))}},
        {"zoom1", {row(unset("puzzlesolved14"), toZoom2(1)), always(toZoom3(2))}},
        {"zoom5", {row(unset("puzzlesolved15"), toZoom5(6)), always(toZoom7(7))}},
        {"zoom17", {always(spot(8))}},
        {"zoom19", {row(unset("puzzlesolved7"), spot(10)), always(toZoom20(32))}},
        {"iner2", {row(unset("puzzlesolved11"), spot(16)), always(back())}},
    };
}

std::vector<ItemPath> paths() {
    // zoom16 appears twice because it takes two items in turn. The silverkey flag keeps the rows
    // apart: the first needs gun set and silverkey unset, the second needs silverkey set, so both
    // never apply together.
    return {
        {"zoom4", {}, {}, {}, 9},
        {"main1", {}, isSet("bowandarrow"), {}, 10},
        {"zoom11", {}, isSet("bladesymbol") && unset("bladesymbol_hit"), {}, 11},
        {"zoom12", {}, isSet("coin"), {}, 12},
        {"zoom15", {}, {}, {}, 13},
        {"zoom16", {}, isSet("gun") && unset("silverkey"), {}, 25},
        {"zoom16", {}, isSet("silverkey"), {}, 14},
        {"zoom21", {}, isSet("osymbol"), {}, 15},
        {"zoom22", {}, isSet("fishhook"), {}, 16},
        {"zoom23", {}, isSet("fish"), {}, 17},
        {"zoom24", {}, isSet("yellowkey"), {}, 18},
        {"iner3", {}, {}, {}, 19},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // The hub's settings are copied first; the assignments below would be overwritten if they came
    // earlier.
    t.settings = hub::hintSettings();
    // A request leaves earlier hint overlays as they are.
    t.settings.hideFirst = false;
    t.settings.walkthroughUrl = kWalkthroughUrl;
    // Holds bare zoom numbers, with position 0 blank. The toZoom helpers, the range calls in
    // rooms() and the pick-up rule for entry 7, "60", all count positions here, so inserting or
    // moving an entry means updating each of them.
    t.main1Arr = {"",   "6",  "7",  "9",  "10", "2",  "4",  "60", "5",  "1",  "3",  "11", "12",
                  "13", "14", "15", "16", "22", "23", "55", "17", "18", "19", "20", "21", "24"};
    t.views = rooms();
    // The temporary vector lives until the loop ends, so its elements can be moved out rather than
    // copied.
    for (ViewHints& v : closeups()) {
        t.views.push_back(std::move(v));
    }
    t.paths = paths();
    return t;
}

} // namespace level9
