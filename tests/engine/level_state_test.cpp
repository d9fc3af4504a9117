/*
 * Checks how a level's variables are set, written to a save record, reset and read back from one.
 * Two helpers give the tests the same settings and flag table, so the start values are known:
 * flags false, drawerTurns 2, the scene main1. Once a record is bound, a set or append changes
 * both the state and the record, while a reset changes the state alone. Restoring goes the other
 * way, and its report counts what had to be mended.
 */
#include "engine/level_state.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

using platform::Value;

// The first test relies on there being two stack frames: it expects the name Gobj2 to be known and
// Gobj3 not.
Settings stackSettings() {
    Settings s;
    s.stackFrames = {16, 21};
    s.saveMarker = SaveMarker::SaveCheck;
    return s;
}

FlagTable levelFlags() {
    FlagTable t;
    // The flags call declares a numbered row, sock1 to sock3. A sock4 therefore stays undeclared,
    // which the checkvariables test uses.
    t.flag("Key_Taken").flag("i3_Hit").counter("drawerTurns", 2).flags("sock", 3).list("used");
    return t;
}

Value arrayOf(std::initializer_list<Value> items) {
    Value a = Value::array();
    for (const auto& v : items) {
        a.push(v);
    }
    return a;
}

TEST(LevelState, OneTableDrivesResetAndWriteThrough) {
    LevelState state(stackSettings(), levelFlags());
    EXPECT_TRUE(state.knows("Gobj2"));
    EXPECT_FALSE(state.knows("Gobj3"));
    EXPECT_TRUE(state.knows("saveCheck"));
    EXPECT_EQ(state.count("drawerTurns"), 2);
    EXPECT_EQ(state.text("currentlabel"), "main1");

    Value record = Value::record();
    // Binding has to come before the sets, since the values are written to the bound record as
    // they change.
    state.bind(record);
    state.set("Key_Taken", true);
    state.set("pcount", 9);
    state.set("currentlabel", std::string("zoom4"));
    EXPECT_TRUE(state.flag("Key_Taken"));
    EXPECT_EQ(record.get("Key_Taken"), Value(true)) << "written at the moment it is set";
    EXPECT_EQ(record.get("pcount"), Value(9));
    EXPECT_EQ(record.get("labelname"), Value("zoom4")) << "the scene to resume is saved as labelname";
    EXPECT_FALSE(record.has("currentlabel"));
    state.append("used", 16);
    state.append("used", 21);
    EXPECT_EQ(state.list("used"), IntList({16, 21}));
    EXPECT_EQ(record.get("used"), arrayOf({16, 21}));

    state.invFrameHint = {3, 4};
    // From here on state and record differ on purpose: Key_Taken is false in the state and still
    // true in the record.
    state.resets();
    EXPECT_FALSE(state.flag("Key_Taken"));
    EXPECT_EQ(state.count("drawerTurns"), 2);
    EXPECT_EQ(state.text("currentlabel"), "main1");
    EXPECT_TRUE(state.invFrameHint.empty());
    EXPECT_TRUE(state.list("used").empty());
    EXPECT_EQ(record.get("Key_Taken"), Value(true)) << "resets leaves the record to clear()";

    // A flag held for this run only leaves its key as last saved.
    state.setUnsaved("i3_Hit", true);
    // The state already holds false here. What counts is that the record keeps its true, which an
    // ordinary set would overwrite.
    state.setUnsaved("Key_Taken", false);
    EXPECT_TRUE(state.flag("i3_Hit"));
    EXPECT_FALSE(record.has("i3_Hit"));
    EXPECT_EQ(record.get("Key_Taken"), Value(true));
    EXPECT_FALSE(state.restore(record, {}).mistypedKeys);
    EXPECT_FALSE(state.flag("i3_Hit")) << "a continued game reads the start value";
}

TEST(LevelState, RestoreReadsEveryFlagAndMissingKeysAsStartValues) {
    LevelState state(stackSettings(), levelFlags());
    Value record = Value::record();
    record.set("saved", "saved");
    record.set("i3_Hit", true);
    record.set("task2", true);
    record.set("timeCount", 125);
    record.set("Gobj1", 3);
    record.set("labelname", "zoom2");
    record.set("invFrameHint", arrayOf({5, 16, 2}));
    record.set("used", arrayOf({21, 21}));
    state.set("Key_Taken", true); // left over from an earlier game: not in the record
    const auto report = state.restore(record, {30, 31, [](const std::string&) { return true; }});
    EXPECT_TRUE(state.flag("i3_Hit"));
    EXPECT_TRUE(state.flag("task2"));
    EXPECT_FALSE(state.flag("Key_Taken"));
    EXPECT_EQ(state.count("drawerTurns"), 2);
    EXPECT_EQ(state.count("timeCount"), 125);
    EXPECT_EQ(state.count("Gobj1"), 3);
    EXPECT_EQ(state.text("currentlabel"), "zoom2");
    EXPECT_EQ(state.invFrameHint, std::vector<int>({5, 16, 2}));
    EXPECT_EQ(state.list("used"), IntList({21, 21}));
    // The three counts are added so that one check shows that nothing was mended.
    EXPECT_EQ(report.droppedItems + report.clampedCounters + report.mistypedKeys, 0);
    EXPECT_FALSE(report.labelReplaced);
}

