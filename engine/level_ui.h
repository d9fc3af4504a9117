// The small clips that frame a level (walkthrough, language, rate, earn and plain buttons, the level
// number and item name labels, the clue panel, the coin and language captions, an animation played by a
// press): each wires its one press on its first frame. Registered by class name, so any level's art that
// places them gets their behaviour.
#pragma once

#include "platform/runtime/class_space.h"

#include <map>
#include <string>

namespace engine {

// `aliases`: further class names of a kind (class name -> kind name).
void addLevelUiClips(platform::ClassSpace& space, const std::map<std::string, std::string>& aliases = {});

} // namespace engine
