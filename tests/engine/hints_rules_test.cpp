// The hint evaluator over the fixture level's table: (flags, view, clip label, held items) -> hint.
#include "engine/hints/hint_rules.h"
#include "fixture_level.h"

#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace engine;
using fixture::kBox;
using fixture::kCoin;
using fixture::kGem;
using fixture::kKey;

// The facts a case sets up. It stays a plain aggregate so that cases can name just the fields they
// need and leave the others empty. Designated initialisers must follow the order of declaration,
// so moving a field here can break the cases below.
struct Facts {
    std::string label;
    std::set<std::string> flags;
    std::map<std::string, int> counts;
    std::map<std::string, std::string> stops;
    std::vector<int> held;
    std::set<std::string> hidden; // hotspots hidden
    std::set<int> seen;           // seeHintArr 1
};

// Answers the evaluator's questions from the facts, with no level running. What a case leaves out
// has a neutral answer: flags are unset, counts are 0, stop labels are empty, and hotspots are
// visible and not suppressed. Facts is a separate base because a class with virtual functions
// cannot be an aggregate.
struct State : HintQuery, Facts {
    State() = default;
    State(Facts f) : Facts(std::move(f)) {}
    std::string view() const override { return label; }
    // The view is copied into a string because a set with the default ordering cannot be searched
    // by string_view.
    bool flag(std::string_view n) const override { return flags.count(std::string(n)) != 0; }
    int count(std::string_view n) const override {
        auto it = counts.find(std::string(n));
        return it == counts.end() ? 0 : it->second;
    }
    std::string stop(std::string_view clip) const override {
        auto it = stops.find(std::string(clip));
        return it == stops.end() ? std::string() : it->second;
    }
    std::vector<int> heldVisible() const override { return held; }
    // The set lists what is hidden, so a hotspot nobody mentions counts as visible.
    bool hotspotVisible(const std::string& n) const override { return hidden.count(n) == 0; }
    bool suppressed(int hid) const override { return seen.count(hid) != 0; }
};

// One state and the hint expected from it. The defaults expect a hint without a key, a room or a
// pre-action that did not come from a room scan, so a case spells out what differs.
struct Case {
    const char* what;
    Facts state;
    HintKind kind;
    int target; // HID, item, or page
    std::optional<int> key = std::nullopt;
    bool scanned = false;
    std::string room = "";
    PreAction pre = PreAction::None;
};

const std::set<std::string> kCoins = {"Coin_Taken1", "Coin_Taken2", "Coin_Taken3"};

// Takes the first set by value and returns that copy with the second added. Neither argument is
// changed, and flags found in both appear once.
std::set<std::string> with(std::set<std::string> a, const std::set<std::string>& b) {
    a.insert(b.begin(), b.end());
    return a;
}

