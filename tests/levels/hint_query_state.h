// A game state for the hint evaluator, written out by hand: the view, the flags set, the stop label
// of each tested clip, the items the visible slots show, the hidden hotspots and suppressed entries.
#pragma once

#include "engine/hints/hint_rules.h"

#include <map>
#include <set>
#include <string>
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

} // namespace hinttest
