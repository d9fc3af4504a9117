// A level's kit rows gathered from the lists its parts write (locks, mechanisms, room copies, ...).
#pragma once

#include "engine/api/kit.h"

#include <initializer_list>

namespace engine::kit {

// The rows of every list, in the order given.
inline Instances joined(std::initializer_list<Instances> lists) {
    Instances rows;
    for (const Instances& list : lists) {
        rows.insert(rows.end(), list.begin(), list.end());
    }
    return rows;
}

} // namespace engine::kit
