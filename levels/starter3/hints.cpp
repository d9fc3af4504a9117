// L3's decision list: one table per view, the first row that holds decides. Rows marked "room view
// first" send the game to the room view before their hint shows there; the inner view's rows show
// the examined slot again before they point elsewhere.
#include "engine/api/hints.h"

#include "engine/api/game_face.h"
#include "levels/starter/starter.h"
#include "levels/starter3/starter3.h"

namespace starter3 {

using namespace engine;

namespace {

// The number is the hotspot's id in main1, not the zoom number: to(5) leads to the knife, whose
// close-up is zoom1. Numbers given to spot() differ again: there the knife is spot 2.
Hint to(int hid) {
    return goTo("main1", hid);
}

// The first rows of the brick wall, the valves, the tap and the keypad: the knife, the wood pile, the axe.
std::vector<HintRow> axeFirst() {
    // These rows go in front of a view's own list. Each holds only while its flag is unset, so the
    // rows appended after them are reached only once the axe is taken. With knife_taken set and
    // knife2_hit unset, the second row decides and offers the Knife.
    return {row(unset("knife_taken"), to(5)), row(unset("knife2_hit"), item(Knife).inRoomFirst("main1")),
            row(unset("axe_taken"), spot(5).inRoomFirst("main1"))};
}

// For a close-up with one item to take. The always row must stay last, as a row below it would
// never be reached.
ViewHints single(const char* view, const char* flag, int spotNumber) {
    return {view, {row(unset(flag), spot(spotNumber)), always(back())}};
}

} // namespace

HintTable hintTable() {
    HintTable t;
    t.settings = starter::hintSettings(kLevelId, kWalkthroughUrl);
    // The axe is not among the five, because it lies under the wood pile that the Knife has yet to
    // cut.
    const auto looseTaken = isSet("stone_taken") && isSet("bond1_taken") && isSet("bucket1_taken") &&
                            isSet("karandi_taken") && isSet("knife_taken");
    // Wraps the to() rows of iner1; toKeypad asks for the slot itself, through
    // PreAction::ShowSlot.
    const auto slotBack = [](Hint h) { return h.showingSlot(); };
    // With everything done in the bowls: the stone out of the inventory, then the keypad's hotspot.
    const Hint toKeypad = run([](GameFace& g) {
        g.visiblefalse(Stone);
        g.hints().apply(
            HintChoice{.kind = HintKind::GoTo, .hid = 11, .room = "main1", .pre = PreAction::ShowSlot});
    });
    // Order carries the logic: a row that offers an item comes after the one that sends the player
    // to take it. In zoom2, with knife_hit set and bond1_taken unset, the result is to(2), not
    // item(Bond). In zoom3 the closing always row is reached only without the axe, since the two
    // rows above it cover axe_taken. main1 and zoom7 have no always row: with all their flags set,
    // no row holds.
    t.views = {
        {"main1",
         {row(unset("stone_taken"), to(1)), row(unset("bond1_taken"), to(2)),
          row(unset("bucket1_taken"), to(3)), row(unset("karandi_taken"), to(4)),
          row(unset("knife_taken"), to(5)), row(looseTaken && unset("knife2_hit"), item(Knife)),
          row(isSet("knife2_hit") && unset("axe_taken"), spot(5)), row(unset("wheel_taken"), to(6)),
          row(unset("puzzle_solvd5"), to(7)), row(unset("num4_Corrected"), to(8)),
          row(unset("bucket2_taken"), to(9)), row(unset("bond2_taken"), to(10)),
          row(unset("num_Typed1"), to(11))}},
        single("zoom1", "knife_taken", 2),
        single("zoom8", "bucket1_taken", 9),
        single("zoom9", "stone_taken", 10),
        single("zoom10", "bond1_taken", 11),
        single("zoom11", "karandi_taken", 12),
        {"zoom2",
         {row(unset("knife_taken"), to(5)), row(unset("knife_hit"), item(Knife)),
          row(unset("bond1_taken"), to(2)), row(unset("bond_hit"), item(Bond)),
          row(unset("karandi_taken"), to(4)), row(unset("karandi_hit"), item(Trowel)),
          row(unset("bond2_taken"), spot(3)), always(back())}},
        {"zoom3",
         {row(unset("puzzle_solvd5"), spot(4)), row(unset("knife_taken"), to(5)),
          row(unset("knife2_hit"), item(Knife).inRoomFirst("main1")),
          row(isSet("axe_taken") && unset("wheel_taken"), to(6)), row(isSet("axe_taken"), to(8)),
          always(spot(5).inRoomFirst("main1"))}},
        {"zoom4", axeFirst() + HintRows{row(unset("axe_hit"), item(Axe)), row(unset("wheel_taken"), spot(6)),
                                        always(back())}},
        {"zoom5", axeFirst() + HintRows{row(unset("wheel_taken"), to(6)), row(unset("puzzle_solvd5"), to(7)),
                                        row(unset("wheel_hit"), item(Wheel)),
                                        row(unset("num4_Corrected"), clue()), always(back())}},
        {"zoom6",
         axeFirst() + HintRows{row(unset("wheel_taken"), to(6)), row(unset("puzzle_solvd5"), to(7)),
                               row(unset("num4_Corrected"), to(8)), row(unset("bucket1_taken"), to(3)),
                               row(unset("bucket_hit"), item(Bucket)), row(unset("tape_piece"), spot(7)),
                               row(unset("bucket2_taken"), spot(8)), always(back())}},
        {"zoom7",
         axeFirst() + HintRows{row(unset("wheel_taken"), to(6)), row(unset("puzzle_solvd5"), to(7)),
                               row(unset("num4_Corrected"), to(8)), row(unset("bucket1_taken"), to(3)),
                               row(unset("bucket2_taken"), to(9)), row(unset("bond1_taken"), to(2)),
                               row(unset("karandi_taken"), to(4)), row(unset("bond2_taken"), to(10)),
                               row(unset("stone_hit"), item(SecondBond)), row(unset("num_Typed1"), clue())}},
        {"iner1",
         {row(unset("knife_taken"), slotBack(to(5))),
          row(unset("knife2_hit"), item(Knife).inRoomFirst("main1")),
          row(unset("axe_taken"), spot(5).inRoomFirst("main1")), row(unset("wheel_taken"), slotBack(to(6))),
          row(unset("puzzle_solvd5"), slotBack(to(7))), row(unset("num4_Corrected"), slotBack(to(8))),
          row(unset("bucket1_taken"), slotBack(to(3))), row(unset("bucket2_taken"), slotBack(to(9))),
          row(unset("bucket2_hit"), item(BucketOfWater)), row(unset("stone_taken"), slotBack(to(1))),
          row(unset("stone_hit"), item(Stone)), always(toKeypad)}},
    };
    // Each view and item pair here matches a drop rule of the level, so a new drop that is hinted
    // with item() belongs here too. SecondBond, offered in zoom7, has no path: it opens an inner
    // view and is not dropped on a target.
    t.paths = {
        ItemPath{.view = "zoom4", .items = {Axe}, .frame = 10},
        ItemPath{.view = "main1", .items = {Knife}, .frame = 11},
        ItemPath{.view = "zoom2", .items = {Knife, Bond, Trowel}, .frame = 12},
        ItemPath{.view = "zoom5", .items = {Wheel}, .frame = 13},
        ItemPath{.view = "zoom6", .items = {Bucket}, .frame = 14},
        ItemPath{.view = "iner1", .items = {BucketOfWater}, .frame = 15},
        ItemPath{.view = "iner1", .items = {Stone}, .frame = 15},
    };
    // These are the two views whose rows use clue(); the page is chosen by the view.
    t.cluePages = {CluePage{.view = "zoom5", .page = 1}, CluePage{.view = "zoom7", .page = 2}};
    return t;
}

} // namespace starter3
