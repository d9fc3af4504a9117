/*
 * Gathers the flag names and child paths a kit row mentions into flat lists, without needing a
 * game or its art. `common` passes a row's shared fields down through `timeline`, `pickups` and
 * `consume`, where the flag names all end in `flag`. An empty name stands for an unused field and
 * is dropped, while duplicates stay in.
 */
#include "engine/kit/parts.h"

namespace engine::kit {

// The name is joined to the row's own path: with base `room.box`, the name `lid` gives
// `room.box.lid`.
void Refs::child(const std::string& name) {
    if (!name.empty()) {
        paths.push_back(base_ + "." + name);
    }
}

void Refs::children(const std::string& prefix, std::size_t n, std::size_t first) {
    // With n 3 and first 0 the suffixes are 0, 1 and 2; n 0 adds nothing.
    for (std::size_t j = first; j < first + n; ++j) {
        child(prefix + std::to_string(j));
    }
}

void Refs::flag(const std::string& name) {
    if (!name.empty()) {
        flagNames.push_back(name);
    }
}

void Refs::flags(const std::vector<std::string>& names) {
    for (const auto& f : names)
        flag(f);
}

void Refs::numberedFlags(const std::string& prefix, int n) {
    for (int j = 1; j <= n; ++j)
        flag(prefix + std::to_string(j));
}

void Refs::pickups(const std::vector<Pickup>& list) {
    for (const auto& p : list) {
        flag(p.takenFlag);
        flags(p.gate);
    }
}

void Refs::consume(const std::vector<Consume>& items) {
    for (const auto& c : items)
        flag(c.when);
}

void Refs::timeline(const Timeline& t) {
    pickups(t.pickups);
    flags(t.endFlags);
    flags(t.endWhen);
    for (const auto& step : t.steps) {
        flags(step.setFlags);
        consume(step.consume);
        flags(step.lent.flags);
        numberedFlags(step.lent.prefix, step.lent.count);
        if (step.lent.item != 0) {
            lentReturns.push_back(step.lent);
        }
        numberedFlags(step.sockets.prefix, step.sockets.count);
        // `start` goes in as it stands, without `base_` in front, unlike a name given to `child`.
        if (!step.start.empty()) {
            paths.push_back(step.start);
        }
        flag(step.startUntil);
        flags(step.showWhen);
        flags(step.afterViewWhen);
    }
}

void Refs::common(const Common& kit) {
    flag(kit.doneFlag);
    flags(kit.doneAlso);
    flags(kit.doneWhenAll);
    flags(kit.gate.flags);
    flags(kit.gate.armWhen);
    consume(kit.solve.consume);
    timeline(kit.timeline);
}

} // namespace engine::kit
