// Shell fields by name, for the ones that reach the shell from outside its own code: the save files'
// restore, levels through the shell handle, and the headless runner's print and expect. Every value
// field of ShellState is here under its own name, plus the level versions "L1".."L324", the range
// objects "Object1to20".. and the level records "Game<id>" of the levels opened in this run.
#pragma once

#include "base/shell_state.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shell {

// Assigning a value of another kind to a typed field converts the way a typed field does: numbers
// between int and Number, numeric text to a number, numbers and booleans to text, a number to a
// Boolean (non-zero is true). Anything else, and a value of another kind for a list or record field,
// leaves the field as it was and reports false.
class FieldTable {
public:
    static const FieldTable& instance();

    // None for an unknown name (or a level record not opened in this run).
    std::optional<Value> get(const ShellState& state, std::string_view name) const;
    // False for an unknown name or a value that the field cannot take.
    bool set(ShellState& state, std::string_view name, const Value& value) const;
    // The fields that levels assign through the shell handle (lists they change in place).
    bool levelWritable(std::string_view name) const;

    // Declared names in declaration order, then L1..L324 and the range objects.
    const std::vector<std::string>& names() const { return order_; }
    // Every field as one record, the level records last: what the runner prints.
    Value snapshot(const ShellState& state) const;

    struct Entry {
        std::function<Value(const ShellState&)> get;
        std::function<bool(ShellState&, const Value&)> set;
        bool levelWritable = false;
    };

private:
    FieldTable();
    void add(std::string name, Entry entry);

    std::unordered_map<std::string, Entry> entries_;
    std::vector<std::string> order_;
};

// The conversions of typed fields; each leaves `out` alone and returns false when the value does not fit.
bool assignField(bool& out, const Value& v);
bool assignField(std::int32_t& out, const Value& v);
bool assignField(std::uint32_t& out, const Value& v);
bool assignField(double& out, const Value& v);
bool assignField(std::string& out, const Value& v);

} // namespace shell
