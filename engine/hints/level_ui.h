// The small clips that frame a level (walkthrough, language, rate, earn and plain buttons, the level
// number and item name labels, the clue panel, the coin caption): each wires its one press on its
// first frame. Registered by class name, so any level's art that places them gets their behaviour.
#pragma once

#include "platform/runtime/class_space.h"

namespace engine {

void addLevelUiClips(platform::ClassSpace& space);

} // namespace engine
