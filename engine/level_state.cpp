/*
 * Keeps a level's flags, counters, texts and lists as typed values, next to a record of them.
 * `FlagTable` declares the rows; `LevelState` joins the engine's rows with the level's and finds
 * them by name through an index into two parallel vectors, `rows_` and `values_`. A row's start
 * value fixes its type: a typed read of another type gives an empty result, and a write of another
 * type is refused. `set` changes both value and record, while `restore` reads a given record back
 * into the values.
 */
#include "engine/level_state.h"

#include "engine/inventory.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace engine {

using platform::Value;

FlagTable& FlagTable::add(FlagRow row) {
    // The key is the row's name in the record. It differs from the name where the row gives its
    // own, as `currentlabel` does with `labelname`.
    if (row.key.empty()) {
        row.key = row.name;
    }
    rows_.push_back(std::move(row));
    return *this;
}

FlagTable& FlagTable::flag(std::string name, bool start) {
    return add({std::move(name), start, ""});
}
FlagTable& FlagTable::counter(std::string name, int start) {
    return add({std::move(name), start, ""});
}
FlagTable& FlagTable::text(std::string name, std::string start) {
    return add({std::move(name), std::move(start), ""});
}

// The last field makes the row memory-only: `set` keeps it out of the record and `resets` leaves
// its value alone.
FlagTable& FlagTable::memory(std::string name) {
    return add({std::move(name), false, "", true});
}

FlagTable& FlagTable::list(std::string name) {
    return add({std::move(name), IntList{}, ""});
}

// Numbers start at 1, as `checkvariables` reads them: `roll` with 30 declares `roll1` to `roll30`.
FlagTable& FlagTable::flags(const std::string& prefix, int n) {
    for (int i = 1; i <= n; ++i) {
        flag(prefix + std::to_string(i));
    }
    return *this;
}

FlagTable& FlagTable::flags(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        flag(name);
    }
    return *this;
}

FlagTable FlagTable::engineRows(const Settings& settings) {
    FlagTable t;
    t.flag("task1").flag("task2").flag("task3");
    t.flag("task_show").flag("task1_show").flag("task2_show").flag("task3_show");
    t.counter("pcount").counter("timeCount").counter("hintnum");
    t.add({"currentlabel", std::string(LevelState::kResumeDefault), "labelname"});
    t.flags("roll", 30);
    // One counter per stack frame entry: two entries give `Gobj1` and `Gobj2`.
    for (std::size_t k = 1; k <= settings.stackFrames.size(); ++k) {
        t.counter("Gobj" + std::to_string(k));
    }
    if (settings.saveMarker == SaveMarker::SaveCheck) {
        t.flag("saveCheck");
    }
    return t;
}

// Reads `v` as the type that `like` holds, without converting: the text "1" for a counter gives
// nullopt, and `restore` then keeps the start value.
std::optional<FlagValue> flagFromValue(const Value& v, const FlagValue& like) {
    if (std::holds_alternative<bool>(like)) {
        return v.isBool() ? std::optional<FlagValue>(v.asBool()) : std::nullopt;
    }
    if (std::holds_alternative<int>(like)) {
        // NaN and infinity have no int value, so they are refused before `asInt`.
        if (!v.isNumber() || !std::isfinite(v.asNumber())) {
            return std::nullopt;
        }
        return FlagValue(v.asInt());
    }
    if (std::holds_alternative<IntList>(like)) {
        const platform::Array* items = v.asArray();
        if (items == nullptr) {
            return std::nullopt;
        }
        IntList list;
        for (std::size_t j = 0; j < items->size(); ++j) {
            const Value item = items->get(j);
            // One bad entry rejects the whole list: [1, 2.5] gives nullopt, not [1].
            if (!item.isNumber() || item.asNumber() != std::floor(item.asNumber())) {
                return std::nullopt;
            }
            list.push_back(item.asInt());
        }
        return FlagValue(std::move(list));
    }
    return v.isString() ? std::optional<FlagValue>(v.asString()) : std::nullopt;
}

Value valueFromFlag(const FlagValue& v) {
    return std::visit(
        [](const auto& x) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, IntList>) {
                Value a = Value::array();
                for (int n : x) {
                    a.push(Value(n));
                }
                return a;
            } else {
                return Value(x);
            }
        },
        v);
}

LevelState::LevelState(const Settings& settings, const FlagTable& levelFlags) {
    const FlagTable engine = FlagTable::engineRows(settings);
    // The engine's table goes first, so its rows win over a level's rows of the same name.
    for (const FlagTable* table : {&engine, &levelFlags}) {
        for (const auto& r : table->rows()) {
            if (index_.count(r.name) != 0) {
                continue; // a level repeating an engine name keeps the engine's row
            }
            index_.emplace(r.name, rows_.size());
            rows_.push_back(r);
        }
    }
    // Memory-only rows need their start value here, because `resets` skips them.
    for (const auto& r : rows_) {
        values_.push_back(r.start);
    }
    resets();
}

const FlagRow* LevelState::row(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &rows_[it->second];
}

// An undeclared name or a row of another type reads as false, so a misspelt name goes unnoticed
// here.
bool LevelState::flag(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        return false;
    }
    const auto* b = std::get_if<bool>(&values_[it->second]);
    return b != nullptr && *b;
}

std::optional<FlagValue> LevelState::value(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        return std::nullopt;
    }
    return values_[it->second];
}

// A counter at 0 and an undeclared name look the same; `value` tells them apart.
int LevelState::count(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        return 0;
    }
    const auto* i = std::get_if<int>(&values_[it->second]);
    return i != nullptr ? *i : 0;
}

