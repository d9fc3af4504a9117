// Level 4's hints: the hub's free glow, the room views' pick-up glows, ranges and fallbacks, the
// mushroom feeding, the one-pick-up close-ups, the step hint rules of the puzzle close-ups and inner
// views (walkthrough order, shared runs with their own keys), the item hint paths and the seventeen
// free puzzle-hint panels.
#include "engine/api/hint_table.h"
#include "levels/level4/level4.h"

namespace level4 {

using namespace engine;

namespace {

using Rows = HintRows;

// The view's state clip `B`.
std::string clipB(const std::string& view) {
    // The item drop rules build their target the same way, as holderOf(scene) + ".B", so a hint
    // tests the very clip that a used item sets playing.
    return holderOf(view) + ".B";
}

// `B` of the view stands at one of the labels.
Condition at(const std::string& view, std::vector<std::string> labels) {
    // The test runs later, when a hint is asked for, so the lambda owns its path and labels; a
    // reference to the arguments would dangle by then.
    return Condition([path = clipB(view), labels = std::move(labels)](const HintQuery& q) {
        // Read once per request, so all labels are compared with the same stop.
        const std::string now = q.stop(path);
        for (const auto& l : labels) {
            if (now == l) {
                return true;
            }
        }
        // No label matched; an empty label list ends here too, so such a condition does not hold.
        return false;
    });
}

// Joins the flags of a run of numbers, both ends included: allUsed(31, 33) holds when i31_Hit,
// i32_Hit and i33_Hit are all set. With first above last the loop does not run and the result is
// an empty Condition, which the row helpers treat as no condition at all.
Condition allUsed(int first, int last) {
    Condition c;
    for (int k = first; k <= last; ++k) {
        const std::string f = "i" + std::to_string(k) + "_Hit";
        // On the first pass `c` is still empty and has nothing to join, so the first flag's test
        // takes its place; later flags are added with &&.
        c = c ? c && isSet(f) : isSet(f);
    }
    return c;
}

// An item hint holds only while a slot holds the item (scrolled out of the window counts), so
// nothing is charged for an item the strip lacks.
HintRow itemWhen(Condition c, int item, int key, const char* movingTo = nullptr) {
    // The parameter `item` hides the function of the same name, hence the engine:: prefix.
    Hint h = engine::item(item, key);
    // Null means that the item is used in the view where the hint is asked for, so no move comes
    // first.
    if (movingTo != nullptr) {
        h = h.afterMovingTo(movingTo);
    }
    // An empty condition can't be joined, so the slot test then stands alone: itemWhen({},
    // Mushroom, 10) holds whenever a slot has a Mushroom. When the slot test fails, the request
    // goes on to the next row. The first braces leave the row without a clip stop; itemAtB fills
    // that in afterwards.
    return {{}, c ? c && holds(item) : holds(item), std::move(h)};
}

// A group: only its rows are tried; when none holds the request ends without a hint.
Rows group(Rows rows) {
    // This row has no condition, so it must stay last: it catches whatever the rows above let
    // through. A list without it, such as "stone14", lets the caller's next rows be tried when
    // none of its own holds.
    rows.push_back(row({}, nothing()));
    return rows;
}

// The requests of these views are handed over only while `B` shows one of the labels.
HintRow handedOverAt(const std::string& view, std::vector<std::string> labels) {
    // The test is negated: the row holds when `B` is at none of the labels, and its empty hint
    // then ends the request. It has to be the first row of its view, otherwise a row above it
    // could answer at the wrong stop.
    return row(!at(view, std::move(labels)), nothing());
}

// Pick-up hotspots of the room views: charged once per HID, as the hotspots of a range.
HintRow pickupGlow(int hid, const char* flag) {
    // Once the flag is set the row no longer holds, and the request moves on to the view's range
    // and back arrow. The room views therefore list these rows ahead of their ranges.
    return row(unset(flag), hotspot(hid).chargedByHotspot());
}

// --- Shared runs ---------------------------------------------------------------------------------

// Steps 12 to 18: the Stone, the Rope, the well wheel, the lock, the gear, the hub.
Rows stoneRun(int stoneKey, int wheelKey) {
    // Each row tests that the step before it is done and its own is not, so at most one holds.
    // With rope_taken set and stone_Rope unset the hint is the BigStone; if no slot holds it, no
    // later row fits either, as they need stone_Rope or a later flag. Only the two item rows take
    // their keys from the caller: "stone22" gives 403 and 407, "stone14" 410 and 414.
    return {
        row(unset("stone_taken"), goTo("main3", 7, 7)),
        row(isSet("stone_taken") && unset("rope_taken"), goTo("main3", 5, 5)),
        itemWhen(isSet("rope_taken") && unset("stone_Rope"), BigStone, stoneKey),
        row(isSet("stone_Rope") && unset("i11_Hit"), goTo("main2", 4, 4)),
        row(isSet("i11_Hit") && unset("cutting_plier"), goTo("zoom3", 12, 12)),
        row(isSet("cutting_plier") && unset("wheel_taken"), goTo("zoom3", 13, 13)),
        itemWhen(isSet("wheel_taken") && unset("i45_Hit"), HubWheel, wheelKey, "main4"),
    };
}

// Steps 9 to 11 and 19 to 22: the Shovel, the worm, the Lever, the Box, the Key, the Wheel.
Rows earlyRun(int wormKey, int wheelKey) {
    // The key_taken row has no other test because its place in the order supplies them: the four
    // rows above let a request through only when shovel_taken, worm_shovel, lever_taken and
    // box_taken are all set. Moving it up would send the player for the Key too early.
    return {
        row(unset("shovel_taken"), goTo("main2", 2, 2)),
        row(isSet("shovel_taken") && unset("worm_shovel"), goTo("zoom2", 18, wormKey)),
        row(isSet("worm_shovel") && unset("lever_taken"), goTo("main2", 3, 3)),
        row(allSet({"worm_shovel", "lever_taken"}) && unset("box_taken"), goTo("zoom1", 16, 16)),
        row(unset("key_taken"), goTo("zoom3", 11, 11)),
        itemWhen(allSet({"lever_taken", "box_taken"}) && unset("wheel_taken1"), Box, 137),
        row(isSet("wheel_taken1") && unset("i6_Hit"), goTo("zoom2", 19, wheelKey)),
    };
}

// Steps 23 to 30, short or long keys: mushrooms, feeding, Seed, Jug, Plant, Stone, stone clue.
Rows gardenRun(bool longKeys) {
    // Picks the key per row: for mush_taken1 the short run uses 25 and the long run 109. Rows with
    // a plain number use the same key in both runs.
    auto key = [longKeys](int shortKey, int longKey) { return longKeys ? longKey : shortKey; };
    // Views cut this list by row position, counted from 1 with both ends included. zoom21 takes
    // rows 1 to 7 and goes on with its own Seed row in place of row 8; "zoom22Garden" stops at 11
    // and zoom13 at 13 for the same reason. Adding, removing or moving a row shifts those cuts, so
    // the callers' numbers must change with it.
    return {
        row(unset("mush_taken1"), goTo("main2", 25, key(25, 109))),
        row(unset("mush_taken3"), goTo("main3", 32, 32)),
        row(unset("mush_taken4"), goTo("zoom1", 35, key(35, 34))),
        row(unset("mush_taken7"), goTo("zoom4", 41, 41)),
        row(unset("mush_taken9"), goTo("zoom6", 45, key(45, 15))),
        row(!allUsed(31, 40), move("zoom5")),
        row(allUsed(31, 40) && unset("bun_taken"), spot(34).afterMovingTo("zoom5")),
        row(isSet("bun_taken") && unset("i41_Hit"), goTo("zoom6", 21, key(21, 119))),
        row(isSet("i41_Hit") && unset("can_taken"), goTo("zoom6", 20, key(20, 120))),
        row(isSet("can_taken") && unset("i14_Hit"), goTo("zoom6", 21, key(21, 121))),
        row(isSet("i14_Hit") && unset("plant_taken"), goTo("zoom6", 21, key(21, 122))),
        row(isSet("plant_taken") && unset("i42_Hit"), goTo("main3", 8, key(8, 123))),
        row(isSet("i42_Hit") && unset("ball_takne"), goTo("main3", 8, key(8, 124))),
        row(isSet("ball_takne") && unset("i7_Hit"), goTo("zoom1", 17, 17)),
        row(unset("puzzlesolved1") && isSet("i7_Hit"), goTo("zoom1", 17, 17)),
    };
}

// Steps 3 to 8, the wood strand: the Stick, the Rod, the Wood, the man, the Cage's Lever. An item
// step holds only while a slot holds the item, as `itemWhen`'s rows.
const std::vector<WalkStep>& woodStrand() {
    // Built on the first call and then shared by reference. zoom32 and "zoom7Wood" attach their
    // own keys by step index, counted from 0: the Stick is step 2, with key 130 in the one and 513
    // in the other. A change of order here needs the same change in both key tables.
    static const std::vector<WalkStep> steps = {
        {unset("wod_taken"), goTo("main2", 28)},
        {isSet("wod_taken") && unset("cutting_Rod"), goTo("zoom2", 38)},
        {allSet({"wod_taken", "cutting_Rod"}) && unset("wood_rod") && holds(Stick), item(Stick)},
        {allSet({"wod_taken", "cutting_Rod", "wood_rod"}) && unset("man_Down") && holds(Wood),
         item(Wood).afterMovingTo("zoom4")},
        {unset("key_taken3") && isSet("man_Down"), spot(26).afterMovingTo("zoom23")},
        {isSet("key_taken3") && unset("i46_Hit") && holds(CageLever), item(CageLever)},
    };
    return steps;
}

// Builds the named lists that view rows refer to through list(name). The plain runs come first,
// then the groups wrapped around them for one view each. Rows find a list by its string, so a
// renamed list must be renamed in the rows that use it as well.
std::vector<HintList> lists() {
    std::vector<HintList> l = {
        {"stone22", stoneRun(403, 407)}, {"stone14", stoneRun(410, 414)},   {"early24", earlyRun(134, 138)},
        {"early7", earlyRun(517, 19)},   {"gardenShort", gardenRun(false)}, {"gardenLong", gardenRun(true)},
    };
    // The group closes the request when the stone run has no hint. Without it, zoom14 would go on
    // to its later rows and could point to the Key while the Wheel for the hub is still the open
    // step.
    l.push_back({"zoom14Stone", group({row({}, list("stone14"))})});
    // The last row of the garden run needs puzzlesolved1 unset, so the clue row takes over exactly
    // when that flag is set.
    l.push_back(
        {"zoom14Garden", group({row({}, list("gardenLong")), row(isSet("puzzlesolved1"), clue(0, 127))})});
    l.push_back({"zoom22Stone", group({row({}, list("stone22"))})});
    // Rows 1 to 11 end with plant_taken. Row 12 would lead the player to main3 to use the Plant,
    // but this list is asked for in the view where the Plant is dropped, so its own row points at
    // the item instead.
    l.push_back({"zoom22Garden", group({row({}, list("gardenShort", 1, 11)),
                                        itemWhen(isSet("plant_taken") && unset("i42_Hit"), Plant, 10)})});
    // Away from the Cage the Lever's hint moves there first.
    const Hint leverToCage = item(CageLever).afterMovingTo("zoom32");
    // The numbers pair a step index with its key; step 4 has none. Step 5 swaps the shared item
    // hint for the one that moves to zoom32 first, which the cage view itself does not need.
    l.push_back(
        {"zoom7Wood",
         group(walkRows(woodStrand(), {{0, 28}, {1, 38}, {2, 513}, {3, 514}, {4}, {5, 515, leverToCage}}))});
    // The two runs are plain lists, so a request passes through them once their steps are done.
    // The Arrow rows then follow the flags of the drop rules, where Arrow k sets "i1" plus 5 + k:
    // Arrow 1 sets i16_Hit, Arrow 2 i17_Hit, Arrow 3 i18_Hit. With i17_Hit set and bow_taken3
    // unset, for example, the hint leads to main4 for the next pick-up.
    Rows arrows = {
        row({}, list("early7")),
        row({}, list("gardenLong")),
        row(isSet("i6_Hit") && unset("bow_taken"), goTo("zoom2", 19, 19)),
        itemWhen(unset("i8_Hit") && isSet("bow_taken"), Bow, 522, "zoom24"),
        itemWhen(isSet("bow_taken1") && unset("i16_Hit"), Arrow, 524, "zoom24"),
        itemWhen(isSet("bow_taken2") && unset("i17_Hit"), Arrow, 526, "zoom24"),
        row(isSet("i17_Hit") && unset("bow_taken3"), goTo("main4", 9, 9)),
        itemWhen(isSet("bow_taken3") && unset("i18_Hit"), Arrow, 528, "zoom24"),
        row(isSet("i18_Hit") && unset("bow_taken4"), goTo("zoom1", 15, 15)),
        row(isSet("i19_Hit") && unset("bow_taken5"), goTo("zoom3", 10, 10)),
        row(isSet("i20_Hit") && unset("star_taken10"), spot(31).afterMovingTo("zoom24")),
    };
    // As a group it keeps zoom7 from going on to its own Star rows while star_taken10 is still
    // unset.
    l.push_back({"zoom7Arrows", group(arrows)});
    return l;
}

// --- Views ---------------------------------------------------------------------------------------

// A close-up with one pick-up: its spot while the item is there, else the back arrow.
ViewHints onePickup(const char* view, int page, Condition there) {
    // The back row has no condition and must stay second. Callers pass the test for "still there",
    // mostly one unset flag; zoom12 keeps its spot until both w_Move and key_taken are set.
    return {view, {row(std::move(there), spot(page)), row({}, back())}};
}

// Order is priority in each view: pick-up glows, then the range, then the back arrow as the row
// that holds when nothing else does. A new row placed after an unconditional back() would not be
// reached. zoom5 puts a held Mushroom first, and only then sends the player after the missing
// ones.
std::vector<ViewHints> roomViews() {
    return {
        {"main1", {row(unset("eagle_Fly"), hotspot(50).freeOfCharge())}},
        {"main2",
         {pickupGlow(25, "mush_taken1"), pickupGlow(26, "star_taken1"), pickupGlow(28, "wod_taken"),
          row({}, range(1, 4)), row({}, back())}},
        {"main3",
         {pickupGlow(29, "star_taken3"), pickupGlow(32, "mush_taken3"), row({}, range(5, 8)),
          row({}, back())}},
        {"main4",
         {row(isSet("rabbit_Stopped") && at("main4", {"end"}), list("main4Wheel")), row({}, range(9, 9)),
          row({}, back())}},
        {"zoom1", {pickupGlow(35, "mush_taken4"), row({}, range(15, 17)), row({}, back())}},
        {"zoom2", {pickupGlow(38, "cutting_Rod"), row({}, range(18, 19)), row({}, back())}},
        {"zoom3", {row({}, range(10, 13)), row({}, back())}},
        {"zoom4",
         {pickupGlow(41, "mush_taken7"), itemWhen(isSet("wood_rod") && unset("i15_Hit"), Wood, 288),
          row({}, range(14, 14)), row(unset("key_taken3"), spot(29)), row({}, back())}},
        {"zoom6",
         {pickupGlow(45, "mush_taken9"), row({}, range(20, 23)), row({}, hotspot(48).chargedByHotspot())}},
        {"zoom5",
         {itemWhen({}, Mushroom, 10), row(unset("mush_taken1"), goTo("main2", 25, 25)),
          row(unset("mush_taken3"), goTo("main3", 32, 32)), row(unset("mush_taken4"), goTo("zoom1", 35, 35)),
          row(unset("mush_taken7"), goTo("zoom4", 41, 41)), row(unset("mush_taken9"), goTo("zoom6", 45, 45)),
          row(allUsed(31, 40) && unset("bun_taken"), spot(30)), row(isSet("bun_taken"), back())}},
        onePickup("zoom8", 11, unset("shovel_taken")),
        onePickup("zoom12", 2, !allSet({"w_Move", "key_taken"})),
        onePickup("zoom15", 3, unset("rope_taken")),
        onePickup("zoom16", 4, unset("stone_taken")),
        onePickup("zoom20", 5, unset("can_taken")),
        onePickup("zoom27", 8, unset("bow_taken3")),
        onePickup("zoom29", 9, unset("bow_taken4")),
        onePickup("zoom30", 10, unset("bow_taken5")),
        {"zoom25", {row({}, back())}},
        {"zoom26", {row({}, back())}},
        onePickup("zoom35", 50, unset("mush_taken1")),
        onePickup("zoom36", 51, unset("star_taken1")),
        onePickup("zoom37", 52, unset("wod_taken")),
        onePickup("zoom38", 53, unset("star_taken3")),
        onePickup("zoom39", 54, unset("mush_taken3")),
        onePickup("zoom40", 55, unset("mush_taken4")),
        onePickup("zoom41", 56, unset("cutting_Rod")),
        onePickup("zoom42", 57, unset("mush_taken7")),
        onePickup("zoom43", 58, unset("mush_taken9")),
    };
}

// s1 is the stop where `B` waits for its item, s2 the one after it was used. Views that hand
// requests over only at these stops share this list; zoom21 has more stops and passes its own.
const std::vector<std::string> kUsedOrNot = {"s1", "s2"};

// A row of a view whose rows test `B`.
HintRow atB(const std::string& view, const char* label, Condition c, Hint h) {
    // Label and condition must both hold. An empty condition leaves the label to decide alone, as
    // in the first two rows of zoom24.
    return {{clipB(view), label}, std::move(c), std::move(h)};
}
HintRow itemAtB(const std::string& view, const char* label, Condition c, int item, int key) {
    // Going through itemWhen keeps the slot test, so an item missing from the strip is not hinted
    // here either.
    HintRow r = itemWhen(std::move(c), item, key);
    // itemWhen leaves the stop empty; without this line the row would hold at every label of `B`.
    r.stop = {clipB(view), label};
    return r;
}

// zoom17's and zoom19's first rows while `B` waits: the Stone, the Rope, the Stone roped; then `rest`.
Rows stoneFirst(const std::string& view, int stoneKey, Rows rest) {
    // The first three steps need only the key of the roped Stone from the caller: 42 for zoom17,
    // 51 for zoom19.
    Rows rows = {
        atB(view, "s1", unset("stone_taken"), goTo("main3", 7, 7)),
        atB(view, "s1", isSet("stone_taken") && unset("rope_taken"), goTo("main3", 5, 5)),
        itemAtB(view, "s1", allSet({"stone_taken", "rope_taken"}) && unset("stone_Rope"), BigStone, stoneKey),
    };
    // `rest` goes behind the shared rows. Its s1 rows test stone_Rope themselves, so they stay
    // silent when the Stone is not yet roped and no slot holds it.
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// Builds the views in which something is solved. Most share one shape: at s1 the missing pieces in
// walkthrough order, then the item itself; at s2 the spot of what was uncovered, then the back
// arrow. In zoom10 at s1 with the Shovel but no worm the hint leads to zoom2; with the worm it is
// the WormShovel, key 33; at s2 it is spot 13 until lever_taken is set.
std::vector<ViewHints> stepViews() {
    const Condition woodReady = allSet({"wod_taken", "cutting_Rod", "wood_rod"});
    // The same steps as "zoom7Wood" under this view's keys. Step 5 keeps its plain item hint,
    // since the player already stands at the cage.
    Rows cage = walkRows(woodStrand(), {{0, 128}, {1, 129}, {2, 130}, {3, 131}, {4}, {5, 132}});
    // The shared steps end when the CageLever is used and i46_Hit is set; this row carries on from
    // there.
    cage.push_back(row(isSet("i46_Hit"), spot(27)));
    // Views whose rows name a label through atB choose by the stop of `B`; those that open with
    // handedOverAt test the stops once and then choose by flags alone. zoom14 needs the first
    // kind, as its stops s1, end and s2 stand for different tasks. At end it follows i45_Hit: the
    // garden list when set, a move to main4 when not.
    std::vector<ViewHints> v = {
        {"zoom23",
         {row(unset("wod_taken"), goTo("main2", 28, 28)),
          row(isSet("wod_taken") && unset("cutting_Rod"), goTo("zoom2", 38, 38)),
          itemWhen(allSet({"wod_taken", "cutting_Rod"}) && unset("wood_rod"), Stick, 177),
          itemWhen(woodReady && unset("man_Down"), Wood, 178, "zoom4"),
          row(unset("key_taken3") && isSet("man_Down"), spot(26)), row(isSet("key_taken3"), back())}},
        {"iner3",
         {atB("iner3", "s1", unset("cutting_Rod"), goTo("zoom2", 38, 38).showingSlot()),
          itemAtB("iner3", "s1", isSet("cutting_Rod"), Rod, 58),
          atB("iner3", "s2", unset("wood_rod"), spot(19)), atB("iner3", "s2", isSet("wood_rod"), back())}},
        {"zoom32", cage},
        {"zoom9",
         {atB("zoom9", "s1", unset("shovel_taken"), goTo("main2", 2, 2)),
          itemAtB("zoom9", "s1", isSet("shovel_taken"), Shovel, 30),
          atB("zoom9", "s2", unset("worm_shovel"), spot(12)),
          atB("zoom9", "s2", isSet("worm_shovel"), back())}},
        {"zoom10",
         {atB("zoom10", "s1", unset("shovel_taken"), goTo("main2", 2, 2)),
          atB("zoom10", "s1", isSet("shovel_taken") && unset("worm_shovel"), goTo("zoom2", 18, 18)),
          itemAtB("zoom10", "s1", allSet({"shovel_taken", "worm_shovel"}), WormShovel, 33),
          atB("zoom10", "s2", unset("lever_taken"), spot(13)),
          atB("zoom10", "s2", isSet("lever_taken"), back())}},
        {"iner2",
         {handedOverAt("iner2", kUsedOrNot), row(unset("rope_taken"), goTo("main3", 5, 5).showingSlot()),
          itemWhen(isSet("rope_taken") && unset("i9_Hit"), Rope, 39),
          row(isSet("i9_Hit") && unset("stone_Rope"), spot(15)), row(isSet("stone_Rope"), back())}},
        {"zoom17", stoneFirst("zoom17", 42,
                              {itemAtB("zoom17", "s1", allSet({"stone_taken", "rope_taken", "stone_Rope"}),
                                       RopeStone, 43),
                               atB("zoom17", "s2", unset("num3_Corrected"), goTo("zoom3", 12, 12)),
                               atB("zoom17", "s2", isSet("num3_Corrected"), back())})},
        {"zoom18",
         {handedOverAt("zoom18", kUsedOrNot), row(unset("stone_taken"), goTo("main3", 7, 7)),
          row(isSet("stone_taken") && unset("rope_taken"), goTo("main3", 5, 5)),
          itemWhen(isSet("rope_taken") && unset("stone_Rope"), BigStone, 46),
          row(isSet("stone_Rope") && unset("i11_Hit"), goTo("main2", 4, 4)),
          row(isSet("i11_Hit") && unset("num3_Corrected"), clue(0, 48)),
          row(isSet("num3_Corrected") && unset("cutting_plier"), spot(16)),
          row(isSet("cutting_plier"), back())}},
        {"zoom19",
         stoneFirst(
             "zoom19", 51,
             {atB("zoom19", "s1", allSet({"stone_taken", "rope_taken", "stone_Rope"}) && unset("i11_Hit"),
                  goTo("main2", 4, 4)),
              atB("zoom19", "s1",
                  allSet({"stone_taken", "rope_taken", "stone_Rope", "i11_Hit"}) && unset("cutting_plier"),
                  goTo("zoom3", 12, 12)),
              itemAtB("zoom19", "s1",
                      allSet({"stone_taken", "rope_taken", "stone_Rope", "i11_Hit", "cutting_plier"}), Screw,
                      54),
              atB("zoom19", "s2", unset("wheel_taken"), spot(17)),
              atB("zoom19", "s2", isSet("wheel_taken"), back())})},
        {"zoom11",
         {handedOverAt("zoom11", kUsedOrNot), row(unset("shovel_taken"), goTo("main2", 2, 2)),
          row(isSet("shovel_taken") && unset("worm_shovel"), goTo("zoom2", 18, 18)),
          row(isSet("worm_shovel") && unset("lever_taken"), goTo("main2", 3, 3)),
          itemWhen(isSet("lever_taken") && unset("i3_Hit"), Lever, 37),
          row(isSet("i3_Hit") && unset("box_taken"), spot(14)), row(isSet("box_taken"), back())}},
        {"iner1",
         {handedOverAt("iner1", kUsedOrNot), row(unset("key_taken"), goTo("zoom3", 11, 11).showingSlot()),
          itemWhen(isSet("key_taken") && unset("i5_Hit"), Key, 56),
          row(isSet("i5_Hit") && unset("wheel_taken1"), spot(18)), row(isSet("wheel_taken1"), back())}},
        {"zoom14",
         {atB("zoom14", "s1", unset("shovel_taken"), goTo("main2", 2, 2)),
          atB("zoom14", "s1", isSet("shovel_taken") && unset("worm_shovel"), goTo("zoom2", 18, 104)),
          atB("zoom14", "s1", isSet("worm_shovel") && unset("lever_taken"), goTo("main2", 3, 3)),
          atB("zoom14", "s1", isSet("lever_taken") && unset("box_taken") && unset("i45_Hit"),
              list("zoom14Stone")),
          atB("zoom14", "s1", isSet("lever_taken") && unset("box_taken") && isSet("i45_Hit"),
              goTo("zoom1", 16, 16)),
          atB("zoom14", "s1", unset("key_taken"), goTo("zoom3", 11, 11)),
          itemAtB("zoom14", "s1", isSet("box_taken") && unset("wheel_taken1"), Box, 107),
          itemAtB("zoom14", "s1", isSet("wheel_taken1") && unset("i6_Hit"), Wheel, 108),
          atB("zoom14", "end", isSet("i45_Hit"), list("zoom14Garden")),
          atB("zoom14", "end", unset("i45_Hit"), move("main4")),
          atB("zoom14", "s2", unset("bow_taken"), spot(22)),
          atB("zoom14", "s2", isSet("bow_taken"), back())}},
        {"zoom21",
         {handedOverAt("zoom21", {"s1", "end", "s4"}), row({}, list("gardenShort", 1, 7)),
          itemWhen(isSet("bun_taken") && unset("i41_Hit"), Seed, 69),
          row(isSet("i41_Hit") && unset("can_taken"), goTo("zoom6", 20, 20)),
          itemWhen(isSet("can_taken") && unset("i14_Hit"), Jug, 71),
          row(isSet("i14_Hit") && unset("plant_taken"), spot(20)), row(isSet("plant_taken"), back())}},
        {"zoom22",
         {handedOverAt("zoom22", kUsedOrNot), row(unset("i45_Hit"), list("zoom22Stone")),
          atB("zoom22", "s1", isSet("i45_Hit"), list("zoom22Garden")),
          atB("zoom22", "s2", isSet("i45_Hit") && unset("ball_takne"), spot(21)),
          atB("zoom22", "s2", allSet({"i45_Hit", "ball_takne"}), back())}},
        {"zoom13",
         {row({}, list("gardenShort", 1, 13)), itemWhen(isSet("ball_takne") && unset("i7_Hit"), Stone, 102),
          row(isSet("i7_Hit") && unset("puzzlesolved1"), spot(25)),
          row(unset("color_Solved") && allSet({"i7_Hit", "puzzlesolved1"}), goTo("zoom2", 19, 19)),
          row(isSet("color_Solved"), back())}},
    };
    // The arrow target: the Bow, three Arrows, the third Star, the Arrows bundle.
    const Condition shooting = at("zoom24", {"end", "end1", "end2"});
    // The runs and the Bow are offered only at s1. The labels end, end1 and end2 are the stops
    // where the Arrow drop rules wait, and end5 is where the bundle's rule waits. At end5 the hint
    // is spot 31 until star_taken10 is set, then the way to zoom6 until arrows_taken is set, then
    // the Arrows until i43_Hit. A label changed here must be changed in the drop rules too.
    Rows target = {
        atB("zoom24", "s1", {}, list("early24")),
        atB("zoom24", "s1", {}, list("gardenLong")),
        atB("zoom24", "s1", isSet("i6_Hit") && unset("bow_taken"), goTo("zoom2", 19, 19)),
        itemAtB("zoom24", "s1", unset("i8_Hit") && isSet("bow_taken"), Bow, 140),
        itemWhen(shooting, Arrow, 10),
        row(shooting && unset("bow_taken3"), goTo("main4", 9, 9)),
        row(shooting && unset("bow_taken4"), goTo("zoom1", 15, 15)),
        row(shooting && unset("bow_taken5"), goTo("zoom3", 10, 10)),
        itemAtB("zoom24", "end", isSet("bow_taken1") && unset("i16_Hit"), Arrow, 142),
        itemAtB("zoom24", "end1", isSet("bow_taken2") && unset("i17_Hit"), Arrow, 144),
        itemAtB("zoom24", "end2", isSet("bow_taken3") && unset("i18_Hit"), Arrow, 146),
        atB("zoom24", "end5", unset("star_taken10"), spot(31)),
        atB("zoom24", "end5", isSet("star_taken10") && unset("arrows_taken"), goTo("zoom6", 23, 23)),
        itemAtB("zoom24", "end5", isSet("arrows_taken") && unset("i43_Hit"), Arrows, 230),
    };
    v.push_back({"zoom24", target});
    // While star_taken10 is unset, i46_Hit selects one of two lists: the wood strand before the
    // cage Lever is used, the arrow steps after it. Both are groups, so rows below them are
    // reached only with star_taken10 set. Bsolved comes from the Star drop rules when the third
    // hole is filled; it opens spot 24, and arrows_taken then turns the hint to the back arrow.
    v.push_back(
        {"zoom7",
         {itemWhen({}, Star, 10), row(unset("star_taken1"), goTo("main2", 26, 26)),
          row(unset("star_taken3"), goTo("main3", 29, 29)),
          row(unset("star_taken10") && unset("i46_Hit"), list("zoom7Wood")),
          row(unset("star_taken10") && isSet("i46_Hit"), list("zoom7Arrows")),
          itemWhen(isSet("star_taken1") && unset("Bhit1") && unset("Bsolved"), Star, 163),
          itemWhen(isSet("star_taken2") && unset("Bhit2") && unset("Bsolved"), Star, 164),
          itemWhen(isSet("star_taken3") && unset("Bhit3") && unset("Bsolved"), Star, 165),
          row(isSet("Bsolved") && unset("arrows_taken"), spot(24)), row(isSet("arrows_taken"), back())}});
    return v;
}

// main4 while the rabbit waits for its Wheel.
Rows main4Wheel() {
    // Reached from main4 only when rabbit_Stopped is set and `B` stands at "end", the label where
    // the HubWheel's drop rule waits. These rows test what is missing and lean on their order,
    // where stoneRun also tests that the step before is done, so they must not be rearranged. As a
    // group they keep main4's range and back arrow from answering at this stop.
    return group({
        row(unset("wheel_taken") && unset("stone_taken"), goTo("main3", 7, 7)),
        row(unset("wheel_taken") && unset("rope_taken"), goTo("main3", 5, 5)),
        itemWhen(unset("wheel_taken") && unset("stone_Rope"), BigStone, 12),
        row(unset("wheel_taken") && unset("i11_Hit"), goTo("main2", 4, 4)),
        row(unset("wheel_taken") && unset("cutting_plier"), goTo("zoom3", 12, 12)),
        row(unset("wheel_taken"), goTo("zoom3", 13, 13)),
        itemWhen(isSet("wheel_taken"), HubWheel, 16),
    });
}

// An entry gives a view and may narrow it by a stop of its clip, a condition or a list of items;
// empty braces leave that part out. zoom17 has a condition besides its stop because the item used
// there is the RopeStone, which calls for stone_Rope. The stop is spelled out here, not built by
// clipB, so a renamed clip has to be changed in both places.
std::vector<ItemPath> paths() {
    return {
        {"zoom9", {"close9.B", "s1"}, {}, {}, 9},
        {"zoom10", {"close10.B", "s1"}, {}, {}, 10},
        {"zoom11", {"close11.B", "s1"}, {}, {}, 11},
        {"iner2", {"inner2.B", "s1"}, {}, {}, 12},
        {"zoom17", {"close17.B", "s1"}, isSet("stone_Rope"), {}, 13},
        {"zoom19", {}, {}, {Screw}, 14},
        {"main4", {}, isSet("wheel_taken"), {}, 15},
        {"iner1", {"inner1.B", "s1"}, {}, {}, 16},
        {"iner3", {"inner3.B", "s1"}, {}, {}, 17},
        {"zoom21", {}, {}, {}, 18},
        {"zoom22", {}, {}, {Plant}, 20},
        {"zoom13", {"close13.B", "s1"}, {}, {}, 21},
        {"zoom14", {"close14.B", "s1"}, isSet("wheel_taken1"), {}, 22},
        {"zoom7", {}, {}, {Star}, 23},
        {"zoom24", {}, isSet("bow_taken"), {}, 24},
        {"zoom4", {}, {}, {}, 25},
        {"zoom32", {}, isSet("key_taken3") && unset("i46_Hit"), {}, 26},
        {"zoom5", {}, {}, {Mushroom}, 27},
    };
}

// Each condition describes the time in which the view's puzzle is open, mostly by the flag its
// drop rule sets: the Shovel used in zoom9 sets i1_Hit and ends panel 2. Panels 14 and 17 also
// need a flag that opens them, so panel 14 applies only from i11_Hit until num3_Corrected.
std::vector<PuzzlePanel> panels() {
    return {
        {1, "zoom7", unset("Bsolved")},
        {2, "zoom9", unset("i1_Hit")},
        {3, "zoom11", unset("i3_Hit")},
        {4, "zoom13", unset("i7_Hit")},
        {5, "zoom14", unset("color_Solved")},
        {6, "zoom10", unset("i2_Hit")},
        {7, "zoom19", unset("i12_Hit")},
        {8, "zoom17", unset("i11_Hit")},
        {9, "zoom21", unset("i14_Hit")},
        {10, "zoom22", unset("i42_Hit")},
        {11, "zoom32", unset("i46_Hit")},
        {12, "iner2", unset("i9_Hit")},
        {13, "iner3", unset("i13_Hit")},
        {14, "zoom18", isSet("i11_Hit") && unset("num3_Corrected")},
        {15, "zoom24", unset("i43_Hit")},
        {16, "zoom4", unset("i15_Hit")},
        {17, "main4", isSet("rabbit_Stopped") && unset("i45_Hit")},
    };
}

} // namespace

// Joins the parts into the level's one table: settings, views, lists, item paths, clue pages and
// panels. Lists are tied to views only by name, so both sides have to be in the table before it is
// used.
HintTable hintTable() {
    HintTable t;
    t.settings.showOnce = true;
    t.settings.chargeReset = true;
    // The clue page is looked up in t.cluePages below, with page 1 as the fallback: zoom14 gives
    // page 2 until color_Solved is set.
    t.settings.cluePages = CluePageChoice::Table;
    t.settings.clueFallbackPage = 1;
    t.settings.clueClose = ClueClose::But;
    t.settings.clueHidesMessage = true;
    t.settings.panels = PanelForm::Free;
    t.settings.languageSound = "arrowsnd_4";
    t.settings.languageOwnPlayer = true;
    t.settings.languageSoundFirst = true;
    t.settings.menuSound = "arrowsnd_4";
    t.settings.walkthroughUrl = "https://video.example/escape-4";
    // The empty first entry shifts the rest by one, so "25" stands at index 1 and "7" at index 23.
    t.main1Arr = {"",   "25", "8",  "10", "17", "15", "26", "16", "22", "27", "30", "12",
                  "18", "19", "23", "29", "11", "13", "9",  "14", "20", "21", "32", "7"};
    t.views = roomViews();
    // The returned vector lives until the loop ends, so its views can be moved out, not copied.
    for (ViewHints& v : stepViews()) {
        t.views.push_back(std::move(v));
    }
    t.lists = lists();
    // The rabbit row of main4 refers to this list by name, so the name must match that row's.
    t.lists.push_back({"main4Wheel", main4Wheel()});
    t.paths = paths();
    t.cluePages = {{"zoom14", unset("color_Solved"), 2}};
    t.panels = panels();
    // The lambda captures nothing, so the table can keep it after this function returns. It uses
    // the same holder prefix as clipB, with the hotspot's name in place of `B`.
    t.hotspotPath = [](const std::string& view, const std::string& hotspot) {
        return holderOf(view) + "." + hotspot;
    };
    return t;
}

} // namespace level4
