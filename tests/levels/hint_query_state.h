// A game state for the hint evaluator, written out by hand: the view, the flags set, the stop label
// of each tested clip, the items the visible slots show, the hidden hotspots and suppressed entries.
#pragma once

#include "engine/api/level.h"
#include "engine/hints/hint_rules.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace hinttest {

struct State : engine::HintQuery {
    std::string at;
    std::set<std::string> flags;
    std::map<std::string, std::string> stops;
    std::vector<int> held;
    std::set<std::string> hiddenSpots;
    std::set<int> seen; // seeHintArr entries at 1

    std::string view() const override { return at; }
    bool flag(std::string_view name) const override { return flags.count(std::string(name)) != 0; }
    int count(std::string_view) const override { return 0; }
    std::string stop(std::string_view clip) const override {
        const auto found = stops.find(std::string(clip));
        return found == stops.end() ? std::string() : found->second;
    }
    std::vector<int> heldVisible() const override { return held; }
    bool hotspotVisible(const std::string& name) const override { return hiddenSpots.count(name) == 0; }
    bool suppressed(int hid) const override { return seen.count(hid) != 0; }
};

// The evaluator's choice against the kind and the target a row expects (go-to: room and HID; hotspot:
// HID; item: its frame; clue and spot: the page).
inline void expectTarget(const engine::HintChoice& choice, engine::HintKind kind, const std::string& room,
                         int number) {
    using engine::HintKind;
    EXPECT_EQ(choice.kind, kind);
    switch (kind) {
    case HintKind::GoTo:
        EXPECT_EQ(choice.room, room);
        EXPECT_EQ(choice.hid, number);
        break;
    case HintKind::Hotspot:
        EXPECT_EQ(choice.hid, number);
        break;
    case HintKind::Item:
        EXPECT_EQ(choice.item, number);
        break;
    case HintKind::Back:
    case HintKind::None:
        break;
    default:
        EXPECT_EQ(choice.page, number);
    }
}

// The same, and the key it is charged under.
inline void expectChoice(const engine::HintChoice& choice, engine::HintKind kind, const std::string& room,
                         int number, std::optional<int> key) {
    expectTarget(choice, kind, room, number);
    EXPECT_EQ(choice.key, key);
}

// The same, and the step the choice takes before its hint.
inline void expectChoice(const engine::HintChoice& choice, engine::HintKind kind, const std::string& room,
                         int number, std::optional<int> key, engine::PreAction pre) {
    expectChoice(choice, kind, room, number, key);
    EXPECT_EQ(choice.pre, pre);
}

// The state a table row describes: its own `state`, else its view and whichever of flags, stops,
// held items, hidden hotspots and seen entries it gives.
template <class Row> State stateOf(const Row& row) {
    if constexpr (requires { row.state; }) {
        return row.state;
    } else {
        State s;
        s.at = row.view;
        if constexpr (requires { row.flags; }) {
            s.flags = row.flags;
        }
        if constexpr (requires { row.stops; }) {
            s.stops = row.stops;
        }
        if constexpr (requires { row.held; }) {
            s.held = row.held;
        }
        if constexpr (requires { row.hidden; }) {
            s.hiddenSpots = row.hidden;
        }
        if constexpr (requires { row.seen; }) {
            s.seen = row.seen;
        }
        return s;
    }
}

// The choice against a row's kind, target and key, and its step before the hint when it names one.
template <class Row> void expectRow(const engine::HintChoice& choice, const Row& row) {
    if constexpr (requires { row.pre; }) {
        expectChoice(choice, row.kind, row.room, row.number, row.key, row.pre);
    } else {
        expectChoice(choice, row.kind, row.room, row.number, row.key);
    }
}

// Asks the table once for each row's state and checks the choice, each under the row's `what`.
template <class Rows, class StateOf, class Check>
void expectRows(const engine::HintTable& table, const Rows& rows, StateOf state, Check check) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        check(engine::chooseHint(table, state(row)), row);
    }
}
template <class Rows, class StateOf>
void expectRows(const engine::HintTable& table, const Rows& rows, StateOf state) {
    expectRows(table, rows, state,
               [](const engine::HintChoice& choice, const auto& row) { expectRow(choice, row); });
}
template <class Rows> void expectRows(const engine::HintTable& table, const Rows& rows) {
    expectRows(table, rows, [](const auto& row) { return stateOf(row); });
}

// Every boolean flag of a level: a game played to its last step.
inline std::set<std::string> allFlags(const engine::LevelDefinition& level) {
    std::set<std::string> flags;
    for (const auto& row : level.flags.rows()) {
        if (std::holds_alternative<bool>(row.start)) {
            flags.insert(row.name);
        }
    }
    return flags;
}
inline std::set<std::string> without(std::set<std::string> flags,
                                     std::initializer_list<const char*> missing) {
    for (const char* f : missing) {
        flags.erase(f);
    }
    return flags;
}

} // namespace hinttest
