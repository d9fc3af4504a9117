// Level 3's hint table: room ranges, the walkthrough steps the close-ups point at, the close-up
// dispatch by clip label, item hint paths, the free puzzle-hint panel and the ring board's skip.
#include "engine/api/game_face.h"
#include "engine/api/hint_table.h"
#include "levels/level3/level3.h"

namespace level3 {

using namespace engine;

namespace {

// The room view that holds a hotspot id.
std::string roomOf(int hid) {
    // The limits are inclusive: 23 is still main2 and 24 is already main3. They must agree with
    // the range rows of the four rooms in views(). Nothing is checked, so an id below 1 gives
    // main1 and one above 34 gives main4.
    return hid <= 10 ? "main1" : hid <= 23 ? "main2" : hid <= 29 ? "main3" : "main4";
}

// Derives the room from the id, so a step cannot name a hotspot in the wrong room: 16 becomes
// main2 with hotspot 16.
Hint goToHotspot(int hid) {
    return goTo(roomOf(hid), hid);
}

// The walkthrough in order: each step is due until its flag holds, and is done at its hotspot.
const std::vector<WalkStep>& walkthrough() {
    // Built once on the first call and shared by reference afterwards. A step's number is its
    // place in this list counted from 1, not its hotspot id: step 14 is skey_taken1 at hotspot 18.
    // Inserting or moving an entry changes the meaning of the numbers passed to steps() and
    // stepRange() from there on. A hotspot may serve two steps, as 4 does for steps 3 and 5.
    static const std::vector<WalkStep> steps = {
        {unset("stick_taken1"), goToHotspot(2)},   {unset("stone_taken1"), goToHotspot(3)},
        {unset("kuduvai_taken1"), goToHotspot(4)}, {unset("fire_taken1"), goToHotspot(5)},
        {unset("Clue_saw1"), goToHotspot(4)},      {unset("star_taken1"), goToHotspot(6)},
        {unset("key_taken1"), goToHotspot(7)},     {unset("scroll_taken1"), goToHotspot(8)},
        {unset("Frame_Clicked"), goToHotspot(9)},  {unset("liver_taken1"), goToHotspot(14)},
        {unset("rod_taken1"), goToHotspot(13)},    {unset("Clue_saw2"), goToHotspot(15)},
        {unset("dia_taken2"), goToHotspot(16)},    {unset("skey_taken1"), goToHotspot(18)},
        {unset("dia_taken1"), goToHotspot(19)},    {unset("dia_taken3"), goToHotspot(17)},
        {unset("liver_taken2"), goToHotspot(20)},  {unset("minksolved1"), goToHotspot(23)},
        {unset("coin_taken1"), goToHotspot(12)},   {unset("sword_taken1"), goToHotspot(1)},
        {unset("sword_taken2"), goToHotspot(11)},  {unset("coin_taken4"), goToHotspot(24)},
        {unset("Clue_saw4"), goToHotspot(21)},     {unset("coin_taken2"), goToHotspot(26)},
        {unset("Clue_saw6"), goToHotspot(10)},     {unset("coin_taken3"), goToHotspot(25)},
        {unset("cinksolved1"), goToHotspot(29)},   {unset("mkey_taken1"), goToHotspot(31)},
        {unset("Clue_saw7"), goToHotspot(28)},     {unset("pkey_taken1"), goToHotspot(33)},
        {unset("Clue_saw8"), goToHotspot(27)},     {unset("gkey_taken1"), goToHotspot(32)},
        {unset("Clue_saw9"), goToHotspot(22)},     {unset("ckey_taken1"), goToHotspot(30)},
    };
    return steps;
}

using Rows = HintRows;

// Rows for the listed steps, in the order given, all at the clip stop `at`.
Rows steps(std::initializer_list<int> numbers, const Stop& at = {}, Condition also = {}) {
    // The caller's order is kept even where it differs from the walkthrough: steps({11, 1, 14})
    // asks for the rod before the stick. An empty list gives no rows.
    Rows rows;
    for (int n : numbers) {
        // Step numbers start at 1 and the vector at 0. Passing 0 would turn -1 into a huge
        // unsigned index, so numbers must lie between 1 and 34.
        const auto k = static_cast<std::size_t>(n - 1);
        // Both bounds of walkRows are inclusive, so passing k twice yields the rows of that one
        // step.
        rows = std::move(rows) + walkRows(walkthrough(), k, k, {.at = at, .also = also});
    }
    return rows;
}

// Takes consecutive steps in walkthrough order, both ends included: stepRange(28, 34) passes
// indexes 27 and 33, from mkey_taken1 to ckey_taken1, the last entry.
Rows stepRange(int first, int last, const Stop& at = {}, Condition also = {}) {
    return walkRows(walkthrough(), static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - 1),
                    {.at = at, .also = also});
}

Stop at(const char* clip, const char* label) {
    return {clip, label};
}

// A close-up whose item waits to be taken: its spot, then the back arrow.
Rows take(const char* flag, int spotPage, const Stop& stop = {}) {
    // The back arrow has no condition, so it must stay second, or it would win while the item is
    // still there. Both rows carry the same stop: with the s2 stop of a lock, neither applies
    // while the lock is closed.
    return {row(stop, unset(flag), spot(spotPage)), row(stop, {}, back())};
}

// A dial lock: its steps while the clue is unseen, then its clue page; once open, the item's spot.
Rows lock(const char* clip, const char* clueFlag, Rows before, int page, const char* taken, int spotPage) {
    // The lock's clip must use the labels s1 for closed and s2 for open, as the whole choice
    // between clue and item rests on them.
    const Stop closed = at(clip, "s1"), open = at(clip, "s2");
    Rows rows;
    // Each row is copied because its stop and condition are rewritten here; a stop the caller gave
    // it is lost.
    for (HintRow r : before) {
        r.stop = closed;
        // The added condition drops all the steps once the clue is seen, even those whose own flag
        // is still off. The list passed in should include the step of the clue flag itself, as
        // step 5 does for Clue_saw1 in zoom4; otherwise the clue page could come up before the
        // player has seen the clue.
        r.when = r.when && unset(clueFlag);
        rows.push_back(std::move(r));
    }
    rows.push_back(row(closed, {}, clue(page)));
    // The two groups cannot compete, since the first is bound to the closed stop and the second to
    // the open one.
    return rows + take(taken, spotPage, open);
}

// Gives each view its rows in order of preference, read from the top, so a row placed too early
// hides those after it. The usual order is an item already in hand, then the steps that lead to a
// missing one, then the item to use, and last the spot or the way back.
std::vector<ViewHints> views() {
    const Stop fire1 = at("close1.FAnim", "s1");
    // In zoom19 the rod goes first: until i18_Hit the held rod counts, then the held stick until
    // i6_Hit, and the fetching steps 11 and 1 drop out with i6_Hit as well. Only then does
    // skey_taken1 decide between spot 17 and the back arrow. In zoom13 the items do not pair with
    // the flags by number: Diamond16 belongs to dinkhit3 and Diamond17 to dinkhit2.
    return {
        {"main1", {row({}, {}, range(1, 10)), row({}, {}, back())}},
        {"main2", {row({}, {}, range(11, 23)), row({}, {}, back())}},
        {"main3", {row({}, {}, range(24, 29)), row({}, {}, back())}},
        {"main4", {row({}, {}, range(30, 34)), row({}, {}, back())}},
        {"zoom1", Rows{row({}, unset("kuduvai_taken1"), spot(1))} + steps({4}) +
                      Rows{row({}, unset("Clue_saw1"), item(TorchLit)), row({}, {}, goToHotspot(6))}},
        {"zoom2", steps({3}, at("close2.FAnim", "s1")) +
                      Rows{row(at("close2.FAnim", "s1"), {}, item(TorchUnlit))} +
                      take("fire_taken1", 2, at("close2.FAnim", "s2"))},
        {"zoom4", lock("close4.FAnim", "Clue_saw1", steps({3, 4, 5}), 1, "star_taken1", 3)},
        {"zoom5", steps({3, 4, 5, 6}, at("close5.SAnim", "s1")) +
                      Rows{row(at("close5.SAnim", "s1"), {}, item(Star))} +
                      take("key_taken1", 4, at("close5.SAnim", "s2"))},
        {"zoom6", steps({3, 4, 5, 6, 7}, at("close6.KAnim", "s1")) +
                      Rows{row(at("close6.KAnim", "s1"), {}, item(ChestKey))} +
                      take("scroll_taken1", 5, at("close6.KAnim", "s2"))},
        {"zoom7", stepRange(3, 8, at("close7.FAnim.dr", "st"), unset("flower_Saw")) +
                      Rows{row(at("close7.FAnim.dr", "st"), unset("flower_Saw"), item(Scroll)),
                           row(at("close7.FAnim.dr", "st"), {}, clue(2)), row({}, {}, back())}},
        {"zoom8", take("stick_taken1", 6)},
        {"zoom9", take("sword_taken1", 7)},
        {"zoom10", take("stone_taken1", 8)},
        {"zoom11", steps({2}) + Rows{row({}, unset("Clue_saw2"), item(Stone)), row({}, {}, goToHotspot(16))}},
        {"zoom12", take("liver_taken1", 9)},
        {"zoom13", Rows{row(at("close13.pinkAnim", "s1"), {}, heldItem({Diamond15, Diamond16, Diamond17}))} +
                       steps({11, 2, 1, 12, 13, 14, 15, 16}, at("close13.pinkAnim", "s1")) +
                       Rows{row(at("close13.pinkAnim", "s1"), unset("dinkhit1"), item(Diamond15)),
                            row(at("close13.pinkAnim", "s1"), unset("dinkhit3"), item(Diamond16)),
                            row(at("close13.pinkAnim", "s1"), unset("dinkhit2"), item(Diamond17))} +
                       take("liver_taken2", 10, at("close13.pinkAnim", "s2"))},
        {"zoom14", take("coin_taken1", 11)},
        {"zoom15", steps({11, 1, 14}, at("close15.KAnim", "s1")) +
                       Rows{row(at("close15.KAnim", "s1"), {}, item(RodKey))} +
                       take("dia_taken1", 12, at("close15.KAnim", "s2"))},
        {"zoom16", Rows{row({}, unset("sword_taken2"), spot(13))} +
                       lock("close16.KAnim", "Clue_saw2", steps({2, 12}), 4, "dia_taken2", 14)},
        {"zoom17", Rows{row({}, unset("num3_Corrected"), clue(5))} + take("dia_taken3", 15)},
        {"zoom18", take("rod_taken1", 16)},
        {"zoom19", Rows{row({}, unset("i18_Hit"), heldItem({Rod})),
                        row({}, isSet("i18_Hit") && unset("i6_Hit"), heldItem({Stick}))} +
                       steps({11, 1}, {}, unset("i6_Hit")) +
                       Rows{row({}, unset("i18_Hit"), item(Rod)), row({}, unset("i6_Hit"), item(Stick))} +
                       take("skey_taken1", 17)},
        {"zoom20", steps({10, 11, 2, 1, 12, 13, 14, 15, 16, 17, 18}) + Rows{row({}, {}, goToHotspot(26))}},
        {"zoom21", Rows{row(at("close21.pinkAnim", "s1"), {}, heldItem({Handle9, Handle10}))} +
                       steps({10, 11, 2, 1, 12, 13, 14, 15, 16, 17}, at("close21.pinkAnim", "s1")) +
                       Rows{row(at("close21.pinkAnim", "s1"), unset("minkhit1"), item(Handle9)),
                            row(at("close21.pinkAnim", "s1"), unset("minkhit2"), item(Handle10)),
                            row({}, isSet("minkhit1") && isSet("minkhit2"), back())}},
        {"zoom22", lock("close22.KAnim", "Clue_saw4", steps({23}), 7, "coin_taken2", 18)},
        {"zoom23", stepRange(1, 18) + Rows{row({}, {}, goToHotspot(25))}},
        {"zoom24", lock("close24.KAnim", "Clue_saw6", steps({25}), 8, "coin_taken3", 19)},
        {"zoom25", Rows{row({}, unset("i24_Hit"), heldItem({Sword24})),
                        row({}, isSet("i24_Hit") && unset("i7_Hit"), heldItem({Sword9}))} +
                       steps({20, 21}, {}, unset("i7_Hit")) +
                       Rows{row({}, unset("i24_Hit"), item(Sword24)), row({}, unset("i7_Hit"), item(Sword9)),
                            row({}, {}, nothing())}},
        {"zoom26", take("coin_taken4", 20)},
        {"zoom27",
         Rows{row(at("close27.pinkAnim", "s1"), {}, heldItem({Circle11, Circle12, Circle13, Circle14}))} +
             stepRange(19, 26, at("close27.pinkAnim", "s1")) +
             Rows{row(at("close27.pinkAnim", "s1"), unset("cinkhit1"), item(Circle11)),
                  row(at("close27.pinkAnim", "s1"), unset("cinkhit2"), item(Circle12)),
                  row(at("close27.pinkAnim", "s1"), unset("cinkhit3"), item(Circle13)),
                  row(at("close27.pinkAnim", "s1"), unset("cinkhit4"), item(Circle14)),
                  row(at("close27.pinkAnim", "s2"), {}, back())}},
        {"zoom28", steps({19, 20, 21, 22, 23, 24, 26, 27}) + Rows{row({}, {}, goToHotspot(33))}},
        {"zoom29", lock("close29.KAnim", "Clue_saw7", steps({29}), 9, "pkey_taken1", 21)},
        {"zoom30", Rows{row(at("close30.KAnim", "s1"), {}, clue(10))} +
                       take("mkey_taken1", 22, at("close30.KAnim", "s2"))},
        {"zoom31", Rows{row({}, unset("Clue_saw8"), spot(23))} + stepRange(19, 27) +
                       Rows{row({}, {}, goToHotspot(32))}},
        {"zoom32", lock("close32.KAnim", "Clue_saw8", steps({31}), 11, "gkey_taken1", 24)},
        {"zoom33", steps({10, 21, 11, 19, 2, 1, 12, 13, 14, 15, 16, 17, 18, 20, 22, 23, 24, 26, 27}) +
                       Rows{row({}, {}, goToHotspot(30))}},
        {"zoom34", lock("close34.KAnim", "Clue_saw9", steps({33}), 12, "ckey_taken1", 25)},
        {"zoom35",
         Rows{row({}, {}, heldItem({DoorKey20, DoorKey21, DoorKey22, DoorKey23}))} + stepRange(28, 34) +
             Rows{row({}, unset("kinkhit1"), item(DoorKey20)), row({}, unset("kinkhit2"), item(DoorKey21)),
                  row({}, unset("kinkhit3"), item(DoorKey22)), row({}, unset("kinkhit4"), item(DoorKey23))}},
        {"iner1", {row({}, unset("flower_Saw"), spot(26)), row({}, {}, goTo("main1", 9).showingSlot())}},
    };
}

// Where the hand of an item hint goes, by view.
std::vector<ItemPath> paths() {
    // Order matters for zoom21: the row for Handle9 with minkhit1 off must precede the open row,
    // which would otherwise take that case to page 18 instead of 17.
    std::vector<ItemPath> p = {
        {"zoom1", {}, {}, {}, 9},
        {"zoom2", {}, {}, {}, 10},
        {"zoom5", at("close5.SAnim", "s1"), {}, {}, 11},
        {"zoom6", {}, {}, {}, 12},
        {"zoom11", {}, {}, {}, 13},
        {"zoom13", {}, {}, {}, 14},
        {"zoom15", {}, {}, {}, 15},
        {"zoom19", {}, {}, {}, 16},
        {"zoom21", {}, unset("minkhit1"), {Handle9}, 17},
        {"zoom21", {}, {}, {}, 18},
        {"zoom25", {}, {}, {}, 19},
    };
    // Items pair with flags by position, Circle11 with cinkhit1 up to Circle14 with cinkhit4, and
    // the zoom27 and zoom35 rows in views() use the same pairs. Reordering an array would send the
    // hand to another item's place.
    const int circles[] = {Circle11, Circle12, Circle13, Circle14};
    const int keys[] = {DoorKey20, DoorKey21, DoorKey22, DoorKey23};
    // For j = 0 this adds cinkhit1 with page 20 and kinkhit1 with page 24; for j = 3 pages 23 and
    // 27. The two runs of four meet without overlapping, so a fifth circle would collide with the
    // first key.
    for (int j = 0; j < 4; ++j) {
        const std::string n = std::to_string(j + 1);
        p.push_back({"zoom27", {}, unset("cinkhit" + n), {circles[j]}, 20 + j});
        p.push_back({"zoom35", {}, unset("kinkhit" + n), {keys[j]}, 24 + j});
    }
    return p;
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // An alias into t, so the assignments below change the table that is returned.
    HintSettings& s = t.settings;
    s.keyDerivation = true;
    s.hintcloseSound = "CloseBtn";
    s.goToTarget = GoToTarget::BackFrame;
    s.panels = PanelForm::Free;
    s.buttonSound = HintButtonSound::After;
    // The index is the hotspot id and the value the number of the close-up it opens, with entry 0
    // unused. Id 2 gives 8, and zoom8 is where stick_taken1 is collected. Ids 11 and 16 both open
    // 16, whose rows deal with sword_taken2 before dia_taken2.
    t.main1Arr = {"",   "9",  "8",  "10", "1",  "2",  "4",  "5",  "6",  "7",  "23", "16",
                  "14", "18", "12", "11", "16", "17", "19", "15", "13", "20", "33", "21",
                  "25", "24", "22", "31", "28", "27", "34", "30", "32", "29", "35"};
    t.views = views();
    t.paths = paths();
    // zoom3 has no rows in views() and no id in main1Arr, so this panel is its entry in the table,
    // tied to i2_Hit being off.
    t.panels = {{13, "zoom3", unset("i2_Hit")}};
    t.skips = {{.view = "zoom12",
                .skipNumber = 1,
                .puzzle = 1,
                .skipButton = "close12.skip",
                .videoButton = "",
                .solvedFlag = "rotation_puz",
                .testFlag = "roll29",
                .clip = "close12.mc",
                // Input stays off until the board's opening ends.
                .solve = [](GameFace& g) {
                    // Sets only roll29, the flag named as testFlag. The solved flag rotation_puz
                    // is not touched here, so a skip alone does not mark the board as solved at
                    // this point.
                    g.state().set("roll29", true);
                    g.enablefalse();
                }}};
    return t;
}

} // namespace level3
