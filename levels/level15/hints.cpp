// Level 15's hint table: the room scans by hotspot range, the close-up rules in walkthrough order with
// the 39 steps they hand over to, the leaf hand and the item paths.
#include "engine/api/hints.h"

#include "engine/api/game_face.h"
#include "engine/api/hint_table.h"
#include "levels/hub/hub.h"
#include "levels/level15/level15.h"

namespace level15 {

using namespace engine;

namespace {

using Rows = HintRows;

constexpr int kHeldKey = 644;
// The name joins steps() to the list that walkthrough() builds; both must use the same one.
constexpr const char* kSteps = "steps";

// Points to a stretch of the walkthrough list, counted from 1 with both ends included. steps(6, 9)
// covers the four Crab rows and steps(21, 24) the four fish clues. Adding, removing or moving a
// walkthrough row shifts these numbers, so the calls in views() must be adjusted with it.
Hint steps(int first, int last) {
    return list(kSteps, first, last);
}

// The free leaf-hand hint: the hand on main2 points out the leaf clue.
Hint leaf() {
    return run([](GameFace& g) {
        // Set before the move, so the request is already in place when main2 is entered. The
        // request hook in hintTable() clears it at the next press of the hint button.
        g.state().set("lfhandvar", true);
        g.gotoAndStop("main2");
    });
}

// The walkthrough order; a step is met once its flag is set.
HintList walkthrough() {
    // The number after the room is a hotspot, a position in main1Arr: 4 stands for "2", so the
    // first row leads to zoom2, where ball_taken1 is set. Hotspots must stay within their room's
    // range: 1 to 14 for main1, 15 to 22 for main2, 23 to 32 for main3 and 33 to 38 for main4. The
    // fourth Ball's flag is spelled bal_taken4 in the kit rows too, so the two must change
    // together.
    const std::vector<std::pair<const char*, Hint>> order = {
        {"ball_taken1", goTo("main1", 4, 12)},
        {"ball_taken2", goTo("main1", 5, 13)},
        {"ball_taken3", goTo("main2", 17, 14)},
        {"plant_Seen", goTo("main4", 35, 10)},
        {"bal_taken4", goTo("main3", 30, 15)},
        {"crab_taken1", goTo("main2", 15, 1)},
        {"crab_taken3", goTo("main2", 16, 2)},
        {"crab_taken2", goTo("main1", 2, 3)},
        {"crab_taken4", goTo("main4", 33, 4)},
        {"ball_taken5", goTo("main3", 31, 16)},
        {"coin_taken1", goTo("main4", 38, 61)},
        {"horse_Seen", goTo("main2", 19, 23)},
        {"heart_taken1", goTo("main4", 36, 22)},
        {"F_Move", goTo("main3", 25, 26)},
        {"heart_taken2", goTo("main4", 37, 25)},
        {"O_Move", goTo("main2", 18, 29)},
        {"heart_taken3", goTo("main1", 11, 28)},
        {"coin_taken2", goTo("main3", 32, 62)},
        {"leaf_seen", leaf()},
        {"coin_taken3", goTo("main1", 12, 63)},
        {"Fish_Seen1", goTo("main1", 8, 35)},
        {"Fish_Seen2", goTo("main1", 6, 36)},
        {"Fish_Seen3", goTo("main1", 7, 37)},
        {"Fish_Seen4", goTo("main3", 24, 38)},
        {"coin_taken4", goTo("main1", 13, 64)},
        {"dot_seen", goTo("main3", 23, 42)},
        {"num8_Corrected", goTo("main1", 9, 44)},
        {"coin_taken5", goTo("main1", 10, 65)},
        {"fungs_Seen", goTo("main2", 20, 47)},
        {"coin_taken6", goTo("main3", 29, 66)},
        {"knife_taken", goTo("main1", 1, 678)},
        {"i13_Hit", goTo("main3", 27, 677)},
        {"coin_taken7", goTo("main3", 28, 67)},
        {"anchor_taken", goTo("main1", 3, 51)},
        {"coin_taken9", goTo("main4", 34, 69)},
        {"coin_taken8", goTo("main3", 26, 68)},
        {"coin_taken10", goTo("main1", 14, 70)},
        {"coin_Bags", spot(27)},
        {"key_taken5", goTo("main2", 21, 72)},
    };
    HintList l{kSteps, {}};
    // Every step gets the same form of condition, so the order of the pairs above is the order of
    // the hints. Once all 39 flags are set, no row's condition holds.
    for (const auto& [flag, hint] : order) {
        l.rows.push_back(row(unset(flag), hint));
    }
    return l;
}

// A pick-up close-up: its spot while the flag is unset, else the back arrow.
ViewHints pickupView(const char* view, const char* flag, int page) {
    return {view, {row(unset(flag), spot(page)), always(back())}};
}

// A lock behind one clue: the way to the clue, then its page; the reward's spot; back.
ViewHints lockView(const char* view, const char* solved, const char* clueFlag, Hint toClue, int page, int key,
                   const char* reward, int spotPage) {
    // The order carries the logic: the second row need not test the clue, since the first has
    // already dealt with an unseen one. For zoom13, while plant_Seen is unset the hint leads to
    // main4; with it seen, to clue(1, 11); after num1_Corrected, to spot 9 until bal_taken4 is
    // set; then back.
    return {view,
            {row(unset(solved) && unset(clueFlag), std::move(toClue)), row(unset(solved), clue(page, key)),
             row(unset(reward), spot(spotPage)), always(back())}};
}

// A fish clue view: the next clue not yet seen, then the lock.
ViewHints fishView(const char* view, int self) {
    // These four repeat rows 21 to 24 of the walkthrough, flags and targets alike, so a change to
    // one belongs in the other.
    const std::vector<std::pair<const char*, Hint>> clues = {{"Fish_Seen1", goTo("main1", 8, 35)},
                                                             {"Fish_Seen2", goTo("main1", 6, 36)},
                                                             {"Fish_Seen3", goTo("main1", 7, 37)},
                                                             {"Fish_Seen4", goTo("main3", 24, 38)}};
    Rows rows;
    for (int k = 0; k < 4; ++k) {
        // self counts from 1 and k from 0. The view's own clue is left out because the player is
        // already looking at it: fishView("zoom27", 3) keeps Fish_Seen1, Fish_Seen2 and
        // Fish_Seen4.
        if (k + 1 != self) {
            rows.push_back(row(unset(clues[k].first), clues[k].second));
        }
    }
    // Hotspot 13 is zoom29, whose lock needs all four fish flags.
    rows.push_back(always(goTo("main1", 13, 39)));
    return {view, rows};
}

std::vector<ViewHints> views() {
    // Rows go from the earliest open step to the last, with back() as the fallback. The receivers
    // zoom11, zoom15 and zoom22 share a pattern: an item already held, then the walkthrough steps
    // that fetch the items, then nothing() until the mechanism's flag is set, and only then the
    // reward's spot. Putting the reward first would point at something still shut in. Longer step
    // ranges follow what the view needs: steps(1, 36) in zoom41 ends at coin_taken8, by which
    // point all nine coins that the whale waits for have had their rows.
    return {
        {"main1", {always(range(1, 14)), always(back())}},
        {"main2", {always(range(15, 22)), always(back())}},
        {"main3", {always(range(23, 32)), always(back())}},
        {"main4", {always(range(33, 38)), always(back())}},
        pickupView("zoom2", "ball_taken1", 1),
        pickupView("zoom3", "ball_taken2", 2),
        {"zoom4", {row(unset("ball_taken3") || unset("S_Move"), spot(3)), always(back())}},
        {"zoom12", {always(goTo("main3", 30, 9))}},
        lockView("zoom13", "num1_Corrected", "plant_Seen", goTo("main4", 35, 10), 1, 11, "bal_taken4", 9),
        pickupView("zoom6", "crab_taken1", 4),
        pickupView("zoom8", "crab_taken3", 6),
        pickupView("zoom7", "crab_taken2", 5),
        pickupView("zoom10", "crab_taken4", 7),
        {"zoom11",
         {row(unset("ball_Came"), heldItem({Crab1, Crab2, Crab3, Crab4}, kHeldKey)),
          row(unset("ball_Came"), steps(6, 9)), row(unset("ball_Came") && unset("i6_Hit"), item(Crab1, 5)),
          row(unset("ball_Came") && unset("i7_Hit"), item(Crab2, 6)),
          row(unset("ball_Came") && unset("i8_Hit"), item(Crab3, 7)),
          row(unset("ball_Came") && unset("i9_Hit"), item(Crab4, 8)), row(unset("ball_Came"), nothing()),
          row(unset("ball_taken5"), spot(8)), always(back())}},
        {"zoom15",
         {row(unset("P_Move1"), spot(29)), row(unset("P_Move2"), spot(30)), row(unset("P_Move3"), spot(31)),
          row(unset("P_Move4"), spot(32)), row(unset("P_Move5"), spot(33)),
          row(unset("opened"), heldItem({Ball}, kHeldKey)), row(unset("opened"), steps(1, 10)),
          row(unset("opened"), nothing()), row(unset("coin_taken1"), spot(10)), always(back())}},
        {"zoom16", {always(goTo("main4", 36, 22))}},
        lockView("zoom17", "num2_Corrected", "horse_Seen", goTo("main2", 19, 23), 2, 24, "heart_taken1", 11),
        {"zoom18", {row(unset("F_Move"), spot(12)), always(goTo("main4", 37, 25))}},
        lockView("zoom19", "num3_Corrected", "F_Move", goTo("main3", 25, 26), 3, 27, "heart_taken2", 13),
        {"zoom20", {row(unset("O_Move"), spot(14)), always(goTo("main1", 11, 28))}},
        lockView("zoom21", "num4_Corrected", "O_Move", goTo("main2", 18, 29), 4, 30, "heart_taken3", 15),
        {"zoom22",
         {row(unset("opened1"), heldItem({Heart1, Heart2, Heart3}, kHeldKey)),
          row(unset("opened1"), steps(12, 17)), row(unset("opened1"), nothing()),
          row(unset("coin_taken2"), spot(16)), always(back())}},
        lockView("zoom24", "num5_Corrected", "leaf_seen", leaf(), 5, 34, "coin_taken3", 17),
        fishView("zoom25", 1),
        fishView("zoom26", 2),
        fishView("zoom27", 3),
        fishView("zoom28", 4),
        {"zoom29",
         {row(unset("num6_Corrected"), steps(21, 24)), row(unset("num6_Corrected"), clue(6, 40)),
          row(unset("coin_taken4"), spot(18)), always(back())}},
        {"zoom30", {always(goTo("main1", 9, 41))}},
        {"zoom31",
         {row(unset("dot_seen"), goTo("main3", 23, 42)), row(unset("num8_Corrected"), clue(7, 43)),
          always(goTo("main1", 10, 44))}},
        {"zoom32",
         {row(unset("num9_Corrected") && unset("dot_seen"), goTo("main3", 23, 42)),
          row(unset("num9_Corrected") && unset("num8_Corrected"), goTo("main1", 9, 44)),
          row(unset("num9_Corrected"), clue(8, 45)), row(unset("coin_taken5"), spot(19)), always(back())}},
        {"zoom33", {always(goTo("main3", 29, 46))}},
        lockView("zoom34", "num12_Corrected", "fungs_Seen", goTo("main2", 20, 47), 9, 48, "coin_taken6", 20),
        pickupView("zoom35", "knife_taken", 21),
        {"zoom36", {row(unset("knife_taken"), goTo("main1", 1, 49)), row(unset("i13_Hit"), item(Knife, 50))}},
        pickupView("zoom37", "coin_taken7", 22),
        pickupView("zoom39", "anchor_taken", 24),
        pickupView("zoom38", "coin_taken9", 23),
        {"zoom40",
         {row(unset("i15_Hit") && unset("anchor_taken"), goTo("main1", 3, 51)),
          row(unset("i15_Hit"), item(Anchor, 51)), row(unset("coin_taken8"), spot(25)), always(back())}},
        {"zoom41",
         {row(unset("water_Came"), steps(1, 36)), row(unset("water_Came"), nothing()),
          row(unset("coin_taken10"), spot(26)), row(unset("coin_Bags"), spot(27)), always(back())}},
        {"zoom42",
         {row(unset("i16_Hit"), steps(1, 38)), row(unset("i16_Hit"), item(Bag, 71)),
          row(unset("key_taken5"), spot(28)), always(back())}},
        {"zoom43", {always(steps(1, 39)), always(item(Key, 73))}},
    };
}

std::vector<ItemPath> paths() {
    // The Crabs carry no condition, as each has its own socket. The closing numbers run on through
    // the whole list: 9 to 12 here, 13 to 17 for the Balls and 18 to 22 for the rest.
    std::vector<ItemPath> p = {
        {"zoom11", {}, {}, {Crab1}, 9},
        {"zoom11", {}, {}, {Crab2}, 10},
        {"zoom11", {}, {}, {Crab3}, 11},
        {"zoom11", {}, {}, {Crab4}, 12},
    };
    // A Ball's path leads to the first empty hole.
    Condition before;
    for (int k = 1; k <= 5; ++k) {
        const std::string flag = "i" + std::to_string(k) + "_Hit";
        // Each path needs its own hole empty and all earlier ones filled, so at most one of the
        // five applies. With holes 1 and 2 filled and 3 empty, only k = 3 holds, giving number 15;
        // with all five filled none does. The first hole stands alone because `before` has no
        // condition in it yet.
        p.push_back({"zoom15", {}, k == 1 ? unset(flag) : before && unset(flag), {Ball}, 12 + k});
        // Updated after the push, so that a hole's path never requires that same hole to be
        // filled.
        before = k == 1 ? isSet(flag) : before && isSet(flag);
    }
    for (ItemPath path : std::vector<ItemPath>{{"zoom22", {}, {}, {Heart1, Heart2, Heart3}, 18},
                                               {"zoom36", {}, {}, {Knife}, 19},
                                               {"zoom40", {}, {}, {Anchor}, 20},
                                               {"zoom42", {}, {}, {Bag}, 21},
                                               {"zoom43", {}, {}, {Key}, 22}}) {
        p.push_back(std::move(path));
    }
    return p;
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // The hub's settings are taken first, then the level's own address is put over them; the
    // reverse order would lose it.
    t.settings = hub::hintSettings();
    t.settings.walkthroughUrl = kWalkthroughUrl;
    // Position 0 is a filler, so position n is hotspot n of the room views and the text is the
    // close-up's number: hotspot 13 gives "29", that is zoom29. The range() rows in views(), the
    // goTo() calls and this list all rest on the same numbering, so an entry inserted in the
    // middle would shift every later hotspot.
    t.main1Arr = {"",   "35", "7",  "39", "2",  "3",  "26", "27", "25", "31", "32", "21", "24",
                  "29", "41", "6",  "8",  "4",  "20", "16", "33", "42", "43", "30", "28", "18",
                  "40", "36", "37", "34", "13", "11", "22", "10", "38", "12", "17", "19", "15"};
    t.views = views();
    t.lists = {walkthrough()};
    t.paths = paths();
    // Every press of the hint button first takes the leaf hand's request back.
    t.request = [](GameFace& g) {
        // Clearing comes before the hint is chosen, so leaf() can raise the flag again in the same
        // press, while a press that ends in another hint leaves it false.
        g.state().set("lfhandvar", false);
        return false;
    };
    return t;
}

} // namespace level15