TEST(HintRules, FixtureTableGivesTheFirstUnmetStep) {
    // With these four flags no step is left in zoom1, so its back row is reached.
    const std::set<std::string> zoom1Done = with({"Box_Taken"}, kCoins);
    // The cases for one view mostly differ by a flag or two, which shows where the choice moves
    // on. In zoom2, no flags gives the go-to for hotspot 1, Box_Taken moves on to hotspot 3, and
    // adding i4_Hit with coinsIn at 3 reaches the level's own step.
    const std::vector<Case> cases = {
        {"room scan: first visible hotspot", {.label = "main1"}, HintKind::Hotspot, 1, {}, true},
        {"room scan: hidden hotspot, back arrow", {.label = "main1", .hidden = {"zoom1"}}, HintKind::Back, 0},
        {"room scan: suppressed hotspot, back arrow", {.label = "main1", .seen = {1}}, HintKind::Back, 0},
        {"rule before the range",
         {.label = "main2", .flags = {"Key_Taken", "i4_Hit"}},
         HintKind::Item,
         kKey,
         1},
        {"rule unmet, the range", {.label = "main2", .flags = {"Key_Taken"}}, HintKind::Hotspot, 2, {}, true},
        {"spot", {.label = "zoom1"}, HintKind::Spot, 1},
        {"spot, any unset of three",
         {.label = "zoom1", .flags = {"Box_Taken", "Coin_Taken2"}},
         HintKind::Spot,
         2},
        {"view done: back", {.label = "zoom1", .flags = zoom1Done}, HintKind::Back, 0},
        {"inner view", {.label = "iner1"}, HintKind::Spot, 3},
        {"inner view leads away: slot first",
         {.label = "iner1", .flags = {"Gem_Taken"}},
         HintKind::GoTo,
         2,
         {},
         false,
         "main2",
         PreAction::ShowSlot},
        {"held item wins", {.label = "zoom2", .held = {kKey, kCoin}}, HintKind::Item, kCoin, 2},
        {"shared list, one row", {.label = "zoom2"}, HintKind::GoTo, 1, {}, false, "main1"},
        {"list row met falls through", {.label = "zoom2", .flags = {"Box_Taken"}}, HintKind::Hotspot, 3, 3},
        {"own step",
         {.label = "zoom2", .flags = {"Box_Taken", "i4_Hit"}, .counts = {{"coinsIn", 3}}},
         HintKind::Run,
         0},
        {"stop label and whole list",
         {.label = "zoom3", .flags = with({"Box_Taken"}, kCoins), .stops = {{"socket", "s1"}}},
         HintKind::Item,
         kBox,
         1},
        {"held item by condition",
         {.label = "zoom3", .flags = {"Gem_Taken"}, .stops = {{"socket", "s1"}}, .held = {kGem}},
         HintKind::Item,
         kGem,
         4},
        {"clue page by field", {.label = "zoom3", .stops = {{"socket", "a"}}}, HintKind::Clue, 1, 5},
        {"other stop label", {.label = "zoom3", .stops = {{"socket", "s2"}}}, HintKind::Back, 0},
        {"stop label without rows", {.label = "zoom3", .stops = {{"socket", "x"}}}, HintKind::None, 0},
        {"view without rows", {.label = "game"}, HintKind::None, 0},
    };
    const HintTable table = fixture::hints();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HintChoice got = chooseHint(table, State(c.state));
        EXPECT_EQ(got.kind, c.kind);
        // The number to compare depends on the kind: the item for item hints, the page for spots
        // and clues, and the HID for the rest. Back, None and Run have no target of their own, so
        // their cases expect a HID of 0.
        const int target = c.kind == HintKind::Item                               ? got.item
                           : c.kind == HintKind::Spot || c.kind == HintKind::Clue ? got.page
                                                                                  : got.hid;
        EXPECT_EQ(target, c.target);
        // An empty key is compared as well, so a hint that gains a key it should not have fails
        // here.
        EXPECT_EQ(got.key, c.key);
        EXPECT_EQ(got.scanned, c.scanned);
        EXPECT_EQ(got.room, c.room);
        EXPECT_EQ(got.pre, c.pre);
    }
}

TEST(HintRules, HeldItemsAreTestedSlotBySlotInTheRowsOrder) {
    HintTable t;
    t.views = {{"v", {{{}, {}, heldItem({8, 13, 12}, 644)}, {{}, {}, back()}}}};
    State s;
    s.label = "v";
    // Slot by slot, 3 is not in the row and is passed over, then 12 matches and ends the search. 8
    // comes first in the row but sits in a later slot, so it is not reached.
    s.held = {3, 12, 8};
    EXPECT_EQ(chooseHint(t, s).item, 12) << "slot order first, then the row's order within a slot";
    // With no listed item held the row does not apply, and the choice falls through to the back
    // row.
    s.held = {3};
    EXPECT_EQ(chooseHint(t, s).kind, HintKind::Back);
}

