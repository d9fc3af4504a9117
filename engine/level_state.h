// The level state class `Data_<id>`: the engine's fields and the level's own flags, declared in one
// table (name, type, default), so resetting, restoring and saving are one generic walk. Setting a
// flag writes the level-record key of the same name at the same moment (write-through).
#pragma once

#include "engine/api/level_settings.h"
#include "platform/core/value.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

using IntList = std::vector<int>;
using FlagValue = std::variant<bool, int, std::string, IntList>;

struct FlagRow {
    std::string name;
    FlagValue start; // the start value; its kind is the flag's type
    std::string key; // the record key; the flag's own name unless the engine says otherwise
    // Held in memory only: never written to the record, kept by `resets`, and restored as its start
    // value (a record never carries it).
    bool memoryOnly = false;
};

// A level's flag declarations, in the order it lists them.
class FlagTable {
public:
    FlagTable& flag(std::string name, bool start = false);
    FlagTable& counter(std::string name, int start = 0);
    FlagTable& text(std::string name, std::string start);
    // A flag that lives only as long as the level's state in memory (see FlagRow::memoryOnly).
    FlagTable& memory(std::string name);
    // A list of ints, empty at start (used stars and arrows, in order of use).
    FlagTable& list(std::string name);
    // prefix + "1" .. prefix + n, all false (use flags, socket flags).
    FlagTable& flags(const std::string& prefix, int n);
    // Each name, all false, in the order given.
    FlagTable& flags(std::initializer_list<const char*> names);
    const std::vector<FlagRow>& rows() const { return rows_; }

    // The engine's own rows: the tasks and their shown flags, progress, seconds played, the scene to
    // resume, the puzzle-hint flags, one counter per stackable kind and, for that marker, saveCheck.
    static FlagTable engineRows(const Settings& settings);

private:
    FlagTable& add(FlagRow row);
    std::vector<FlagRow> rows_;
};

// What the restore hook is told about the level, to tell damaged records from good ones.
struct RestoreRules {
    int itemFrames = 30;                                     // item ids are 1 .. itemFrames
    int emptyFrame = 31;                                     // never a held item
    std::function<bool(const std::string& label)> resumable; // a room view or close-up of the level
};

// What restoring dropped from a damaged record.
struct RestoreReport {
    int droppedItems = 0;       // frames outside the level's table and entries beyond slot 30
    bool labelReplaced = false; // an unknown scene label, resumed in "main1"
    int clampedCounters = 0;    // negative counters read as 0
    int mistypedKeys = 0;       // keys of another type than their flag, read as the start value
};

class LevelState {
public:
    static constexpr std::string_view kResumeDefault = "main1";

    LevelState(const Settings& settings, const FlagTable& levelFlags);

    bool knows(std::string_view name) const { return index_.count(std::string(name)) != 0; }
    // Reads; a name the table lacks reads as false, 0 or "".
    bool flag(std::string_view name) const;
    int count(std::string_view name) const;
    std::string text(std::string_view name) const;
    IntList list(std::string_view name) const;
    // Appends to a list flag and writes its record key.
    void append(std::string_view name, int value);
    // The value of any row, as its type; nullopt for a name the table lacks.
    std::optional<FlagValue> value(std::string_view name) const;

    // Sets the flag and writes its record key at once. Setting a name the table lacks is a level bug.
    void set(std::string_view name, FlagValue value);
    // Sets the flag for this run only: its record key is left as it is, so a continued game reads
    // the value last saved (or the start value).
    void setUnsaved(std::string_view name, FlagValue value);
    // Writes an engine key that is no flag (`saved`, `inven<k>`, `invFrameHint`) into the record in use.
    void write(std::string_view key, platform::Value value);
    void erase(std::string_view key);

    // The record in use (`data` of `sharedobj`); writes go there.
    void bind(platform::Value record) { record_ = std::move(record); }
    const platform::Value& record() const { return record_; }

    // Every flag back to its start value and a new empty held-items list; the record is untouched.
    void resets();
    // The restore hook: every flag from the record (missing keys give the start value), validated.
    RestoreReport restore(const platform::Value& record, const RestoreRules& rules);

    // The held items' frames in slot order as last restored (`invFrameHint` of the state class).
    std::vector<int> invFrameHint;

    // prefix + "1" .. prefix + k all true; k < 1 gives false.
    bool checkvariables(int k, std::string_view prefix) const;
    // Whether every named flag is set (true for none); whether any is (false for none).
    bool allSet(const std::vector<std::string>& flags) const;
    bool anySet(const std::vector<std::string>& flags) const;

private:
    const FlagRow* row(std::string_view name) const;
    // The row's index when the name is declared and the value has its type.
    std::optional<std::size_t> settable(std::string_view name, const FlagValue& value) const;

    std::vector<FlagRow> rows_;
    std::vector<FlagValue> values_;
    std::unordered_map<std::string, std::size_t> index_;
    platform::Value record_ = platform::Value::record();
};

// A record value as a flag of this type; nullopt when the kinds differ.
std::optional<FlagValue> flagFromValue(const platform::Value& v, const FlagValue& like);
platform::Value valueFromFlag(const FlagValue& v);

} // namespace engine
