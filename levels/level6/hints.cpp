// Level 6's hint table: the room scans with their go-to rows, the walkthrough steps the close-ups and
// the paper view point at, the close-up rules by clip label, item hint paths and the two board skips.
#include "engine/api/game_face.h"
#include "engine/api/hint_table.h"
#include "levels/bundle_a/bundle_a.h"
#include "levels/level6/level6.h"

namespace level6 {

using namespace engine;

namespace {

using Rows = HintRows;

// Both walkthrough() and views() test this. Step 23 is its opposite, anyUnset over the same three
// flags, so the two lists must stay equal: a flag added only here could leave a state that neither
// step 23 nor step 24 takes.
const Condition kAllLit = allSet({"torch_clk1", "torch_clk2", "torch_clk3"});

// The walkthrough order: the current step is the first whose test holds.
std::vector<WalkStep> walkthrough() {
    // Steps 5 to 7 share this test and split on what follows: Clue_saw1 unset gives step 5,
    // Clue_saw1 set with num1_Corrected unset gives step 6, and both set with torch_taken1 unset
    // gives step 7.
    const Condition frameDone = allSet({"i1_Hit", "flower_Saw1", "frame_taken1"});
    // The hit numbers do not follow the rose numbers: steps 12 to 15 pair rose_taken1 with
    // minkhit4, rose_taken2 with minkhit1, rose_taken3 with minkhit3 and rose_taken4 with
    // minkhit2. Here all four must be set together with minksolved1.
    const Condition rosesIn = allSet({"minksolved1", "minkhit1", "minkhit2", "minkhit3", "minkhit4"});
    // The three clues can be seen in any order, since steps 31 to 33 each test just one of them.
    // Only the lock steps 34 and 35 need the whole set.
    const Condition clues = allSet({"Clue_saw6", "Clue_saw7", "Clue_saw8"});
    // This is the state in which step 38 is over, because paper_taken2 is part of it. Steps 39 and
    // 40 build on it and differ only by Clue_saw51.
    const Condition buttonsIn = allSet({"binksolved1", "Frame_Clicked", "paper_taken2"});
    return {
        {unset("handle_taken1"), goTo("main2", 20)},
        {isSet("handle_taken1") && unset("i1_Hit"), goTo("main2", 9)},
        {allSet({"handle_taken1", "i1_Hit"}) && unset("flower_Saw1"), goTo("main2", 8)},
        {allSet({"i1_Hit", "flower_Saw1"}) && unset("frame_taken1"), goTo("main2", 9)},
        {frameDone && unset("Clue_saw1"), item(PhotoFrame)},
        {frameDone && isSet("Clue_saw1") && unset("num1_Corrected"), goTo("main1", 19)},
        {frameDone && allSet({"Clue_saw1", "num1_Corrected"}) && unset("torch_taken1"), goTo("main1", 19)},
        {isSet("torch_taken1") && unset("rose_taken1"), goTo("main2", 7)},
        {isSet("torch_taken1") && unset("rose_taken2"), goTo("main2", 22)},
        {isSet("torch_taken1") && unset("rose_taken3"), goTo("main1", 2)},
        {isSet("torch_taken1") && unset("rose_taken4"), goTo("main1", 1)},
        {allSet({"torch_taken1", "rose_taken1"}) && unset("minkhit4") && unset("minksolved1"),
         goTo("main3", 15)},
        {isSet("rose_taken2") && unset("minksolved1") && unset("minkhit1"), goTo("main3", 15)},
        {isSet("rose_taken3") && unset("minksolved1") && unset("minkhit3"), goTo("main3", 15)},
        {isSet("rose_taken4") && unset("minksolved1") && unset("minkhit2"), goTo("main3", 15)},
        {rosesIn && unset("Clue_saw2"), goTo("main3", 15)},
        {rosesIn && isSet("Clue_saw2") && unset("num2_Corrected"), goTo("main1", 5)},
        {isSet("num2_Corrected") && unset("torch_taken2"), goTo("main1", 5)},
        {isSet("torch_taken2") && unset("swap_done"), goTo("main3", 17)},
        {isSet("swap_done") && unset("Clue_saw10"), goTo("main2", 11)},
        {allSet({"swap_done", "Clue_saw10"}) && unset("num10_Corrected"), goTo("main3", 17)},
        {allSet({"Clue_saw10", "num10_Corrected"}) && unset("torch_taken3"), goTo("main3", 17)},
        {anyUnset({"torch_clk1", "torch_clk2", "torch_clk3"}), goTo("main2", 13)},
        {kAllLit && unset("num3_Corrected"), goTo("main1", 6)},
        {isSet("num3_Corrected") && unset("paper_taken1"), goTo("main1", 6)},
        {isSet("paper_taken1") && unset("Clue_saw4"), goTo("main3", 16)},
        {unset("num4_Corrected") && isSet("Clue_saw4"), goTo("main2", 12)},
        {isSet("num4_Corrected") && unset("wheel_taken1"), goTo("main2", 12)},
        {isSet("wheel_taken1") && unset("Puzzle_true"), goTo("main1", 4)},
        {isSet("Puzzle_true") && unset("wheel_taken2"), goTo("main1", 4)},
        {isSet("wheel_taken2") && unset("Clue_saw6"), goTo("main2", 22)},
        {isSet("wheel_taken2") && unset("Clue_saw7"), goTo("main1", 3)},
        {isSet("wheel_taken2") && unset("Clue_saw8"), goTo("main3", 14)},
        {clues && unset("num6_Corrected"), goTo("main2", 10)},
        {clues && isSet("num6_Corrected") && unset("wheel_taken3"), goTo("main2", 10)},
        {isSet("wheel_taken3") && unset("binksolved1"), goTo("main3", 21)},
        {isSet("binksolved1") && unset("Frame_Clicked"), goTo("main3", 21)},
        {allSet({"binksolved1", "Frame_Clicked"}) && unset("paper_taken2"), goTo("main3", 23)},
        {buttonsIn && unset("Clue_saw51"), item(Paper7)},
        {buttonsIn && isSet("Clue_saw51") && unset("num5_Corrected"), clue(11)},
    };
}

// The walkthrough, built once.
const std::vector<WalkStep>& order() {
    // Callers pick steps by position, counted from 1 to 40, so the order is a contract: a step
    // inserted or removed in walkthrough() shifts every later number used in steps() and step(),
    // and the hint keys counted along with them.
    static const std::vector<WalkStep> steps = walkthrough();
    return steps;
}

// Rows for walkthrough steps first..last, keys from `key` on, one up (or down) per step.
Rows steps(int first, int last, int key, int by = 1, const Stop& at = {}) {
    // Step numbers start at 1 and the vector at 0, hence the minus one; a first of 0 would wrap to
    // a huge index. Both ends are included: steps(1, 4, 8) gives keys 8 to 11, and steps(27, 35,
    // 553, -1) runs from 553 down to 545.
    return walkRows(order(), static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - 1),
                    {.at = at, .key = key, .by = by});
}
// One walkthrough step's test with a hint of its own.
HintRow step(int n, Hint hint) {
    // Only the test is taken from the walkthrough, so a close-up can answer the same state with
    // something nearer, as lock1 turns the go-to of step 6 into a clue. The index is not
    // range-checked, so n must lie within 1 to 40.
    return row({}, order()[static_cast<std::size_t>(n - 1)].when, std::move(hint));
}

// Pairs a clip path with one of its labels, so that a view can keep separate rows for each state
// of the same clip. Rows built with an empty Stop name no clip.
Stop at(const char* clip, const char* label) {
    return {clip, label};
}

// A view whose item waits to be taken: its spot, then the back arrow.
Rows take(const char* flag, int spotPage, const Stop& stop = {}) {
    // The second row has no test, so it must come after the first, or the spot would never be
    // reached. Both rows carry the same stop, which lets a caller append them after the rows of
    // another label of the clip.
    return {row(stop, unset(flag), spot(spotPage)), row(stop, {}, back())};
}

// The first visible slot, in slot order, that holds one of the Roses holds this one.
Condition firstRoseIs(int rose) {
    // The rose is captured by value because the condition outlives this call. With Rose13 in the
    // first visible slot and Rose11 in the next, only firstRoseIs(Rose13) holds, so at most one of
    // the four rose rows of zoom9 can match.
    return Condition([rose](const HintQuery& q) {
        for (int held : q.heldVisible()) {
            // The range test needs Rose11 to Rose14 to stay consecutive in the item enum; another
            // item numbered between them would count as a rose and end the search.
            if (held >= Rose11 && held <= Rose14) {
                // Returns at the first rose whether or not it is the wanted one. Searching on
                // would make the test true for every rose held and lose the slot order.
                return held == rose;
            }
        }
        // With no rose in a visible slot all four tests fail, and zoom9 goes on to its go-to rows.
        return false;
    });
}

// Every row of the paper view shows the examined slot again first.
Rows showingSlot(Rows rows) {
    // Iterates by reference so that the change lands in the rows that are returned.
    for (HintRow& r : rows) {
        // A hint that already has a pre-action keeps it, so this wrapper can go around a finished
        // list without undoing a choice made for a single row.
        if (r.hint.pre == PreAction::None) {
            r.hint = r.hint.showingSlot();
        }
    }
    return rows;
}

// A room view: its rows, then the back arrow.
Rows room(Rows rows) {
    // The back row has no test and would answer in any state, so it is added after all the others.
    rows.push_back(row({}, {}, back()));
    return rows;
}

// Most views are built from three parts: walkthrough steps for what is still to be done elsewhere,
// rows of their own for what can be done on the spot, and a back arrow at the end. Row order
// matters, since later rows often leave out tests that earlier ones have settled.
std::vector<ViewHints> views() {
    // The three labels of the zoom2 panel, each with two rows: one for the flag still missing at
    // that label and an untested one for when it is set.
    const Stop panelS1 = at("close2.HAnim", "s1"), panelA = at("close2.HAnim", "a"),
               panelEnds = at("close2.HAnim", "ends");
    // Used for both zoom3 and zoom4. Steps 1 to 4 take keys 8 to 11, then steps 5 and 6 take 12
    // and 13 with hints of their own. The spot row needs only num1_Corrected, not the full test of
    // step 7.
    const Rows lock1 =
        steps(1, 4, 8) + Rows{step(5, item(PhotoFrame, 12)), step(6, clue(8, 13)),
                              row({}, isSet("num1_Corrected") && unset("torch_taken1"), spot(9)),
                              row({}, isSet("torch_taken1"), back())};
    // The same clip before and after the lock opens: "s1" carries the rows that lead to the
    // solution, "s2" the spot and the back arrow.
    const Stop b10s1 = at("close10.B", "s1"), b10s2 = at("close10.B", "s2");
    // These rows resemble steps 8 to 12 but leave out torch_taken1, so a player who comes here
    // early is still sent after the roses. The list is not const because the next statement
    // extends it.
    Rows zoom10 = {
        row(b10s1, unset("rose_taken1"), goTo("main2", 7, 22)),
        row(b10s1, unset("rose_taken2"), goTo("main2", 22, 23)),
        row(b10s1, unset("rose_taken3"), goTo("main1", 2, 24)),
        row(b10s1, unset("rose_taken4"), goTo("main1", 1, 25)),
        row(b10s1, isSet("rose_taken1") && unset("minkhit4") && unset("minksolved1"), goTo("main3", 15, 26))};
    // Steps 13 to 16 take keys 27 to 30, which join the 22 to 26 above and the clue's 31. They can
    // be reused unchanged because none of them tests torch_taken1. The clue row waits for
    // Clue_saw2; until then step 16 sends the player to main3.
    zoom10 =
        zoom10 + steps(13, 16, 27, 1, b10s1) +
        Rows{row(b10s1, allSet({"minksolved1", "minkhit1", "minkhit2", "minkhit3", "minkhit4", "Clue_saw2"}),
                 clue(2, 31))} +
        take("torch_taken2", 10, b10s2);
    const Stop b16s1 = at("close16.B", "s1"), b16s2 = at("close16.B", "s2");
    const Stop b18s1 = at("close18.B", "s1"), b18s2 = at("close18.B", "s2");
    const Stop dS1 = at("close17.D", "s1"), dS2 = at("close17.D", "s2");
    // Not in walkthrough order: the first two rows take every state with num4_Corrected unset,
    // then come steps 28 to 35, and only then steps 1 to 23. Keys count down from 554; step 16 has
    // 825 in place of 528, so the next run starts at 527. One kAllLit row stands for steps 24 and
    // 25, and the last row has no test.
    const Rows paper = Rows{row({}, unset("num4_Corrected") && unset("Clue_saw4"), goTo("main3", 16, 554))} +
                       steps(27, 35, 553, -1) + Rows{row({}, unset("paper_taken2"), goTo("main3", 23, 544))} +
                       steps(1, 4, 543, -1) + Rows{step(5, item(PhotoFrame, 539).goingToBackFrame())} +
                       steps(6, 11, 538, -1) + steps(12, 15, 532, -1) +
                       Rows{step(16, goTo("main3", 15, 825))} + steps(17, 22, 527, -1) +
                       Rows{step(23, goTo("main2", 13, 521)),
                            row({}, kAllLit && unset("paper_taken1"), goTo("main1", 6, 520)),
                            row({}, {}, goTo("main3", 18, 2))};
    // Where a close-up can do a step itself, that step is left out of the run: zoom13 stops at
    // step 22 (keys 42 to 63) and gives a spot for each unlit torch instead of step 23. Keys set
    // apart, such as 180 in zoom22, stand between two runs, here 106 to 127 and 129 to 142.
    return {
        {"main1", room({row({}, {}, range(1, 4)), row({}, unset("torch_taken1"), goTo("main1", 19, 147)),
                        row({}, {}, range(5, 6))})},
        {"main2", room({row({}, {}, range(7, 7)), row({}, unset("rose_taken2"), goTo("main2", 22, 149)),
                        row({}, unset("handle_taken1"), goTo("main2", 20, 148)), row({}, {}, range(8, 13))})},
        {"main3", room({row({}, {}, range(14, 17)), row({}, unset("Frame_Clicked"), goTo("main3", 21, 150)),
                        row({}, unset("paper_taken2"), goTo("main3", 23, 150)), row({}, {}, range(18, 18))})},
        {"zoom30", take("handle_taken1", 2)},
        {"zoom1", {row({}, unset("Frame_Clicked1"), goTo("main2", 9, 1)), row({}, {}, back())}},
        {"zoom5", take("rose_taken1", 4)},
        {"zoom23",
         {row({}, unset("rose_taken2"), spot(5)), row({}, unset("Clue_saw7"), goTo("main1", 3, 2)),
          row({}, unset("Clue_saw8"), goTo("main3", 14, 2)),
          row({}, unset("num6_Corrected"), goTo("main2", 10, 2)), row({}, {}, back())}},
        {"zoom7", take("rose_taken3", 6)},
        {"zoom8", take("rose_taken4", 7)},
        {"zoom11", {row({}, unset("num10_Corrected"), goTo("main3", 17, 2)), row({}, {}, back())}},
        {"zoom15", {row({}, unset("num4_Corrected"), goTo("main2", 12, 3)), row({}, {}, back())}},
        // Once lock 6 is open these two give the back arrow.
        {"zoom24",
         {row({}, unset("Clue_saw6"), goTo("main2", 22, 2)),
          row({}, unset("Clue_saw8"), goTo("main3", 14, 2)),
          row({}, unset("num6_Corrected"), goTo("main2", 10, 2)), row({}, {}, back())}},
        {"zoom25",
         {row({}, unset("Clue_saw7"), goTo("main1", 3, 2)), row({}, unset("Clue_saw6"), goTo("main2", 22, 2)),
          row({}, unset("num6_Corrected"), goTo("main2", 10, 2)), row({}, {}, back())}},
        {"iner1", {row({}, {}, goTo("main1", 19, 555).showingSlot())}},
        {"iner2", showingSlot(paper)},
        // The close-up rules.
        {"zoom2",
         {row(panelS1, unset("handle_taken1"), goTo("main2", 20, 4)), row(panelS1, {}, item(Handle, 5)),
          row(panelA, unset("flower_Saw1"), goTo("main2", 8, 6)), row(panelA, {}, clue(1, 7)),
          row(panelEnds, unset("frame_taken1"), spot(8)), row(panelEnds, {}, back())}},
        {"zoom3", lock1},
        {"zoom4", lock1},
        {"zoom9",
         {row({}, firstRoseIs(Rose11), item(Rose11, 644)), row({}, firstRoseIs(Rose12), item(Rose12, 655)),
          row({}, firstRoseIs(Rose13), item(Rose13, 666)), row({}, firstRoseIs(Rose14), item(Rose14, 667)),
          row({}, unset("rose_taken1"), goTo("main2", 7, 14)),
          row({}, unset("rose_taken2"), goTo("main2", 22, 15)),
          row({}, unset("rose_taken3"), goTo("main1", 2, 17)),
          row({}, unset("rose_taken4"), goTo("main1", 1, 19)),
          row({}, unset("num2_Corrected") && isSet("minksolved1"), goTo("main1", 5, 21)),
          row({}, allSet({"num2_Corrected", "minksolved1"}), back())}},
        {"zoom10", zoom10},
        {"zoom12",
         {row({}, unset("swap_done"), clue(3, 32)),
          row({}, isSet("swap_done") && unset("Clue_saw10"), goTo("main2", 11, 33)),
          row({}, allSet({"swap_done", "Clue_saw10"}) && unset("num10_Corrected"), clue(5, 34)),
          row({}, allSet({"Clue_saw10", "num10_Corrected"}) && unset("torch_taken3"), spot(11)),
          row({}, isSet("torch_taken3"), back())}},
        {"zoom13", Rows{row({}, {}, heldItem({Torch}, 64))} + steps(1, 22, 42) +
                       Rows{row({}, unset("torch_clk1"), spot(15)), row({}, unset("torch_clk2"), spot(23)),
                            row({}, unset("torch_clk3"), spot(24)),
                            row({}, kAllLit && unset("num3_Corrected"), goTo("main1", 6, 67)),
                            row({}, kAllLit && allSet({"Clue_saw5", "num3_Corrected"}), back())}},
        {"zoom14",
         steps(1, 22, 68) +
             Rows{step(23, goTo("main2", 13, 160)), row({}, kAllLit && unset("num3_Corrected"), clue(9, 91)),
                  row({}, kAllLit && isSet("num3_Corrected") && unset("paper_taken1"), spot(16)),
                  row({}, kAllLit && allSet({"num3_Corrected", "paper_taken1"}), back())}},
        {"zoom16", Rows{row(b16s1, unset("num4_Corrected") && unset("Clue_saw4"), goTo("main3", 16, 35)),
                        row(b16s1, unset("num4_Corrected") && isSet("Clue_saw4"), clue(4, 36))} +
                       take("wheel_taken1", 12, b16s2)},
        {"zoom17", Rows{row(dS1, unset("Puzzle_true"), clue(6, 3))} + take("wheel_taken2", 13, dS2)},
        {"zoom18", Rows{row(b18s1, unset("Clue_saw6"), goTo("main2", 22, 38)),
                        row(b18s1, unset("Clue_saw7"), goTo("main1", 3, 39)),
                        row(b18s1, unset("Clue_saw8"), goTo("main3", 14, 40)),
                        row(b18s1, allSet({"Clue_saw6", "Clue_saw7", "Clue_saw8"}) && unset("num6_Corrected"),
                            clue(7, 41))} +
                       take("wheel_taken3", 14, b18s2)},
        {"zoom19", Rows{row({}, {}, heldItem({Button}, 640)),
                        row({}, unset("num4_Corrected") && unset("Clue_saw4"), goTo("main3", 16, 92))} +
                       steps(27, 35, 93)},
        {"zoom20",
         {row({}, allSet({"binksolved1", "Frame_Clicked"}) && unset("paper_taken2"), spot(17)),
          row({}, allSet({"binksolved1", "Frame_Clicked", "paper_taken2"}), back())}},
        {"zoom22",
         steps(1, 22, 106) + Rows{step(23, goTo("main2", 13, 180))} + steps(24, 37, 129) +
             Rows{step(38, goTo("main3", 23, 144)), step(39, item(Paper7, 300)), step(40, clue(11, 146))}},
    };
}

// Where the hand of an item hint goes, by view.
std::vector<ItemPath> paths() {
    // These entries go with the item hints in views(): the Handle at the "s1" label of zoom2, the
    // Roses in zoom9, the Torch in zoom13 and the Button in zoom19. Each Rose has its own last
    // number, while the three torches share 11 and the three buttons share 12.
    return {
        {"zoom2", at("close2.HAnim", "s1"), {}, {}, 9},
        {"zoom9", {}, {}, {Rose11}, 10},
        {"zoom9", {}, {}, {Rose12}, 13},
        {"zoom9", {}, {}, {Rose13}, 14},
        {"zoom9", {}, {}, {Rose14}, 15},
        {"zoom13", {}, {}, {Torch, Torch4, Torch5}, 11},
        {"zoom19", {}, {}, {Button, Button9, Button10}, 12},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // The shared settings must be copied in first, because this assignment replaces the whole
    // struct and would wipe out any change made before it.
    t.settings = bundle_a::hintSettings();
    // A reference, so the lines below write straight into the table; a copy would be lost on
    // return.
    HintSettings& h = t.settings;
    h.cluePages = CluePageChoice::Field;
    h.clueClose = ClueClose::BtnClose;
    h.hintcloseSound = "ClickSnd1";
    h.clueHidesMessage = true;
    h.itemGlowSound = true;
    h.buttonSound = HintButtonSound::Both;
    // The pairs repeat the go-to hints with the arguments swapped: {19, "main1"} belongs to
    // goTo("main1", 19) and {22, "main2"} to goTo("main2", 22).
    h.goToBackFrames = {{19, "main1"}, {20, "main2"}, {22, "main2"},
                        {18, "main3"}, {21, "main3"}, {23, "main3"}};
    // The size is one more than the highest number because index 0 takes an entry as well.
    h.suppressionEntries = 43; // HID 1 .. 42; the scene of "main2" marks 22, which no scan reaches
    h.walkthroughUrl = "https://videos.example.invalid/escape/level6/walkthrough.mp4";
    // The index matches the page number of the go-to hints and the value is the close-up's number;
    // the empty first entry makes pages start at 1. Page 7 gives "5", and zoom5 is where
    // rose_taken1 is set; page 20 gives "30", the view of handle_taken1. The list ends at page 21.
    t.main1Arr = {"",   "8",  "7",  "24", "17", "10", "14", "5",  "1", "2",  "18",
                  "11", "16", "13", "25", "9",  "15", "12", "22", "3", "30", "19"};
    t.views = views();
    t.paths = paths();
    // A paid board skip makes the next skip of either board free while the level stays loaded.
    t.skips = {{.view = "zoom12",
                .skipNumber = 1,
                .puzzle = 2,
                .skipButton = "close12.skip1",
                .videoButton = "close12.video",
                .badges = {"close12.skipcoin1"},
                .solvedFlag = "swap_done",
                .testFlag = "skipee",
                .clip = "close12.A",
                .solve = [](GameFace& g) { g.state().set("skipee", true); },
                .video = 1,
                .videoUrl = "https://videos.example.invalid/escape/level6/tiles.mp4"},
               {.view = "zoom17",
                .skipNumber = 2,
                .puzzle = 1,
                .skipButton = "close17.skip",
                .videoButton = "close17.video1",
                .badges = {"close17.skipcoin2"},
                .solvedFlag = "Puzzle_true",
                .testFlag = "skipee",
                .clip = "close17.D",
                .video = 2,
                .videoUrl = "https://videos.example.invalid/escape/level6/tokens.mp4"}};
    // The solved flags of the two skips are ones the walkthrough tests: swap_done ends step 19 and
    // Puzzle_true ends step 29, so the hints move on as soon as either flag is set.
    return t;
}

} // namespace level6
