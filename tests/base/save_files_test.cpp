// The main save file and the range files over one storage folder, across several starts.
#include "base/field_table.h"
#include "base/shell_core.h"
#include "platform/core/amf3.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"
#include "tests/support/value_print.h"
#include "tests/support/values.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <random>
#include <sys/stat.h>

namespace shell {
namespace {

using platform::Value;

// The shell's core on a chosen page, standing in for the main screen.
class Core : public ShellCore {
public:
    using ShellCore::ShellCore;
    // The page number the core sees. It starts at 2, the page on which a start restores the
    // record. Tests set 10 or 11 before storing a level, since page 9 is too early for a record to
    // be placed in the main record.
    int frame = 2;

protected:
    int shellFrame() const override { return frame; }
};

using shelltest::list;
using shelltest::record;

// One storage folder per test, with as many cores over it as the test starts. Calling start()
// again plays a restart: the new core knows just what the earlier ones left in the files.
class SaveFiles : public ::testing::Test {
protected:
    // One start up to the end of the start-up read, as the page "declaration" runs it.
    std::unique_ptr<Core> start() {
        auto core = std::make_unique<Core>(storage_);
        run::startUp(*core);
        return core;
    }

    void writeFile(const std::string& name, const Value& v) {
        // A failed assertion here leaves this helper alone. The calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(storage_.write(name, platform::amf3::encode(v).value()).ok());
    }
    // A file that is missing or cannot be read gives no bytes, just like an empty one, so a test
    // for emptiness has to check that the file exists as well.
    platform::Storage::Bytes bytes(const std::string& name) { return storage_.read(name).valueOr({}); }
    // A decoding failure is recorded with its reason, and a default Value is returned so that the
    // caller can go on. ASSERT_TRUE would not compile in a function that returns a value.
    Value readFile(const std::string& name) {
        auto decoded = platform::amf3::decode(bytes(name));
        EXPECT_TRUE(decoded.ok()) << name << ": " << decoded.error();
        return decoded.valueOr(Value());
    }

