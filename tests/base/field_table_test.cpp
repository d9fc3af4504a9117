// The shell's initial values and its fields by name.
#include "base/field_table.h"
#include "tests/support/value_print.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Value;

// Gives the tests a state with the initial values applied. The six inputs are made-up but
// distinct, so a derived field shows which input it came from: prefix "store:" and identifier
// "air.example.game" read back joined as MyAirID, and the promotion address reads back as
// NewgamePath with "?" added.
ShellState declared() {
    ShellState s;
    s.applyInitialValues({.appVersion = "1.2.3",
                          .appIdentifier = "air.example.game",
                          .storeAppIdPrefix = "store:",
                          .walkthroughPageA = "https://a.example.invalid/",
                          .walkthroughPageB = "https://b.example.invalid/w",
                          .newGamePromotionUrl = "https://offers.example.invalid/newGamepromotionsize1new"});
    return s;
}

// Reads a field by name. An unknown name is recorded as a failure but does not stop the test: a
// default Value comes back, so the caller's own comparison still runs.
Value field(const ShellState& s, std::string_view name) {
    const auto v = FieldTable::instance().get(s, name);
    EXPECT_TRUE(v.has_value()) << name;
    return v.value_or(Value());
}

TEST(InitialValues, FirstRunFieldsReadByName) {
    const ShellState s = declared();
    // L1 and L324 are the two ends of the level ids that have a range, so a set of level fields
    // filled one short at either end fails here.
    const std::vector<std::pair<std::string, Value>> expected = {
        {"totalCoins", 50},
        {"languge", "english"},
        {"dummyLang", "english"},
        {"str3", ""},
        {"l_str", 1},
        {"LangEnter", false},
        {"effectsoundoff", true},
        {"bgsoundoff", true},
        {"SessionNumber", 0},
        {"Fframe", 1},
        {"serframe", 3},
        {"offcount", 15},
        {"TotalHintCount", 50},
        {"REQUIRED_WALKTHROUGH_COINS", 100},
        {"GtotalReduce", 86401},
        {"GtaotalRtime", 86401},
        {"GofferTimeFinish", true},
        {"RewardStance", 1},
        {"LastShownPromo", 1},
        {"fpromonews1", 1},
        {"isFacebookAvaiable", true},
        {"architecture", "armv7"},
        {"CurrentVer", "1.2.3"},
        {"MyAirID", "store:air.example.game"},
        {"android", true},
        {"ssst", 0},
        {"L1", 1},
        {"L324", 1},
        {"morframe4", 4},
        {"REQUIRED_HINT_PUZZLE_COINS", 5},
        {"hint1_Selection", 10},
        {"NewgamePath", "https://offers.example.invalid/newGamepromotionsize1new?"},
    };
    for (const auto& [name, value] : expected) {
        EXPECT_EQ(field(s, name), value) << name;
    }
}

// These lists are indexed by id with no offset. Slot 0 holds an empty text, and a size is one more
// than the last usable index: LanguageArray has 26 slots for languages 1 to 25.
TEST(InitialValues, ListsIndexedByLevelKeepEntryZeroEmpty) {
    const ShellState s = declared();
    struct Case {
        const char* name;
        std::size_t size;
        Value entry1;
    };
    // An inner list starts at index 0 with no spare slot, unlike the outer lists checked below.
    const Value sevenTexts = [] {
        Value v = Value::array();
        for (int i = 0; i < 7; ++i) {
            v.push("");
        }
        return v;
    }();
    for (const Case& c : {Case{"SpentCount", 351, 0}, Case{"arrskipvideoUrl", 511, sevenTexts},
                          Case{"arrPuzzleEnabled", 511, sevenTexts},
                          Case{"arrWalkthroughUrl", 203, "https://a.example.invalid/1"},
                          Case{"LanguageArray", 26, "english"}}) {
        const Value list = field(s, c.name);
        EXPECT_EQ(list.size(), c.size) << c.name;
        EXPECT_EQ(list.at(0), Value("")) << c.name;
        EXPECT_EQ(list.at(1), c.entry1) << c.name;
    }
    // Entry 1 uses the first page address and entry 102 the second. The number added is still the
    // full index, giving "w102" rather than a count restarted for the second page.
    EXPECT_EQ(s.arrWalkthroughUrl.at(102), Value("https://b.example.invalid/w102"));
    EXPECT_EQ(s.LanguageArray.at(25), Value("indonesia"));
    // Each level's video list is its own: writing one must not change another.
    s.arrskipvideoUrl.at(3).setAt(1, "x");
    EXPECT_EQ(s.arrskipvideoUrl.at(4).at(1), Value(""));
}

