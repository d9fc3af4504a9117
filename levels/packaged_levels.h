// The levels packaged with the app, each registered as the module "Game<id>" from its definition and
// its art folder resources/Game<id>/ over the engine's shared art in resources/engine/.
#pragma once

#include "engine/api/level.h"
#include "platform/services/module.h"

#include <filesystem>
#include <functional>
#include <vector>

namespace platform {
class Sound;
} // namespace platform

namespace levels {

struct PackagedLevel {
    int id = 0;
    std::function<engine::LevelDefinition()> definition;
};

// Every shipped level, in the order of the list in levels/CMakeLists.txt (its table is written from it).
const std::vector<PackagedLevel>& packagedLevels();

// A shipped level's definition with the texts of its folder in resourceDir, as its module plays it.
engine::LevelDefinition packagedDefinition(int id, const std::filesystem::path& resourceDir);

void registerPackagedLevels(platform::ModuleRegistry& registry, const std::filesystem::path& resourceDir,
                            platform::Sound& sound);

} // namespace levels
