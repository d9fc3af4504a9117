// The hint evaluator: reads a level's hint rows against the state of the moment and says which hint
// fits. It changes nothing, so the whole table can be tested without a display.
#pragma once

#include "engine/api/hint_table.h"
#include "engine/api/hints.h"

#include <functional>
#include <optional>
#include <string>

namespace engine {

HintChoice chooseHint(const HintTable& table, const HintQuery& query);

// The clue page of a clue-panel hint whose rule names none, from the level's table; 0 when no row fits.
int cluePageFor(const HintTable& table, const HintQuery& query);

// The item hint path of the view for the item; null: the slot glows alone.
const ItemPath* itemPathFor(const HintTable& table, const HintQuery& query, int item);

// The step key number a level with key derivation charges: go-to HID, item 100 + item, clue 150 + page.
int derivedKey(HintKind kind, int hid, int item, int page);

} // namespace engine
