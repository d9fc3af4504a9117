// Level 8's hints: the room hint ranges, the step hint rules of the close-ups and inner views (the
// walkthrough order of 56 steps, each view pointing at the first step not yet done), the item hint
// paths, the clue pages by lock and the thirteen paid puzzle-hint panels.
#include "engine/api/hint_table.h"
#include "levels/bundle_a/bundle_a.h"
#include "levels/level8/level8.h"

#include <map>

namespace level8 {

using namespace engine;

namespace {

// A walkthrough step: due once every flag of `set` is set, done once every flag of `open` is (all six
// for the eggs); `hint` is what a view whose own content comes later gives for it.
WalkStep after(const std::vector<std::string>& set, const std::vector<std::string>& open, Hint hint) {
    // Only the flags named here are tested, not the whole chain before them, so steps done out of
    // turn can leave several due at once. With more than one flag in `open` the step stays due
    // until the last is set: five eggs taken and egg_taken6 still unset keeps the egg step due.
    return {allSet(set) && anyUnset(open), std::move(hint)};
}

// Spot numbers run on through the three rooms: 1 to 8 belong to main1. No key is given here,
// because each view puts its own on the hint later through step().
Hint to1(int hid) {
    return goTo("main1", hid);
}
// Spots 9 to 18 belong to main2, the same range views() gives that room.
Hint to2(int hid) {
    return goTo("main2", hid);
}
// Spots from 19 up belong to main3.
Hint to3(int hid) {
    return goTo("main3", hid);
}

// A step's number is its position in this list; the blank entry at 0 makes the real steps start at
// 1. Inserting or removing a step renumbers all that follow, so the runs, the step() calls and the
// keys worked out from step numbers in views() must change with it.
const std::vector<WalkStep>& walkthrough() {
    // Built on the first call and kept for the life of the program, so the reference stays valid
    // and the many lookups by due() and step() don't rebuild the list.
    static const std::vector<WalkStep> steps = {
        after({}, {}, {}),
        after({}, {"key_taken1"}, to1(2)),
        after({"key_taken1"}, {"key_hit1"}, to3(21)),
        after({"key_hit1"}, {"pasport_taken1"}, to3(21)),
        after({"pasport_taken1"}, {"Clue11_saw"}, item(Passport)),
        after({"Clue11_saw"}, {"button_taken1"}, to2(9)),
        after({"button_taken1"}, {"button_hit1"}, to3(20)),
        after({"button_hit1"}, {"Clue1_saw"}, to3(20)),
        after({"Clue1_saw"}, {"puzzlesolved1"}, to1(6)),
        after({"puzzlesolved1"}, {"clue_taken1"}, to1(6)),
        after({"clue_taken1"}, {"Clue2_saw"}, to1(5)),
        after({"Clue2_saw"}, {"Clue12_saw"}, item(CluePaper4)),
        after({"Clue2_saw", "Clue12_saw"}, {"puzzlesolved2"}, to2(12)),
        after({"puzzlesolved2"}, {"key_taken2"}, to2(12)),
        after({"key_taken2"}, {"key_hit2"}, to3(23)),
        after({"key_hit2"}, {"Clue3_saw"}, to3(23)),
        after({"Clue3_saw"}, {"puzzlesolved3"}, to2(14)),
        after({"puzzlesolved3"}, {"battery_taken1"}, to2(14)),
        after({"battery_taken1"}, {"open4"}, to1(3)),
        after({"open4"}, {"battery_taken2"}, to1(3)),
        after({"battery_taken2"}, {"battery_hit1"}, to3(22)),
        after({"battery_taken2"}, {"battery_hit2"}, to3(22)),
        after({"battery_hit1", "battery_hit2"}, {"Clue4_saw"}, to3(22)),
        after({"Clue4_saw"}, {"puzzlesolved4"}, to2(15)),
        after({"puzzlesolved4"}, {"clue_taken2"}, to2(15)),
        after({"clue_taken2"}, {"Clue5_saw"}, item(CluePaper8)),
        after({"Clue5_saw"}, {"puzzlesolved5"}, to2(13)),
        after({"puzzlesolved5"}, {"key_taken3"}, to2(13)),
        after({"key_taken3"}, {"key_hit3"}, to3(24)),
        after({"key_hit3"},
              {"egg_taken1", "egg_taken2", "egg_taken3", "egg_taken4", "egg_taken5", "egg_taken6"}, to3(24)),
        after({"egg_taken1", "egg_taken2", "egg_taken3", "egg_taken4", "egg_taken5", "egg_taken6"},
              {"Clue6_saw"}, item(Egg10)),
        after({"Clue6_saw"}, {"puzzlesolved6"}, to1(8)),
        after({"puzzlesolved6"}, {"key_taken4"}, to1(8)),
        after({"key_taken4"}, {"key_hit4"}, to2(16)),
        after({"key_hit4"}, {"clue_taken3"}, to2(16)),
        after({"clue_taken3"}, {"Clue7_saw"}, item(CluePaper17)),
        after({"Clue7_saw"}, {"puzzlesolved7"}, to3(25)),
        after({"puzzlesolved7"}, {"coin_taken1"}, to3(25)),
        after({"coin_taken1"}, {"Clue8_saw"}, to1(4)),
        after({"Clue8_saw"}, {"puzzlesolved8"}, to2(10)),
        after({"puzzlesolved8"}, {"coin_taken2"}, to2(10)),
        after({"coin_taken2"}, {"remote_taken1"}, to1(1)),
        after({"remote_taken1"}, {"remote_hit1"}, to3(19)),
        after({"remote_hit1"}, {"Clue9_saw"}, to3(19)),
        after({"Clue9_saw"}, {"puzzlesolved9"}, to2(11)),
        after({"puzzlesolved9"}, {"coin_taken3"}, to2(11)),
        after({"coin_taken3"}, {"coin_hit1"}, to1(7)),
        after({"coin_taken3"}, {"coin_hit2"}, to1(7)),
        after({"coin_taken3"}, {"coin_hit3"}, to1(7)),
        after({"coin_hit1", "coin_hit2", "coin_hit3", "coin_hit"}, {"key_taken5"}, to1(7)),
        after({"key_taken5"}, {"key_hit5"}, to3(26)),
        after({"key_hit5"}, {"dairy_taken1"}, to3(26)),
        after({"dairy_taken1"}, {"Clue10_saw"}, item(PhoneBook)),
        after({"Clue10_saw"}, {"Clue13_saw"}, to2(17)),
        after({"Clue13_saw"}, {"puzzlesolved10"}, to2(18)),
        after({"puzzlesolved10"}, {"key_taken6"}, to2(18)),
        after({"key_taken6"}, {"key_hit6"}, item(Key24)),
    };
    return steps;
}

// Step s is due: the flags before it set, its own not yet.
Condition due(int s) {
    // The index is not checked, so s must be a position in the list, 0 to 56. For example, due(12)
    // holds when Clue2_saw and Clue12_saw are set and puzzlesolved2 is not.
    return walkthrough()[static_cast<std::size_t>(s)].when;
}

// Step s with its walkthrough hint under the key.
HintRow step(int s, int key) {
    // The shared list holds hints without keys, so the same step can carry a different key in each
    // view: step 1 goes out under 1 in "zoom2", 3 in "zoom3" and 7 in "zoom4".
    return {{}, due(s), walkthrough()[static_cast<std::size_t>(s)].hint.underKey(key)};
}
// Step s answered by the view's own hint.
HintRow step(int s, Hint h) {
    // Only the step's condition is taken from the list; its hint there is ignored. Step 8 shows a
    // clue in "zoom5", where the lock is, but in "zoom7" it keeps the go-to to main1. A plain
    // number as second argument picks the overload above instead: step(9, 1) means key 1.
    return {{}, due(s), std::move(h)};
}
// Steps first .. last, each under its number plus the base, save the keys the map names.
void steps(std::vector<HintRow>& rows, int first, int last, int base, const std::map<int, int>& keys = {}) {
    // Both ends are included, and rows are appended after those already in the list, in step
    // order. For "zoom27", steps 1 to 56 with base 439 get keys 440 to 495.
    for (int s = first; s <= last; ++s) {
        const auto k = keys.find(s);
        // A key from the map replaces the sum and is not added to the base. In "zoom7", with base
        // 19, step 1 gets 21 instead of 20 and step 4 gets 3, while step 5 has no entry and gets
        // 24.
        rows.push_back(step(s, k != keys.end() ? k->second : s + base));
    }
}

// Builds a view's rows from runs of walkthrough steps followed by the view's own rows. A run is
// first step, last step and base, with a map of exceptions for that run alone. "zoom15" has two:
// steps 1 to 13 with base 161 give 162 to 174, then 14 to 30 with base 166 give 180 to 196, except
// step 28, which gets 511. Runs should be listed in step order, as nothing here sorts them.
std::vector<HintRow> view(std::initializer_list<std::pair<std::array<int, 3>, std::map<int, int>>> runs,
                          std::vector<HintRow> own) {
    std::vector<HintRow> rows;
    for (const auto& [run, keys] : runs) {
        steps(rows, run[0], run[1], run[2], keys);
    }
    // The own rows go last because some have very wide conditions: "zoom14" ends with a back row
    // that holds at every stage and has to stay behind the steps.
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

// The first seven steps as "zoom5" and "zoom6" number them.
const std::map<int, int> kZoom5Keys = {{1, 1}, {7, 1}};

// The usual pattern of a close-up is the steps before its own content, then its own spots, items
// or clue, then the way back. Where a lock gives an item, the back row asks for both the solved
// flag and the taken flag, so an open lock with its item still inside does not send the player
// away.
std::vector<ViewHints> views() {
    // Shared by "zoom4" and "zoom5". In "zoom4" it splits the time after the button is in: the
    // go-to to the lock under key 13 until the lock is solved, the way back afterwards.
    const Condition lock1Done = isSet("puzzlesolved1");
    return {
        {"main1", {always(range(1, 8)), always(back())}},
        {"main2", {always(range(9, 18)), always(back())}},
        {"main3", {always(range(19, 27)), always(back())}},
        {"zoom1", {row(unset("key_taken1"), spot(2)), always(back())}},
        {"zoom2", view({{{1, 1, 0}, {}}}, {row(isSet("key_taken1") && unset("key_hit1"), item(Key1, 2)),
                                           row(isSet("key_hit1") && unset("pasport_taken1"), spot(3)),
                                           row(isSet("key_hit1"), back())})},
        {"zoom3", view({{{1, 4, 2}, {}}}, {row(isSet("Clue11_saw") && unset("button_taken1"), spot(4)),
                                           row(isSet("Clue11_saw"), back())})},
        {"zoom4", view({{{1, 5, 6}, {}}}, {step(6, item(Button, 12)),
                                           row(isSet("button_hit1") && !lock1Done, goTo("main1", 6, 13)),
                                           row(lock1Done, back())})},
        {"zoom5", view({{{1, 7, 12}, kZoom5Keys}}, {step(8, clue(0, 19)), step(9, spot(5)),
                                                    row(lock1Done && isSet("clue_taken1"), back())})},
        // Step 8 here (the flower's clue seen, the lock not yet open) points at "zoom5" under a key of
        // its own.
        {"zoom6", view({{{1, 7, 12}, kZoom5Keys}},
                       {step(8, goTo("main1", 6, 512)), step(9, 1),
                        row(isSet("clue_taken1") && unset("Clue12_saw"), item(CluePaper4, 3)),
                        row(isSet("clue_taken1") && isSet("Clue12_saw"), goTo("main2", 12, 20))})},
        {"zoom7", view({{{1, 11, 19}, {{1, 21}, {2, 22}, {3, 23}, {4, 3}}}},
                       {step(12, clue(0, 31)), step(13, spot(6)),
                        row(isSet("puzzlesolved2") && isSet("key_taken2"), back())})},
        {"zoom8",
         view({{{1, 13, 31}, {}}}, {step(14, item(Key5, 44)),
                                    row(isSet("key_hit2") && unset("puzzlesolved3"), goTo("main2", 14, 45)),
                                    row(isSet("key_hit2"), back())})},
        {"zoom9",
         view({{{1, 15, 45}, {}}}, {step(16, clue(0, 61)), step(17, spot(7)),
                                    row(isSet("puzzlesolved3") && isSet("battery_taken1"), back())})},
        {"zoom10", {row(unset("open4"), clue(0, 62)), row(unset("battery_taken2"), spot(8)), always(back())}},
        {"zoom11",
         [] {
             // Built by hand because view() puts its runs first, while here the battery row leads.
             std::vector<HintRow> rows{always(heldItem({Battery}, 644))};
             // The run stops at 19, giving keys 63 to 81. Steps 20 and 21 are the two batteries
             // going into this view's own sockets, so their go-to hints, which lead here, are left
             // out.
             steps(rows, 1, 19, 62);
             // Tests the two sockets and not Clue4_saw, which the holder's clip sets only at its
             // last frame. The go-to therefore already holds while that clip is still to play.
             rows.push_back(row(isSet("battery_hit1") && isSet("battery_hit2") && unset("puzzlesolved4"),
                                goTo("main2", 15, 84)));
             // Also true while the row above holds, so it has to come after it; it is left alone
             // once puzzlesolved4 is set.
             rows.push_back(row(isSet("battery_hit1") && isSet("battery_hit2"), back()));
             return rows;
         }()},
        {"zoom12", view({{{1, 22, 84}, {}}}, {step(23, clue(0, 107)), step(24, spot(9)),
                                              row(isSet("puzzlesolved4") && isSet("clue_taken2"), back())})},
        {"zoom13", view({{{1, 25, 107}, {}}}, {step(26, clue(0, 133)), step(27, spot(10)),
                                               row(isSet("puzzlesolved5") && isSet("key_taken3"), back())})},
        {"zoom14", view({{{1, 27, 133}, {}}},
                        {step(28, item(Key9, 161)), row(isSet("key_hit3") && unset("egg_taken1"), spot(11)),
                         row(isSet("key_hit3") && unset("egg_taken2"), spot(12)),
                         row(isSet("key_hit3") && unset("egg_taken3"), spot(13)), always(back())})},
        {"zoom15", view({{{1, 13, 161}, {}}, {{14, 30, 166}, {{28, 511}}}},
                        {step(31, clue(0, 197)), step(32, spot(17)),
                         row(isSet("puzzlesolved6") && isSet("key_taken4"), back())})},
        {"zoom16", view({{{1, 32, 197}, {}}}, {step(33, item(Key16, 230)), step(34, spot(18)),
                                               row(isSet("key_hit4") && isSet("clue_taken3"), back())})},
        {"zoom17", view({{{1, 35, 230}, {}}}, {step(36, clue(0, 266)), step(37, spot(19)),
                                               row(isSet("puzzlesolved7") && isSet("coin_taken1"), back())})},
        {"zoom18", {row(unset("puzzlesolved8"), goTo("main2", 10, 267)), always(back())}},
        {"zoom19",
         {row(unset("Clue8_saw"), goTo("main1", 4, 268)), step(39, clue(0, 269)), step(40, spot(20)),
          row(isSet("puzzlesolved8") && isSet("coin_taken2"), back())}},
        {"zoom20", {row(unset("remote_taken1"), spot(21)), always(back())}},
        {"zoom21",
         {row(unset("remote_taken1"), goTo("main1", 1, 270)), step(42, item(Remote, 271)),
          row(isSet("remote_hit1") && unset("puzzlesolved9"), goTo("main2", 11, 272)),
          row(isSet("puzzlesolved9"), back())}},
        {"zoom22",
         {row(unset("remote_taken1"), goTo("main1", 1, 273)), step(42, 274), step(43, 275),
          step(44, clue(0, 276)), step(45, spot(22)),
          row(isSet("puzzlesolved9") && isSet("coin_taken3"), back())}},
        // The coin steps name the coin, item 19; with no coin held they are free and point back.
        {"zoom23",
         [] {
             std::vector<HintRow> rows{always(heldItem({Coin}, 644))};
             // Keys 277 to 321; the coin rows below carry on from there with 322 to 324.
             steps(rows, 1, 45, 276);
             // Steps 46 to 48 all become due with coin_taken3 and each ends with its own socket,
             // so the sockets may be filled in any order. With only coin_hit2 set, 46 and 48 are
             // still due.
             for (int s = 46; s <= 48; ++s) {
                 // While a coin is held this condition and that of the next row are both true, so
                 // the item row must be added first.
                 rows.push_back({{}, due(s) && holds(Coin), item(Coin, 276 + s)});
                 rows.push_back(step(s, back()));
             }
             // Waits for coin_hit as well as the three socket flags; the coin box in kit.cpp uses
             // coin_hit as its done flag.
             rows.push_back(step(49, spot(23)));
             rows.push_back(
                 row(allSet({"coin_hit1", "coin_hit2", "coin_hit3", "coin_hit", "key_taken5"}), back()));
             return rows;
         }()},
        {"zoom24", view({{{1, 20, 324}, {}}, {{21, 49, 334}, {}}},
                        {step(50, item(Key22, 384)), step(51, spot(24)),
                         row(isSet("key_hit5") && isSet("dairy_taken1"), back())})},
        {"zoom25", {always(goTo("main2", 18, 385))}},
        {"zoom26", view({{{1, 53, 385}, {}}}, {step(54, clue(0, 439)), step(55, spot(33)),
                                               row(isSet("puzzlesolved10") && isSet("key_taken6"), back())})},
        {"zoom27", view({{{1, 56, 439}, {}}}, {})},
        // The inner views: the examined item's slot shows again before a go-to.
        {"iner1", {row(unset("open5"), spot(25)), always(goTo("main2", 9, 3).showingSlot())}},
        {"iner2",
         {row(unset("Clue2_saw"), goTo("main1", 5, 29).showingSlot()),
          always(goTo("main2", 12, 159).showingSlot())}},
        {"iner3", {always(goTo("main2", 13, 29).showingSlot())}},
        {"iner4",
         {row(anyUnset({"egg_taken1", "egg_taken2", "egg_taken3"}), goTo("main3", 24, 29).showingSlot()),
          row(unset("open6"), spot(27)), row(unset("open7"), spot(28)), row(unset("open8"), spot(29)),
          row(allSet({"open6", "open7", "open8", "open9", "open10", "open11"}),
              goTo("main1", 8, 29).showingSlot())}},
        {"iner5", {always(goTo("main3", 25, 29).showingSlot())}},
        {"iner6", {row(unset("open12"), spot(26)), always(goTo("main2", 18, 3).showingSlot())}},
    };
}

// The hand of an item hint goes from the item to the drop target of the view.
std::vector<ItemPath> paths() {
    // The items match those the views accept elsewhere: eight have a drop rule in items.cpp, while
    // the battery and the coin go into socket sets in kit.cpp. Changing which item a view takes
    // means changing it here too.
    return {
        {"zoom2", {}, {}, {Key1}, 9},      {"zoom4", {}, {}, {Button}, 10}, {"zoom8", {}, {}, {Key5}, 11},
        {"zoom11", {}, {}, {Battery}, 12}, {"zoom14", {}, {}, {Key9}, 13},  {"zoom16", {}, {}, {Key16}, 14},
        {"zoom21", {}, {}, {Remote}, 15},  {"zoom23", {}, {}, {Coin}, 16},  {"zoom24", {}, {}, {Key22}, 17},
        {"zoom27", {}, {}, {Key24}, 18},
    };
}

// The clue page of each lock's view while the lock is shut.
std::vector<CluePage> cluePages() {
    // Pairs of view number and clue page, in lock order. The order matters because the lock's
    // number is counted from the position and not written down. Pages do not follow lock numbers
    // throughout: the fourth lock, in "zoom12", has page 5.
    const std::vector<std::pair<int, int>> locks = {{5, 1},  {7, 2},  {9, 3},  {12, 5},  {13, 6},
                                                    {15, 7}, {17, 8}, {19, 9}, {22, 10}, {26, 11}};
    std::vector<CluePage> pages;
    int lock = 1;
    for (const auto& [zoom, page] : locks) {
        // The counter must advance exactly once per pair. The fourth pass gives "zoom12",
        // puzzlesolved4 and page 5. Only the solved flag is tested, so the page applies even
        // before the lock's clue was seen, unlike the panels below.
        pages.push_back(
            {"zoom" + std::to_string(zoom), unset("puzzlesolved" + std::to_string(lock++)), page});
    }
    return pages;
}

// The panels show once their puzzle's clues were seen and go once it is done.
std::vector<PuzzlePanel> panels() {
    // For the ten code locks the clue flags repeat the lock's gate in kit.cpp, so the two should
    // change together. The battery, TV and coin panels have no clue to wait for and show from the
    // start; the battery one stays while either socket is empty. The first number matches the
    // "hint" names that kit.cpp hides, such as 25 and "hint25" for "zoom5".
    return {
        {25, "zoom5", isSet("Clue1_saw") && unset("puzzlesolved1")},
        {1, "zoom7", isSet("Clue2_saw") && isSet("Clue12_saw") && unset("puzzlesolved2")},
        {7, "zoom9", isSet("Clue3_saw") && unset("puzzlesolved3")},
        {13, "zoom11", !(isSet("battery_hit1") && isSet("battery_hit2"))},
        {15, "zoom12", isSet("Clue4_saw") && unset("puzzlesolved4")},
        {2, "zoom13", isSet("Clue5_saw") && unset("puzzlesolved5")},
        {3, "zoom15", isSet("Clue6_saw") && unset("puzzlesolved6")},
        {4, "zoom17", isSet("Clue7_saw") && unset("puzzlesolved7")},
        {8, "zoom19", isSet("Clue8_saw") && unset("puzzlesolved8")},
        {9, "zoom21", unset("remote_hit1")},
        {10, "zoom22", isSet("Clue9_saw") && unset("puzzlesolved9")},
        {11, "zoom23", unset("coin_hit")},
        {12, "zoom26", isSet("Clue10_saw") && isSet("Clue13_saw") && unset("puzzlesolved10")},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // Replaces the settings as a whole, so the level's own choices have to be assigned after it or
    // they would be lost.
    t.settings = bundle_a::hintSettings();
    // Goes with the list assigned to t.cluePages further down.
    t.settings.cluePages = CluePageChoice::Table;
    t.settings.clueClose = ClueClose::Both;
    t.settings.hideHintSound = "ClickSnd1";
    t.settings.backArrow = BackArrowForm::Frame2Holder;
    t.settings.panels = PanelForm::Paid;
    t.settings.walkthroughUrl = "https://www.example.com/walkthrough/level8";
    // Maps a room spot to the number of the close-up it opens, with the spot as index; spots start
    // at 1, so entry 0 only fills the place. Spot 2 gives "1", and "zoom1" is where step 1, sent
    // to spot 2 of main1, takes its key. Spot 21 gives "2", the view where that key is used.
    // Entries 1 to 27 hold each number from 1 to 27 once.
    t.main1Arr = {"",  "20", "1",  "10", "18", "6",  "5", "23", "15", "3", "19", "22", "7",  "13",
                  "9", "12", "16", "25", "26", "21", "4", "2",  "11", "8", "14", "17", "24", "27"};
    t.views = views();
    t.paths = paths();
    t.cluePages = cluePages();
    t.panels = panels();
    return t;
}

} // namespace level8
