// L2's decision list: by view, the first row that holds decides. The room view scans its hotspots in
// hint-number order; four views share the collection steps at their head.
#include "levels/starter/starter.h"
#include "levels/starter2/starter2.h"

namespace starter2 {

using namespace engine;

namespace {

// The collection steps C1 .. C8, from `first` to `last`.
std::vector<HintRow> collection(int first, int last) {
    // Each row holds while its flag, or one of its flags, is still unset, so a finished step falls
    // through to the next.
    const std::vector<HintRow> steps = {
        row(unset("hammer"), goTo("main1", 6)),
        row(anyUnset({"puzz_piece1", "puzz_piece2"}), goTo("main1", 7)),
        row(anyUnset({"puzz_piece3", "puzz_piece4"}), goTo("main1", 3)),
        row(unset("puzz_piece5"), goTo("main1", 5)),
        row(unset("puzz_piece6"), goTo("main1", 2)),
        row(unset("oil_taken1"), goTo("main1", 4)),
        row(unset("towel_taken1"), goTo("main1", 1)),
        row(anyUnset({"puzz_piece7", "puzz_piece8", "puzz_piece9", "puzz_piece10", "puzz_piece11",
                      "puzz_piece12"}),
            heldItem({5, 6, 7, 8, 9, 10})),
    };
    // Both bounds count from 1 and are included, so they must satisfy 1 <= first <= last <= 8. For
    // example, collection(7, 8) copies indexes 6 and 7, the towel and the held pieces, and the
    // block below then adds a third row.
    std::vector<HintRow> rows(steps.begin() + (first - 1), steps.begin() + last);
    // C8 with no dirty piece in a visible slot gives no hint rather than the rows after it.
    if (last == 8) {
        rows.push_back(row(anyUnset({"puzz_piece7", "puzz_piece8", "puzz_piece9", "puzz_piece10",
                                     "puzz_piece11", "puzz_piece12"}),
                           nothing()));
    }
    return rows;
}

} // namespace

HintTable hintTable() {
    HintTable t;
    t.settings = starter::hintSettings(kLevelId, kWalkthroughUrl);
    // The index is the hint number used by goTo and range, and the entry is the number of the
    // close-up it leads to. Number 6 holds "4", and the Hammer is indeed picked up in "zoom4".
    // Entry 1 is empty because the towel has its own row, so the room view's range starts at 2.
    t.main1Arr = {"", "", "2", "6", "3", "7", "4", "5", "8", "9", "1", "10"};
    // C8 is left out because its rows hold while a piece from 7 to 12 is missing, which would keep
    // the spot rows below from being reached.
    HintRows iner2 = collection(1, 7) +
                     HintRows{row(unset("oil_hit1"), item(OilCan)), row(unset("towel_hit1"), item(Towel))};
    for (int k = 0; k < 6; ++k) {
        // Pieces and spots advance together: k = 0 pairs "puzz_piece7" with spot 13, and k = 5
        // pairs "puzz_piece12" with spot 18.
        iner2.push_back(row(unset("puzz_piece" + std::to_string(7 + k)), spot(13 + k)));
    }
    // This row holds unconditionally, so it must stay last.
    iner2.push_back(always(back()));
    // Row order is priority in each list. "zoom10" takes the collection steps in two runs, 1 to 5
    // and 7 to 8, so that its own row can stand in for C6 and also wait for "doll_taken1".
    t.views = {
        {"main1", {row(unset("towel_taken1"), goTo("main1", 1)), always(range(2, 11))}},
        {"zoom4", {row(unset("hammer"), spot(7)), always(back())}},
        {"zoom5",
         {row(unset("hammer"), goTo("main1", 6)), row(unset("hammer_hit"), item(Hammer)),
          row(unset("puzz_piece1"), spot(8)), row(unset("puzz_piece2"), spot(9)), always(back())}},
        {"zoom6", {row(unset("puzz_piece3"), spot(10)), row(unset("puzz_piece4"), spot(11)), always(back())}},
        {"zoom7", {row(unset("puzz_piece5"), spot(12)), always(back())}},
        {"zoom2", {row(unset("puzz_piece6"), spot(3)), always(back())}},
        {"zoom3",
         {row(unset("oil_taken1"), spot(4)), row(unset("puzzle_solvd1"), spot(5)),
          row(unset("doll_taken1"), spot(6)), always(back())}},
        {"iner2", iner2},
        {"zoom9", HintRows{always(heldItem({11, 12, 13, 14, 15, 16}))} + collection(1, 8)},
        {"zoom8", {always(goTo("main1", 10))}},
        {"zoom1", collection(1, 8) + HintRows{row(unset("num1_Corrected"), goTo("main1", 8)),
                                              row(unset("num4_Corrected"), clue()),
                                              row(unset("stand_taken1"), spot(2)), always(back())}},
        {"iner1",
         {row(unset("doll_taken1"), goTo("main1", 4)), row(unset("doll_hit1"), item(Statue)),
          always(goTo("main1", 11))}},
        {"zoom10", collection(1, 5) +
                       HintRows{row(anyUnset({"oil_taken1", "doll_taken1"}), goTo("main1", 4))} +
                       collection(7, 8) +
                       HintRows{row(unset("num1_Corrected"), goTo("main1", 8)),
                                row(unset("stand_taken1"), goTo("main1", 10)),
                                row(unset("doll_hit1"), item(WeightMachine)), always(clue())}},
    };
    // The items match those asked for by the same view's item or heldItem rows, such as 11 to 16
    // in "zoom9", so change both together.
    t.paths = {
        ItemPath{.view = "zoom5", .items = {Hammer}, .frame = 9},
        ItemPath{.view = "zoom9", .items = {11, 12, 13, 14, 15, 16}, .frame = 10},
        ItemPath{.view = "iner1", .items = {Statue}, .frame = 11},
        ItemPath{.view = "iner2", .items = {Towel, OilCan}, .frame = 12},
    };
    // These are the two views whose rows use clue(), each with its own page.
    t.cluePages = {CluePage{.view = "zoom1", .page = 1}, CluePage{.view = "zoom10", .page = 2}};
    return t;
}

} // namespace starter2