TEST(FieldTable, ListsAreSharedNotCopied) {
    ShellState s = declared();
    // The const holds the handle, not the contents: pushing through it reaches the list inside the
    // state.
    const Value hints = field(s, "SarrShownHint");
    hints.push("71");
    EXPECT_EQ(s.SarrShownHint.size(), 1u);

    const Value replacement = Value::array();
    ASSERT_TRUE(FieldTable::instance().set(s, "SarrShownHint", replacement));
    // Both lists are empty here, so comparing by value would also pass for a copy. Only identity
    // proves that the field took over the very list it was given.
    EXPECT_TRUE(s.SarrShownHint.sameObject(replacement));
}

TEST(FieldTable, AssignmentConvertsLikeATypedField) {
    struct Case {
        const char* name;
        Value value;
        bool accepted;
        Value after;
    };
    // A refused value leaves the field as it was. Conversion follows the field's type: 7.9 is cut
    // to 7, the number 3 becomes the text "3", and 1 is taken as true while "yes" is not.
    // SessionNumber is unsigned, so -1 is refused. REQUIRED_HINT_PUZZLE_COINS can be read but not
    // set.
    const Case cases[] = {
        {"levels_completed_totally", "12", true, 12}, // saved as text, read back as a number
        {"totalCoins", 7.9, true, 7},
        {"totalCoins", "many", false, 50},
        {"totalCoins", Value::null(), false, 50},
        {"SessionNumber", -1, false, 0},
        {"IEntered", 1, true, true},
        {"IEntered", "yes", false, false},
        {"languge", 3, true, "3"},
        {"SarrShownHint", "not a list", false, Value::array()},
        {"sharedobj3", Value::array(), false, Value()},
        {"REQUIRED_HINT_PUZZLE_COINS", 9, false, 5},
        {"L7", 3, true, 3},
        {"Object21to40", 5, false, Value()},
        {"noSuchField", 1, false, Value()},
    };
    for (const Case& c : cases) {
        // A new state for each row, so the three totalCoins rows all start from 50.
        ShellState s = declared();
        EXPECT_EQ(FieldTable::instance().set(s, c.name, c.value), c.accepted) << c.name;
        // Reads the table directly instead of through field(), because noSuchField is expected to
        // have no value and must not count as a failure.
        const auto after = FieldTable::instance().get(s, c.name);
        EXPECT_EQ(after.value_or(Value()), c.after) << c.name;
    }
}

TEST(FieldTable, LevelRecordsAreFoundByGamePlusId) {
    ShellState s = declared();
    // A level without a record gives no value at all, not an empty record.
    EXPECT_FALSE(FieldTable::instance().get(s, "Game7").has_value());
    const Value record = Value::record();
    ASSERT_TRUE(FieldTable::instance().set(s, "Game7", record));
    EXPECT_TRUE(FieldTable::instance().get(s, "Game7")->sameObject(record));
    // The digits must be written as the id is: "Game07" does not find level 7.
    EXPECT_FALSE(FieldTable::instance().get(s, "Game07").has_value());
    EXPECT_TRUE(FieldTable::instance().snapshot(s).get("Game7").sameObject(record));
    EXPECT_TRUE(FieldTable::instance().levelWritable("totalCoins"));
    // Being a field is not enough to be level-writable: ssst reads by name like totalCoins, yet is
    // refused here.
    EXPECT_FALSE(FieldTable::instance().levelWritable("ssst"));
}

} // namespace
} // namespace shell