std::string LevelState::text(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        return {};
    }
    const auto* s = std::get_if<std::string>(&values_[it->second]);
    return s != nullptr ? *s : std::string();
}

IntList LevelState::list(std::string_view name) const {
    const auto it = index_.find(std::string(name));
    if (it == index_.end()) {
        return {};
    }
    const auto* l = std::get_if<IntList>(&values_[it->second]);
    return l != nullptr ? *l : IntList{};
}

// `list` hands out a copy, so the longer list goes back through `set`, which also updates the
// record.
void LevelState::append(std::string_view name, int value) {
    IntList l = list(name);
    l.push_back(value);
    set(name, std::move(l));
}

// The check both setters share: the name must be declared and the value of the row's type. A debug
// build stops at the assert; with NDEBUG the write is dropped silently.
std::optional<std::size_t> LevelState::settable(std::string_view name, const FlagValue& value) const {
    const auto it = index_.find(std::string(name));
    assert(it != index_.end() && "flag not declared in the level's table");
    if (it == index_.end()) {
        return std::nullopt;
    }
    assert(value.index() == rows_[it->second].start.index() && "flag set with a value of another type");
    if (value.index() != rows_[it->second].start.index()) {
        return std::nullopt;
    }
    return it->second;
}

void LevelState::set(std::string_view name, FlagValue value) {
    if (const auto i = settable(name, value)) {
        // Copied, not moved, because the record below still needs the value.
        values_[*i] = value;
        if (!rows_[*i].memoryOnly) {
            record_.set(rows_[*i].key, valueFromFlag(value));
        }
    }
}

// The record keeps its earlier entry until the next `set` of this row.
void LevelState::setUnsaved(std::string_view name, FlagValue value) {
    if (const auto i = settable(name, value)) {
        values_[*i] = std::move(value);
    }
}

// Goes past the rows: the key is used as given, and the value that `flag` or `count` reads does
// not change.
void LevelState::write(std::string_view key, Value value) {
    record_.set(key, std::move(value));
}

void LevelState::erase(std::string_view key) {
    record_.erase(key);
}

// Puts the values back to their starts and empties the held items; the record is not touched.
void LevelState::resets() {
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!rows_[i].memoryOnly) {
            values_[i] = rows_[i].start;
        }
    }
    invFrameHint.clear();
}

// Repairs a bad record instead of failing: what cannot be used is replaced or dropped, and the
// report says how much.
RestoreReport LevelState::restore(const Value& record, const RestoreRules& rules) {
    RestoreReport report;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const FlagRow& r = rows_[i];
        // Each row starts over first, memory-only ones too, so a key missing from the record
        // leaves no old value behind.
        values_[i] = r.start;
        if (r.memoryOnly || !record.has(r.key)) {
            continue;
        }
        auto read = flagFromValue(record.get(r.key), r.start);
        if (!read) {
            ++report.mistypedKeys;
            continue;
        }
        // A negative counter becomes 0: -2 is read as 0 and counted once.
        if (auto* n = std::get_if<int>(&*read); n != nullptr && *n < 0) {
            *n = 0;
            ++report.clampedCounters;
        }
        values_[i] = std::move(*read);
    }

    // Neither lookup can fail: `engineRows` declares `currentlabel` as a text, and the constructor
    // lets no level row replace it.
    std::string& label = std::get<std::string>(values_[index_.at("currentlabel")]);
    if (rules.resumable && !rules.resumable(label)) {
        label = std::string(kResumeDefault);
        report.labelReplaced = true;
    }

    // Without the key the held items of the state stay as they are (the level's own start).
    if (record.has("invFrameHint")) {
        invFrameHint.clear();
        const Value list = record.get("invFrameHint");
        const platform::Array* items = list.asArray();
        const std::size_t n = items != nullptr ? items->size() : 0;
        for (std::size_t j = 0; j < n; ++j) {
            const Value v = items->get(j);
            // An entry that is not a whole number becomes frame 0, which the range test refuses.
            // With 20 item frames, 20 being the empty one, [3, 2.5, 20, 7] leaves [3, 7] and
            // counts two dropped. Good entries beyond the number of slots are dropped as well.
            const bool isFrame = v.isNumber() && v.asNumber() == std::floor(v.asNumber());
            const int frame = isFrame ? v.asInt() : 0;
            const bool good = frame >= 1 && frame <= rules.itemFrames && frame != rules.emptyFrame;
            if (!good || invFrameHint.size() >= static_cast<std::size_t>(Inventory::kSlots)) {
                ++report.droppedItems;
                continue;
            }
            invFrameHint.push_back(frame);
        }
    }
    return report;
}

// An empty list counts as all set, so callers for whom empty means "no condition" must test for it
// first.
bool LevelState::allSet(const std::vector<std::string>& flags) const {
    return std::all_of(flags.begin(), flags.end(), [this](const std::string& f) { return flag(f); });
}

// An empty list gives false.
bool LevelState::anySet(const std::vector<std::string>& flags) const {
    return std::any_of(flags.begin(), flags.end(), [this](const std::string& f) { return flag(f); });
}

// Tests the flags numbered 1 to k. With k below 1 the answer is false, unlike `allSet` on an empty
// list.
bool LevelState::checkvariables(int k, std::string_view prefix) const {
    if (k < 1) {
        return false;
    }
    for (int n = 1; n <= k; ++n) {
        if (!flag(std::string(prefix) + std::to_string(n))) {
            return false;
        }
    }
    return true;
}

} // namespace engine
