// Shared defaults of a level's kit rows: a preset is a row of the kit's own type holding what many
// rows share (a lock's press, sounds and opening); each row is a copy of it with its own fields set.
#pragma once

#include "engine/kit/parts.h"

#include <string>
#include <type_traits>
#include <utility>

namespace engine::kit {

template <class Row, class Set>
requires std::is_invocable_v<Set&, Row&> Row from(Row preset, Set set) {
    set(preset);
    return preset;
}

// What a level's pick-ups share (the pressed child, the sound, the press, the progress step): each row
// names its item and taken flag, and its child where that differs.
struct PickupPreset {
    Pickup shared;

    Pickup operator()(int item, std::string takenFlag) const {
        Pickup p = shared;
        p.item = item;
        p.takenFlag = std::move(takenFlag);
        return p;
    }
    Pickup operator()(int item, std::string takenFlag, std::string child) const {
        Pickup p = (*this)(item, std::move(takenFlag));
        p.child = std::move(child);
        return p;
    }
    // The pick-up of a display copy: it shows the item but does not give it.
    Pickup shown(int item, std::string takenFlag) const {
        Pickup p = (*this)(item, std::move(takenFlag));
        p.takeable = false;
        return p;
    }
    Pickup shown(int item, std::string takenFlag, std::string child) const {
        Pickup p = shown(item, std::move(takenFlag));
        p.child = std::move(child);
        return p;
    }
};

} // namespace engine::kit
