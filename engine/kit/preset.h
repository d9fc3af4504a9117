// Shared defaults of a level's kit rows: a preset is a row of the kit's own type holding what many
// rows share (a lock's press, sounds and opening); each row is a copy of it with its own fields set.
#pragma once

#include <type_traits>
#include <utility>

namespace engine::kit {

template <class Row, class Set>
requires std::is_invocable_v<Set&, Row&> Row from(Row preset, Set set) {
    set(preset);
    return preset;
}

} // namespace engine::kit
