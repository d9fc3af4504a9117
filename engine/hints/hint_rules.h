// The hint evaluator: reads a level's hint rows against the state of the moment and says which hint
// fits. It changes nothing, so the whole table can be tested without a display.
#pragma once

#include "engine/hints/hint_table.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct HintChoice {
    HintKind kind = HintKind::None; // Hotspot, GoTo, Item, Clue, Spot, Back or None
    bool scanned = false;           // a hotspot of a room hint range (the hotspot charge)
    int hid = 0;
    std::string room;
    int item = 0;
    int page = 0; // clue page, or spot page
    std::optional<int> key;
    PreAction pre = PreAction::None;
    std::string moveTo;
    std::function<void(GameFace&)> action; // Run
    bool free = false;                     // a hotspot hint shown without a charge
};

HintChoice chooseHint(const HintTable& table, const HintQuery& query);

// The clue page of a clue-panel hint whose rule names none, from the level's table; 0 when no row fits.
int cluePageFor(const HintTable& table, const HintQuery& query);

// The item hint path of the view for the item; null: the slot glows alone.
const ItemPath* itemPathFor(const HintTable& table, const HintQuery& query, int item);

// The step key number a level with key derivation charges: go-to HID, item 100 + item, clue 150 + page.
int derivedKey(HintKind kind, int hid, int item, int page);

} // namespace engine