    // Must stay declared before storage_, which is bound to the storage inside it: members are
    // initialised in the order of their declaration.
    run::StorageFolder folder_;
    platform::Storage& storage_ = folder_.storage();
};

TEST_F(SaveFiles, FirstStartWritesTheFreshRecordAndCreatesEmptyRangeFiles) {
    auto core = start();
    EXPECT_EQ(readFile(kMainSaveFile), record({{"data", Value::record()}, {"tcoin", 50}}));
    EXPECT_EQ(core->decodedFile(kMainSaveFile), readFile(kMainSaveFile));
    // An empty range file has nothing to decode, so it reads as undefined and not as an empty
    // record.
    EXPECT_TRUE(core->decodedFile("File1to20.conf").isUndefined()) << "empty";
    for (const LevelRange& range : kLevelRanges) {
        // Existence is asserted first because bytes() gives the same empty result for a missing
        // file.
        ASSERT_TRUE(storage_.exists(range.fileName())) << range.fileName();
        EXPECT_TRUE(bytes(range.fileName()).empty()) << range.fileName();
    }
    // The name ends at 292 although this range also takes levels 293 and 294, so a file name
    // cannot be used to work out a range's last level.
    EXPECT_TRUE(storage_.exists("File291to292.conf"));
    EXPECT_TRUE(core->keptAsideFile().empty());
}

// A null wallet counts as a missing one. The first start adds the 50 coins to the record and
// writes it back without applying it; the second finds a wallet and applies the record.
// SessionNumber 4 therefore stays in the file throughout, while the field reads 0 on the first
// start and 4 on the second.
TEST_F(SaveFiles, RecordWithoutWalletIsWrittenBackWithItAndAppliedNextStart) {
    writeFile(kMainSaveFile,
              record({{"SessionNumber", 4}, {"oldVersionKey", "kept"}, {"tcoin", Value::null()}}));
    auto first = start();
    EXPECT_EQ(first->SessionNumber, 0u) << "not applied on this start";
    const Value written = readFile(kMainSaveFile);
    EXPECT_EQ(written.get("tcoin"), Value(50));
    EXPECT_EQ(written.get("SessionNumber"), Value(4));
    EXPECT_EQ(written.get("oldVersionKey"), Value("kept"));

    auto second = start();
    EXPECT_EQ(second->SessionNumber, 4u);
    // A key no field knows survives the writes of both starts.
    EXPECT_EQ(readFile(kMainSaveFile).get("oldVersionKey"), Value("kept"));
}

TEST_F(SaveFiles, UnreadableMainFileIsKeptAsideAndTheRunStartsFresh) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    platform::Storage::Bytes garbage(300);
    for (auto& b : garbage) {
        b = static_cast<std::uint8_t>(random());
    }
    garbage[0] = 0x0A; // an object marker, so the bytes look like a record at first
    // The last entry decodes without error but is a number. Being readable is not enough: the
    // content must be a record.
    const std::vector<platform::Storage::Bytes> damaged = {
        garbage, {0x0A, 0x0B, 0x01, 0x09}, platform::amf3::encode(Value(5)).value()};
    for (const auto& content : damaged) {
        // Overwrites the fresh file that the start before left, so all three kinds of damage pass
        // through one folder and compete for the kept-aside names.
        ASSERT_TRUE(storage_.write(kMainSaveFile, content).ok());
        auto core = start();
        // Asserted because the next line reads the file under this name.
        ASSERT_FALSE(core->keptAsideFile().empty());
        EXPECT_EQ(bytes(core->keptAsideFile()), content);
        EXPECT_EQ(core->totalCoins, 50);
        EXPECT_EQ(readFile(kMainSaveFile), record({{"data", Value::record()}, {"tcoin", 50}}));
    }
    // Each damaged file got a name of its own.
    EXPECT_EQ(bytes("Quorvex_01.conf.damaged1"), damaged[0]);
    // The suffix counts up to the first free number: the third damaged start finds 1 and 2 taken
    // and uses 3.
    EXPECT_EQ(bytes("Quorvex_01.conf.damaged3"), damaged[2]);
}

// A link in the main save file's place is never read through nor silently replaced: it is moved
// aside like a damaged file and the run starts fresh.
TEST_F(SaveFiles, AMainFileThatIsALinkIsMovedAsideAndTheRunStartsFresh) {
    // A sound record with 900 coins, so following the link would show up as a wallet of 900
    // instead of 50.
    writeFile("elsewhere.conf", record({{"tcoin", 900}}));
    const auto dir = storage_.directory();
    std::filesystem::create_symlink(dir / "elsewhere.conf", dir / kMainSaveFile);
    auto core = start();
    EXPECT_EQ(core->keptAsideFile(), std::string(kMainSaveFile) + ".damaged1");
    // is_symlink looks at the link and not at its target, so this proves the link was renamed,
    // rather than its contents copied.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / core->keptAsideFile()));
    EXPECT_EQ(core->totalCoins, 50) << "nothing read through the link";
    EXPECT_FALSE(std::filesystem::is_symlink(dir / kMainSaveFile));
    EXPECT_EQ(readFile(kMainSaveFile), record({{"data", Value::record()}, {"tcoin", 50}}));
    EXPECT_EQ(readFile("elsewhere.conf"), record({{"tcoin", 900}})) << "what it pointed at is untouched";
}

// Whatever stands in a save file's place and cannot be taken is moved aside whole, never read
// through, never copied and never replaced unsaid: the run starts that file afresh.
TEST_F(SaveFiles, WhatCannotBeTakenIsMovedAsideBeforeAnythingIsWrittenThere) {
    namespace fs = std::filesystem;
    // place puts the obstacle at a path, and kept checks that the same kind of thing later stands
    // under the kept-aside name. Both the main file and one range file get the obstacle, so the
    // two ways of reading are held to the same rule.
    const struct {
        const char* what;
        std::function<void(const fs::path&)> place;
        std::function<bool(const fs::path&)> kept; // what the kept-aside name holds
    } cases[] = {
        {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         [](const fs::path& p) { return fs::is_fifo(fs::symlink_status(p)); }},
        {"a link", [](const fs::path& p) { fs::create_symlink(p.parent_path() / "elsewhere.conf", p); },
         [](const fs::path& p) { return fs::is_symlink(p); }},
        {"a file larger than any save",
         [](const fs::path& p) {
             // The temporary stream closes at the end of this statement, so the file is already
             // closed when it is resized. 17u << 20 is 17 MiB, or 17825792 bytes, which is past
             // the size the core accepts.
             std::ofstream(p) << "x";
             fs::resize_file(p, 17u << 20);
         },
         [](const fs::path& p) { return fs::file_size(p) == (17u << 20); }},
        {"damaged bytes", [](const fs::path& p) { std::ofstream(p) << "not a save"; },
         [](const fs::path& p) { return fs::file_size(p) == 10; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder for each case keeps the expected suffix at .damaged1 throughout.
        run::StorageFolder folder;
        const fs::path dir = folder.storage().directory();
        // The link case points here. The four bytes of "kept" are counted at the end to show that
        // nothing was written through the link.
        ASSERT_TRUE(folder.storage().write("elsewhere.conf", "kept").ok());
        c.place(dir / kMainSaveFile);
        c.place(dir / "File21to40.conf");
        // Built directly because start() would use the fixture's folder instead of this one.
        Core core(folder.storage());
        run::startUp(core);

        EXPECT_EQ(core.keptAsideFile(), std::string(kMainSaveFile) + ".damaged1");
        EXPECT_TRUE(c.kept(dir / core.keptAsideFile()));
        ASSERT_EQ(core.keptAsideRangeFiles().size(), 1u);
        EXPECT_EQ(core.keptAsideRangeFiles()[0].keptAs, "File21to40.conf.damaged1");
        EXPECT_TRUE(c.kept(dir / "File21to40.conf.damaged1"));
        // Held files are those that could not be moved. Here both moves worked, so the list is
        // empty.
        EXPECT_TRUE(core.heldFiles().empty());
        EXPECT_EQ(core.totalCoins, 50);
        EXPECT_EQ(core.decodedFile(kMainSaveFile), record({{"data", Value::record()}, {"tcoin", 50}}));
        EXPECT_TRUE(folder.storage().exists("File21to40.conf"));
        // The fallback has one byte, so a failed read gives size 1 and cannot pass for the empty
        // file expected here.
        EXPECT_EQ(folder.storage().read("File21to40.conf").valueOr({1}).size(), 0u);
        EXPECT_EQ(folder.storage().read("elsewhere.conf").valueOr({}).size(), 4u)
            << "a link's target is left";
    }
}

// A file that may hold progress and cannot be moved aside is not written over: the run goes on a
// fresh record in memory, says why, and writes the file again only once it has been moved aside.
TEST_F(SaveFiles, AFileThatCannotBeMovedAsideIsNotWrittenOverUntilItCanBe) {
    const std::string damaged = "not a save";
    const std::string range = "File1to20.conf";
    for (const std::string& file : {std::string(kMainSaveFile), range}) {
        ASSERT_TRUE(storage_.write(file, damaged).ok());
        // Takes .damaged1 to .damaged999 for both files, which leaves no kept-aside name free.
        for (int n = 1; n < 1000; ++n) {
            ASSERT_TRUE(storage_.createEmpty(file + ".damaged" + std::to_string(n)).ok());
        }
    }
    auto core = start();
    ASSERT_EQ(core->heldFiles().size(), 2u);
    // The main file comes before the range file. An entry tells why the file could not be taken
    // and, separately, why it could not be moved.
    EXPECT_EQ(core->heldFiles()[0].file, kMainSaveFile);
    EXPECT_EQ(core->heldFiles()[0].unreadable, "it holds no save record");
    EXPECT_NE(core->heldFiles()[0].notMoved.find("are all taken"), std::string::npos);
    EXPECT_EQ(core->heldFiles()[1].file, range);
    // A held file is still in its place, so it is not reported as kept aside.
    EXPECT_TRUE(core->keptAsideFile().empty());
    EXPECT_EQ(core->totalCoins, 50);

    // Page 11 with level 7 chosen lets the store go through, and level 7 belongs to 1to20, the
    // range whose file is held. storeData1 then tries the range file and MainStorage the main
    // file.
    core->frame = 11;
    core->ssst = 7;
    core->storeData1(record({{"saved", true}}));
    core->MainStorage();
    for (const std::string& file : {std::string(kMainSaveFile), range}) {
        // The damaged bytes are still there after both saves.
        EXPECT_EQ(bytes(file), platform::Storage::Bytes(damaged.begin(), damaged.end())) << file;
    }
    EXPECT_EQ(core->levelRecords.at(7).get("saved"), Value(true)) << "the run goes on in memory";

    // Once a name is free, the next save moves the file there and writes.
    for (const std::string& file : {std::string(kMainSaveFile), range}) {
        // Frees one number in the middle, so the move succeeds only if the search for a name
        // starts over instead of remembering that it failed.
        ASSERT_TRUE(storage_.remove(file + ".damaged500").ok());
    }
    // The value 2 tells this store from the earlier one, so the range file must hold the latest
    // record and not the one refused before.
    core->storeData1(record({{"saved", 2}}));
    core->MainStorage();
    EXPECT_EQ(readFile(kMainSaveFile).get("tcoin"), Value(50));
    EXPECT_EQ(readFile(range).get(levelRecordName(7)).get("saved"), Value(2));
    for (const std::string& file : {std::string(kMainSaveFile), range}) {
        EXPECT_EQ(bytes(file + ".damaged500"), platform::Storage::Bytes(damaged.begin(), damaged.end()));
    }
}

// A field of the main record of a kind it cannot hold, or a wallet below 0, is not taken: the field
// keeps the value it had, the rest of the record is applied, and the player is told which.
TEST_F(SaveFiles, FieldsThatCannotBeAreToldAndNotTaken) {
    // told is a piece of the note's text. field is named apart from key because the saved key and
    // the field can differ: tcoin fills totalCoins.
    struct Case {
        const char* key;
        Value value;
        const char* told;
        const char* field; // what keeps its value
        Value kept;
    };
    // A number is cut to a whole one before the check against 0. -0.5 becomes 0 and is taken with
    // a note, while -1 stays below 0 and is refused, leaving the initial 50.
    const Case cases[] = {
        {"tcoin", "many", "'tcoin' holds a text", "totalCoins", 50},
        {"tcoin", std::numeric_limits<std::int32_t>::min(), "never below 0", "totalCoins", 50},
        {"tcoin", -1, "'tcoin' holds the number -1", "totalCoins", 50},
        // Taken as the field reads it, and told.
        {"tcoin", 1.5,
         "'tcoin' holds the number 1.5, which is not a whole number of coins: the wallet takes 1",
         "totalCoins", 1},
        {"tcoin", -0.5, "the wallet takes 0", "totalCoins", 0},
        {"tcoin", "7", "'tcoin' holds a text, which is not a whole number of coins: the wallet takes 7",
         "totalCoins", 7},
        {"LangEnter", "yes", "'LangEnter' holds a text", "LangEnter", false},
        {"SessionNumber", list({1}), "'SessionNumber' holds a list", "SessionNumber", 0},
        {"SarrShownHint", 4, "'SarrShownHint' holds the number 4", "SarrShownHint", list({})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.told);
        run::StorageFolder folder;
        // A sound record in which the case replaces or adds a single key. The wallet of 30 and
        // "french" differ from the initial 50 and "english", so they show whether the rest was
        // applied.
        Value saved = record({{"tcoin", 30}, {"languge", "french"}, {"completed", record({{"3", 1}})}});
        saved.set(c.key, c.value);
        ASSERT_TRUE(folder.storage().write(kMainSaveFile, platform::amf3::encode(saved).value()).ok());
        Core core(folder.storage());
        run::startUp(core);
        const auto& notes = core.restoreNotes();
        // Exactly one note: the sound keys beside the bad one add none.
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_NE(notes[0].find(c.told), std::string::npos) << notes[0];
        // rfind with position 0 matches at the start of the text only, so this checks the note's
        // opening words.
        EXPECT_EQ(notes[0].rfind("the main save file's '", 0), 0u) << notes[0];
        EXPECT_EQ(*FieldTable::instance().get(core, c.field), c.kept);
        // In the tcoin rows the wallet is the value under test and was compared just above.
        if (std::string(c.key) != "tcoin") {
            EXPECT_EQ(core.totalCoins, 30) << "the rest is taken";
        }
        EXPECT_EQ(core.languge, "french");
    }

    // A completion that is no record leaves the levels completed as they were.
    writeFile(kMainSaveFile, record({{"tcoin", 30}, {"completed", 12}}));
    auto core = start();
    ASSERT_EQ(core->restoreNotes().size(), 1u);
    EXPECT_NE(core->restoreNotes()[0].find("'completed' holds the number 12"), std::string::npos);
    // The completion record keeps its initial empty state, as the number 12 was not taken in its
    // place.
    EXPECT_EQ(core->sharedobj.get("data"), Value::record());

    writeFile(kMainSaveFile, record({{"tcoin", 30}, {"LangEnter", true}}));
    EXPECT_TRUE(start()->restoreNotes().empty()) << "a sound record is taken without a word";

    // A note on a cloud copy says it came from there, and the next start's notes from the file again.
    core->adoptMainRecord(record({{"tcoin", 2.5}}));
    // This core already had a note about 'completed' from its start. The count is still 1, so
    // adopting a record replaces the earlier notes instead of adding to them.
    ASSERT_EQ(core->restoreNotes().size(), 1u);
    EXPECT_EQ(core->restoreNotes()[0].rfind("the cloud copy's 'tcoin' holds the number 2.5", 0), 0u)
        << core->restoreNotes()[0];
    EXPECT_EQ(core->totalCoins, 2);
    writeFile(kMainSaveFile, record({{"tcoin", "3"}}));
    const auto again = start();
    ASSERT_EQ(again->restoreNotes().size(), 1u);
    EXPECT_EQ(again->restoreNotes()[0].rfind("the main save file's", 0), 0u);
}

TEST_F(SaveFiles, UnreadableRangeFileIsKeptAsideOnceAndTheOthersAreRead) {
    std::mt19937 random(11);
    platform::Storage::Bytes garbage(200);
    for (auto& b : garbage) {
        b = static_cast<std::uint8_t>(random());
    }
    // Decodes cleanly to a number, which is no record, so it must be treated like the random
    // bytes.
    const auto notARecord = platform::amf3::encode(Value(5)).value();
    ASSERT_TRUE(storage_.write("File1to20.conf", garbage).ok());
    ASSERT_TRUE(storage_.write("File41to60.conf", notARecord).ok());
    // This sound file sits between the two damaged ones, which shows that reading goes on after
    // damage.
    const Value kept = record({{"Game21", record({{"door", true}})}});
    writeFile("File21to40.conf", kept);

    auto core = start();
    const auto& aside = core->keptAsideRangeFiles();
    ASSERT_EQ(aside.size(), 2u);
    // The entries follow the order of the ranges.
    EXPECT_EQ(aside[0].file, "File1to20.conf");
    EXPECT_EQ(aside[0].keptAs, "File1to20.conf.damaged1");
    EXPECT_EQ(aside[1].keptAs, "File41to60.conf.damaged1");
    EXPECT_EQ(bytes("File1to20.conf.damaged1"), garbage);
    EXPECT_EQ(bytes("File41to60.conf.damaged1"), notARecord);
    EXPECT_TRUE(bytes("File1to20.conf").empty()) << "the range starts afresh";
    // rangeObjects is indexed by position in the range table and not by level: 0 is 1to20 and 1 is
    // 21to40.
    EXPECT_EQ(core->rangeObjects[0], Value::record());
    EXPECT_EQ(core->rangeObjects[1], kept);
    // Damage to a range file is reported apart from damage to the main file.
    EXPECT_TRUE(core->keptAsideFile().empty());

    // The first start left empty files in the damaged ones' places. Empty counts as fresh, so
    // nothing is moved a second time.
    auto next = start();
    EXPECT_TRUE(next->keptAsideRangeFiles().empty()) << "kept aside once";
    EXPECT_FALSE(storage_.exists("File1to20.conf.damaged2"));
    EXPECT_EQ(bytes("File1to20.conf.damaged1"), garbage);
}

// Runs the restore directly on a prepared record, because a start always runs on page 2 and some
// fields are restored on that page alone.
TEST_F(SaveFiles, RestoreRules) {
    struct Case {
        const char* rule;
        Value saved; // the main record's entries besides `tcoin`
        int frame;   // page on which the restore runs: 2 at start, 10 for a cloud copy
        const char* field;
        Value expected;
    };
    // The legacy rows turn on a key being present, not on its value: level 3 is saved as 0 and
    // still listed. Saved as 12 then 3, the ids come out ascending behind the filler slot, as 0,
    // 3, 12. If the list itself is saved, {0, 9} stands and the legacy key for level 3 adds
    // nothing.
    const Case cases[] = {
        {"if present", record({{"ssnum", 12}}), 2, "ssnum", 12},
        {"if present, absent key", record({}), 2, "Fframe", 1},
        {"if present, null", record({{"Fframe", Value::null()}}), 2, "Fframe", 1},
        {"text converted", record({{"levels_completed_totally", "12"}}), 2, "levels_completed_totally", 12},
        {"level version", record({{"L77", 4}}), 2, "L77", 4},
        {"page 2", record({{"languge", "spanish"}, {"bgsoundoff", false}}), 2, "languge", "spanish"},
        {"page 2 only", record({{"languge", "spanish"}, {"bgsoundoff", false}}), 10, "languge", "english"},
        {"page 2 only, sound", record({{"bgsoundoff", false}}), 10, "bgsoundoff", true},
        {"always, absent", record({}), 2, "LangEnter", false},
        {"always", record({{"LangEnter", true}}), 10, "LangEnter", true},
        {"not restored", record({{"MyFrame", 9}, {"LevSelId5", 3}}), 2, "MyFrame", 0},
        {"not restored, LevSelId5", record({{"LevSelId5", 3}}), 2, "LevSelId5", 0},
        {"built from legacy keys",
         record({{"isAllreadyEnter_level_12", true}, {"isAllreadyEnter_level_3", 0}}), 2,
         "isAllreadyEnter_level", list({0, 3, 12})},
        {"built, the list wins",
         record({{"isAllreadyEnter_level", list({0, 9})}, {"isAllreadyEnter_level_3", 1}}), 2,
         "isAllreadyEnter_level", list({0, 9})},
        {"built walkthroughs", record({{"isWalkthroughEnabled_level_id_350", true}}), 2,
         "arrWalkthroughEnabled", list({0, 350})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A Value is a handle to its record, so adding the wallet without a copy would change the
        // table's own row.
        Value saved = c.saved.deepCopy();
        saved.set("tcoin", 30);
        // Without a main file the start begins from initial values, so nothing from the previous
        // row can be mistaken for a restored field.
        ASSERT_TRUE(storage_.remove(kMainSaveFile).ok());
        auto core = start();
        // The page and the record must both be in place before retriveDatas1, which reads them.
        core->frame = c.frame;
        core->sharedobj3 = saved;
        core->retriveDatas1();
        EXPECT_EQ(FieldTable::instance().get(*core, c.field).value_or(Value()), c.expected);
        EXPECT_EQ(core->totalCoins, 30);
    }
}

// After a restore, a field and its entry in the record are one object. Later changes made through
// the fields therefore reach the file when the record is saved, with no step to copy them back.
TEST_F(SaveFiles, RestoreSharesListsWithTheRecordAndKeepsUnknownKeys) {
    writeFile(kMainSaveFile, record({{"tcoin", 0},
                                     {"SpentCount", list({"", 3})},
                                     {"arrRewInstEnabled2", true},
                                     {"arrRewInstEnabled5", Value::null()},
                                     {"arrRewInstEnabled7", "x"},
                                     {"fromAnOlderVersion", record({{"n", 1}})},
                                     {"completed", record({{"Game4", true}})}}));
    auto core = start();
    // 0 must not be confused with a missing wallet, which would be filled with 50 and leave the
    // record unapplied.
    EXPECT_EQ(core->totalCoins, 0) << "a wallet of 0 is present";
    EXPECT_TRUE(core->levelCompleted(4));

    // Stored back: the field's own list now lives in the record, one object.
    EXPECT_TRUE(core->sharedobj3.get("SSKarrShownHint").sameObject(core->SSKarrShownHint));
    // Here the sharing runs the other way: the saved record did have this list, and the field took
    // it over.
    EXPECT_TRUE(core->sharedobj3.get("SpentCount").sameObject(core->SpentCount));
    EXPECT_TRUE(core->sharedobj3.get("completed").sameObject(core->completion()));

    // Slots 0..101, the id where the legacy key is present; null counts as absent.
    ASSERT_EQ(core->arrRewInstEnabled.size(), 102u);
    // The slot holds its own id and not the saved value: true gives 2 and "x" gives 7, while the
    // null at 5 leaves 0.
    EXPECT_EQ(core->arrRewInstEnabled.at(2), Value(2));
    EXPECT_EQ(core->arrRewInstEnabled.at(5), Value(0));
    EXPECT_EQ(core->arrRewInstEnabled.at(7), Value(7));

    // These three changes go through the fields and the completion record. sharedobj3 is not
    // touched by hand, yet the file must show them all.
    core->SSKarrShownHint.push("1011");
    core->SpentCount.setAt(1, 8);
    core->completion().set("Rew4", true);
    core->MainStorage();
    const Value file = readFile(kMainSaveFile);
    EXPECT_EQ(file.get("SSKarrShownHint"), list({"1011"}));
    EXPECT_EQ(file.get("SpentCount"), list({"", 8}));
    EXPECT_EQ(file.get("completed").get("Rew4"), Value(true));
    EXPECT_EQ(file.get("fromAnOlderVersion"), record({{"n", 1}}));
    EXPECT_TRUE(file.has("arrRewInstEnabled7")) << "legacy keys stay";
}

TEST_F(SaveFiles, StoredLevelRecordsLandInTheirRangeAndSurviveARestart) {
    struct Case {
        int id;
        const char* range;
    };
    // Ids on both sides of the range borders, where a bound off by one would send a record to the
    // wrong file. 293 and 294 belong to 291to292 in spite of its name, so 294 and 295 mark that
    // border.
    const Case cases[] = {{1, "1to20"},      {20, "1to20"},     {21, "21to40"},    {101, "81to101"},
                          {102, "102to110"}, {202, "191to202"}, {203, "203to239"}, {239, "203to239"},
                          {240, "240to290"}, {290, "240to290"}, {291, "291to292"}, {294, "291to292"},
                          {295, "295to324"}, {324, "295to324"}};
    {
        // The inner block destroys this core before the restart, so what is checked afterwards can
        // have come from the files alone.
        auto core = start();
        core->frame = 11; // "game page"
        for (const Case& c : cases) {
            core->ssst = c.id;
            // Several ids share a range, such as 1 and 20, so a store has to add to the range's
            // records and not replace them.
            core->storeData1(record({{"saved", true}, {"id", c.id}}));
        }
        core->MainStorage();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.id);
            const std::string object = std::string("Object") + c.range;
            const std::string game = levelRecordName(c.id);
            // The range file already has the record from storeData1. MainStorage then writes the
            // same range into the main file, which is checked two lines below.
            EXPECT_EQ(readFile(std::string("File") + c.range + ".conf").get(game).get("id"), Value(c.id));
            EXPECT_TRUE(core->sharedobj3.get(object).sameObject(*FieldTable::instance().get(*core, object)));
            EXPECT_EQ(readFile(kMainSaveFile).get(object).get(game).get("id"), Value(c.id));
            // The level's record is one object however it is reached, so a change through
            // levelRecords also shows in the range and in the main record.
            EXPECT_TRUE(core->levelRecords.at(c.id).sameObject(core->sharedobj3.get(object).get(game)));
        }
    }
    auto restarted = start();
    // Checked again from a new core, whose range objects were filled by its start.
    for (const Case& c : cases) {
        const Value range = *FieldTable::instance().get(*restarted, std::string("Object") + c.range);
        EXPECT_EQ(range.get(levelRecordName(c.id)).get("id"), Value(c.id)) << c.id;
    }
}

TEST_F(SaveFiles, RangeObjectsComeFromTheRangeFilesAlone) {
    // The main file's copy of level 7 says 1 and the range file says 2. Reading 2 below proves
    // that the copy in the main file is not used at start.
    writeFile(kMainSaveFile,
              record({{"tcoin", 50}, {"Object1to20", record({{"Game7", record({{"a", 1}})}})}}));
    writeFile("File1to20.conf", record({{"Game7", record({{"a", 2}})}}));
    ASSERT_TRUE(storage_.write("File21to40.conf", std::string_view("\x0a\x0b")).ok());
    auto core = start();
    EXPECT_EQ(core->rangeObjects[0].get("Game7").get("a"), Value(2));
    EXPECT_EQ(core->rangeObjects[1], Value::record()) << "a damaged range file reads as empty";
    EXPECT_EQ(bytes("File21to40.conf.damaged1").size(), 2u) << "and is kept aside";
}

// Placing a level in the main record and writing its range file are separate decisions. The first
// three rows still write the range file and keep the record in memory; level 325 belongs to no
// range, so neither happens.
TEST_F(SaveFiles, StoresThatPlaceNothingInTheMainRecord) {
    struct Case {
        const char* why;
        int frame;
        int id;
        bool completed;
        bool rangeFileWritten;
    };
    // Id 0 means no level is chosen, yet its record still goes into the first range file, since
    // the lowest range has no lower limit here.
    const Case cases[] = {
        {"before the home page", 9, 7, false, true},
        {"level already completed", 10, 7, true, true},
        {"no level chosen", 11, 0, false, true},
        {"no range above 324", 11, 325, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        auto core = start();
        core->frame = c.frame;
        core->ssst = c.id;
        // The completion has to be set before the store, which consults it.
        if (c.completed) {
            core->completion().set(levelRecordName(c.id), true);
        }
        core->storeData1(record({{"saved", true}}));
        for (const LevelRange& range : kLevelRanges) {
            // Checks all ranges, so a record placed under a wrong range would be noticed too.
            EXPECT_FALSE(core->sharedobj3.has(range.objectName()));
        }
        // Of these ids only 325 is above 20, and that row expects no file, so File1to20.conf is
        // the one to look at in all four rows.
        EXPECT_EQ(!bytes("File1to20.conf").empty(), c.rangeFileWritten && c.id <= 20);
        EXPECT_EQ(core->levelRecords.count(c.id) == 1, c.rangeFileWritten);
        // Empties the range file again. Otherwise the next row would find this row's bytes and
        // could not tell whether its own store wrote anything.
        ASSERT_TRUE(storage_.createEmpty("File1to20.conf").ok());
    }
}

TEST_F(SaveFiles, PlacedRangeFollowsLaterStoresAndAbsentRecordsDoNothing) {
    auto core = start();
    core->frame = 11;
    core->ssst = 7;
    // Places the range object of 1to20 in the main record, which the store of level 8 below
    // depends on.
    core->storeData1(record({{"step", 1}}));
    core->completion().set("Game8", true);
    core->ssst = 8; // completed: not placed again, but the placed range object follows
    core->storeData1(record({{"step", 2}}));
    // Level 8 shows up because the main record holds the range object itself and not a copy made
    // when level 7 was stored.
    EXPECT_EQ(core->sharedobj3.get("Object1to20").get("Game8").get("step"), Value(2));

    // Undefined, null and a number are not records. Comparing the whole file shows that none of
    // them changes or clears what was stored.
    const auto before = bytes("File1to20.conf");
    core->storeData1(Value());
    core->storeData1(Value::null());
    core->storeData1(Value(3));
    EXPECT_EQ(bytes("File1to20.conf"), before);
}

} // namespace
} // namespace shell

namespace shell {
namespace {

// Adopting a cloud copy must also write its levels to the range files. A start fills the range
// objects from those files alone, so games left just in the main record would be gone after the
// restart.
TEST_F(SaveFiles, AnAdoptedCloudRecordKeepsItsLevelsProgressOverARestart) {
    {
        auto core = start();
        core->frame = 10;
        core->ssst = 7;
        // The key "local" exists in this device's game alone. It marks whether the adopted game
        // replaces the old one or is merged into it.
        core->storeData1(record({{"saved", "saved"}, {"local", true}}));
        // The cloud copy is ahead: it carries level 25's game and another game of level 7.
        const Value cloud =
            record({{"tcoin", 120},
                    {"completed", record({{"Game3", true}})},
                    {"Object1to20", record({{"Game7", record({{"saved", "saved"}, {"x", 3}})}})},
                    {"Object21to40", record({{"Game25", record({{"saved", "saved"}})}})}});
        core->adoptMainRecord(cloud);
        EXPECT_EQ(core->totalCoins, 120);
        // The adopted games are in the range objects at once, before any restart.
        EXPECT_EQ(core->rangeObjects[1].get("Game25").get("saved"), Value("saved"));
    }
    auto core = start();
    EXPECT_EQ(core->totalCoins, 120);
    EXPECT_TRUE(core->levelCompleted(3));
    EXPECT_EQ(core->rangeObjects[0].get("Game7").get("x"), Value(3))
        << "the range files hold the adopted games";
    // Level 7's game was replaced whole: x came in with the cloud copy and "local" is gone.
    EXPECT_FALSE(core->rangeObjects[0].get("Game7").has("local"));
    EXPECT_EQ(core->rangeObjects[1].get("Game25").get("saved"), Value("saved"));

    // A record without a wallet is not applied, and its ranges are left alone.
    core->adoptMainRecord(record({{"Object21to40", Value::record()}}));
    EXPECT_EQ(readFile("File21to40.conf").get("Game25").get("saved"), Value("saved"));
}

} // namespace
} // namespace shell