TEST(LevelState, RestoreMendsADamagedRecord) {
    LevelState state(stackSettings(), levelFlags());
    Value record = Value::record();
    record.set("labelname", "iner1"); // not a view to resume in
    record.set("pcount", -7);
    record.set("Gobj2", -1);
    record.set("task1", "yes");
    record.set("timeCount", 3.0); // a whole number stored as a double is fine
    record.set("used", arrayOf({16, Value("x")}));
    Value items = arrayOf({4, 0, 31, 99, Value("7"), 2.5, -3});
    for (int i = 0; i < 40; ++i) {
        items.push(6);
    }
    record.set("invFrameHint", items);
    // The rule accepts labels that begin with "main", so "iner1" is refused and the start label
    // takes its place. In the test before, the rule accepts any label and "zoom2" stays.
    const auto report =
        state.restore(record, {30, 31, [](const std::string& l) { return l.starts_with("main"); }});
    EXPECT_EQ(state.text("currentlabel"), "main1");
    EXPECT_TRUE(report.labelReplaced);
    EXPECT_EQ(state.count("pcount"), 0);
    EXPECT_EQ(state.count("Gobj2"), 0);
    // The two are pcount at -7 and Gobj2 at -1, each raised to 0.
    EXPECT_EQ(report.clampedCounters, 2);
    EXPECT_FALSE(state.flag("task1"));
    // One is the string in task1, the other the list with a string among its numbers. The string
    // inside the item list counts as a dropped item instead.
    EXPECT_EQ(report.mistypedKeys, 2);
    EXPECT_TRUE(state.list("used").empty()) << "a list with a stranger reads as empty";
    EXPECT_EQ(state.count("timeCount"), 3);
    ASSERT_EQ(state.invFrameHint.size(), 30u);
    EXPECT_EQ(state.invFrameHint[0], 4);
    EXPECT_EQ(state.invFrameHint[1], 6);
    // Six entries are no valid frame: 0, 31, 99, the string "7", 2.5 and -3. That leaves the 4 and
    // forty 6s, 41 items, and the limit of 30 cuts off the last 11.
    EXPECT_EQ(report.droppedItems, 6 + 11);
}

TEST(LevelState, Checkvariables) {
    LevelState state(stackSettings(), levelFlags());
    // A count of 0 gives false, not the true that "all of none" might suggest.
    EXPECT_FALSE(state.checkvariables(0, "sock"));
    state.set("sock1", true);
    state.set("sock3", true);
    EXPECT_TRUE(state.checkvariables(1, "sock"));
    // All of sock1 to sock3 must be set, and sock2 is still missing. A check of the last number
    // alone would pass here.
    EXPECT_FALSE(state.checkvariables(3, "sock"));
    state.set("sock2", true);
    EXPECT_TRUE(state.checkvariables(3, "sock"));
    EXPECT_FALSE(state.checkvariables(4, "sock")) << "an undeclared flag counts as not set";
}

// A memory-only flag is never saved, outlives a reset and is false again in a game restored from its
// record, even one that names it.
TEST(LevelState, MemoryFlagIsNeitherSavedNorResetAndRestoresFalse) {
    FlagTable t = levelFlags();
    t.memory("freeSkip");
    LevelState state(stackSettings(), t);
    Value record = Value::record();
    state.bind(record);
    state.set("freeSkip", true);
    state.set("Key_Taken", true);
    EXPECT_FALSE(record.has("freeSkip"));
    state.resets();
    EXPECT_TRUE(state.flag("freeSkip"));
    EXPECT_FALSE(state.flag("Key_Taken"));
    // The flag is still true in the state as well, so the false below shows that restore cleared
    // it and passed over the record's key.
    record.set("freeSkip", Value(true));
    state.restore(record, RestoreRules{});
    EXPECT_FALSE(state.flag("freeSkip"));
}

} // namespace
} // namespace engine
