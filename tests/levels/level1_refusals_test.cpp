// Actions level 1 refuses: each leaves the item in its slot, the level's record and the target as they
// were.
#include "level1_run.h"

namespace {

using level1test::json;
using level1test::LevelRun;
using level1test::ScratchFolder;
using level1test::script;

// The part of a strand script before the line that starts with `line`.
std::string until(const std::string& name, const std::string& line) {
    // Reads the strand anew on each call. The result feeds a row's road, so it has to end in a
    // complete line that further commands can follow.
    const std::string text = script(name);
    // The leading newline pins the match to the start of a line, so the script's very first line
    // is never found. The match is a prefix and the first one wins: "drag slot:2" stops at the
    // earliest line that begins that way, whatever its target.
    const auto at = text.find("\n" + line);
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_NE(at, std::string::npos) << line;
    // Adding 1 keeps the newline, so text appended by the caller starts on its own line. On a
    // miss, npos + 1 wraps to 0 and the result is empty, with the failure already recorded.
    return text.substr(0, at + 1);
}

// Used on both sides of the refused action; the time count is left out because the script waits in
// between. If the query fails, answer gives a null json and erase throws on it, which also fails
// the test.
json recordWithoutClock(LevelRun& run) {
    json record = run.answer("levelrecord");
    record.erase("timeCount");
    return record;
}

struct Refusal {
    const char* what;
    std::string road;   // from "main1" to the state of the row
    std::string action; // what is refused
    // A query string handed to answer as it is, such as "frame:..." or "dump:...".
    std::string target; // the object the action must leave as it was
    // Rows that leave this out get 0, and their slot is neither read nor compared.
    int item = 0;       // the item that stays in its slot (0: none)
};

TEST(Level1, RefusedActionsChangeNothing) {
    // Cuts the strand before item 3 is clicked and goes straight to zoom5 with the item of slot 1,
    // so the panel is reached without the steps in between.
    const std::string toZoom5WithKey1 = until("tank_to_symbol13", "click slot:3") +
                                        "click level.close1.downbtn\n"
                                        "click level.room1.bmain3\n"
                                        "click level.zoom5\n"
                                        "drag slot:1 level.close5.KAnim.f\n"
                                        "wait 800\n";
    // The roads are cut from the scripts here, before any row plays. In the mid-order row S1 and
    // S2 are followed by S4, and the panel must end up as it was before S1, not as it was after
    // S2.
    const std::vector<Refusal> rows = {
        {"a lock's right faces before its clue", "click level.room1.bmain2\nclick level.zoom3\n",
         "click level.close3.Symbol25_355.N1\nclick level.close3.Symbol25_355.N1\n"
         "click level.close3.Symbol25_355.N1\nclick level.close3.Symbol25_355.N2\n"
         "click level.close3.Symbol25_355.N2\nclick level.close3.Symbol25_355.N3\n"
         "click level.close3.Symbol25_355.N3\nclick level.close3.Symbol25_355.N3\n"
         "click level.close3.Symbol25_355.N4\nclick level.close3.Symbol25_355.N4\n"
         "click level.close3.Symbol25_355.N4\n",
         "frame:level.close3.Symbol25_355"},
        {"the scroll panel before its clue", toZoom5WithKey1,
         "click level.close5.KAnim.S1\nclick level.close5.KAnim.S2\nclick level.close5.KAnim.S3\n"
         "click level.close5.KAnim.S4\nclick level.close5.KAnim.S5\n",
         "dump:level.close5.KAnim", 3},
        {"a wrong press mid-order", until("tank_to_symbol13", "click level.close5.KAnim.S1"),
         "click level.close5.KAnim.S1\nclick level.close5.KAnim.S2\nclick level.close5.KAnim.S4\n",
         "dump:level.close5.KAnim", 3},
        {"the Net before the fish were fed", until("tank_to_symbol13", "drag slot:2"),
         "drag slot:4 level.close1.TAnim.f\n", "dump:level.close1.TAnim", 4},
        {"a key on the wrong lock",
         until("tank_to_symbol13", "click slot:3") + "click level.close1.downbtn\nclick level.zoom22\n",
         "drag slot:1 level.close22.KAnim.f\n", "dump:level.close22.KAnim", 1},
        {"a symbol on the wrong socket",
         script("star_to_symbol12") + "click level.room1.bmain2\nclick level.zoom18\n",
         "drag slot:12 level.close18.pinkAnim.i1\n", "dump:level.close18.pinkAnim", 12},
        {"tile presses before the tiles are armed", "click level.room1.bmain2\nclick level.zoom9\n",
         "click level.close9.KAnim.s1\nclick level.close9.KAnim.s9\n", "dump:level.close9.KAnim"},
    };
    for (const Refusal& row : rows) {
        SCOPED_TRACE(row.what);
        // A new folder and app for each row keep one row's progress out of the next. The folder is
        // declared first, so it outlives the run that stores data in it.
        ScratchFolder folder;
        LevelRun run(folder.data());
        // A road that doesn't play ends the whole test, since the comparisons below would say
        // nothing about the refusal.
        ASSERT_TRUE(run.play(script("to_level1") + row.road));
        const json record = recordWithoutClock(run);
        const json target = run.answer(row.target);
        const std::string slot = "dump:slot:" + std::to_string(row.item);
        const json held = row.item != 0 ? run.answer(slot) : json();
        // The wait lets an effect that sets in late show up before the second reading.
        ASSERT_TRUE(run.play(row.action + "wait 1000\n"));
        EXPECT_EQ(recordWithoutClock(run), record);
        EXPECT_EQ(run.answer(row.target), target);
        if (row.item != 0) {
            EXPECT_EQ(run.answer(slot), held);
        }
    }
}

} // namespace