// Walkthrough rows: a chained view hints one step after another (a row needs the row before it
// passed, the first the step `after`), a pick gives a step the view's own key or hint, a run numbers
// its keys, and the view's form changes every hint.
TEST(HintRules, WalkRowsChainPickAndNumberTheirSteps) {
    // A step is open while its flag is unset, so setting a flag in a case marks that step as
    // passed. The indexes used below count from 0.
    const std::vector<WalkStep> walk = {{unset("a"), goTo("main1", 1)},
                                        {unset("b"), goTo("main1", 2)},
                                        {unset("c"), item(kKey)},
                                        {unset("d"), goTo("main1", 4)}};
    HintTable t;
    t.views = {
        {"chained",
         walkRows(walk, {{1, 20}, {3, std::nullopt, spot(7)}},
                  {.chained = true, .after = 0, .form = [](const Hint& h) { return h.showingSlot(); }})},
        {"numbered", walkRows(walk, 0, 2, {.key = 5, .by = -1})},
    };
    // In the chained view the flag c is never set, not even in the case where all is passed: step
    // 2 was not picked, so it neither gives a hint nor holds back the row after it.
    const std::vector<Case> cases = {
        {"first row: its `after` step still open", {.label = "chained"}, HintKind::None, 0},
        {"first row",
         {.label = "chained", .flags = {"a"}},
         HintKind::GoTo,
         2,
         20,
         false,
         "main1",
         PreAction::ShowSlot},
        {"second row once the first row's step passed",
         {.label = "chained", .flags = {"a", "b"}},
         HintKind::Spot,
         7,
         {},
         false,
         "",
         PreAction::ShowSlot},
        {"second row needs only the step before it, not `after`",
         {.label = "chained", .flags = {"b"}},
         HintKind::Spot,
         7,
         {},
         false,
         "",
         PreAction::ShowSlot},
        {"all passed", {.label = "chained", .flags = {"a", "b", "d"}}, HintKind::None, 0},
        {"a run: the first open step under the first key",
         {.label = "numbered"},
         HintKind::GoTo,
         1,
         5,
         false,
         "main1"},
        {"a run: keys count down", {.label = "numbered", .flags = {"a", "b"}}, HintKind::Item, kKey, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const HintChoice got = chooseHint(t, State(c.state));
        EXPECT_EQ(got.kind, c.kind);
        EXPECT_EQ(c.kind == HintKind::Item   ? got.item
                  : c.kind == HintKind::Spot ? got.page
                                             : got.hid,
                  c.target);
        EXPECT_EQ(got.key, c.key);
        EXPECT_EQ(got.room, c.room);
        EXPECT_EQ(got.pre, c.pre);
    }
}

TEST(HintRules, ClueTableWithoutAPageGivesNothingToCharge) {
    HintTable t = fixture::hints();
    t.settings.cluePages = CluePageChoice::Table;
    // The back row is there to show that a clue step without a page ends the search. If the choice
    // fell through, the second check would get Back instead of None.
    t.views = {{"zoom3", {{{}, {}, clue(0, 5)}, {{}, {}, back()}}}};
    State s;
    s.label = "zoom3";
    // The clue itself names page 0, so the 2 comes from the table for this state.
    EXPECT_EQ(chooseHint(t, s).page, 2);
    s.flags = {"i4_Hit"};
    EXPECT_EQ(chooseHint(t, s).kind, HintKind::None) << "the step is found but has no page";
    // The state is unchanged, so the fallback alone turns the missing page into page 1 and the
    // hint into one that can be shown.
    t.settings.clueFallbackPage = 1;
    EXPECT_EQ(chooseHint(t, s).page, 1);
}

TEST(HintRules, ItemPathsByViewStateAndItem) {
    const HintTable t = fixture::hints();
    State s;
    s.label = "zoom3";
    s.stops = {{"socket", "s1"}};
    // The pointer is asserted before it is read, because a null result means that no path fits the
    // view, the stop label and the item.
    ASSERT_NE(itemPathFor(t, s, kGem), nullptr);
    EXPECT_EQ(itemPathFor(t, s, kGem)->frame, 10);
    ASSERT_NE(itemPathFor(t, s, kBox), nullptr);
    // Frame 0 is a path that was found, unlike the null result for the key below, so callers must
    // tell the two apart.
    EXPECT_EQ(itemPathFor(t, s, kBox)->frame, 0) << "a slot glow";
    EXPECT_EQ(itemPathFor(t, s, kKey), nullptr);
    // View and item stay the same and just the stop label changes, which is enough for the path to
    // stop applying.
    s.stops = {{"socket", "s2"}};
    EXPECT_EQ(itemPathFor(t, s, kGem), nullptr);
}

} // namespace
