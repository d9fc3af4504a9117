// What the levels' registry asks of the engine: a level's definition and art folders made into the
// packaged module "Game<id>" (engine/packaged_level.h builds it).
#pragma once

#include "engine/api/level.h"

#include <filesystem>
#include <functional>
#include <string>

namespace platform {
class ModuleRegistry;
class Sound;
} // namespace platform

namespace engine {

struct PackagedLevelSource {
    int id = 0; // registered as "Game<id>"
    std::function<LevelDefinition()> definition;
    std::filesystem::path engineArt; // the shared engine art folder; a missing folder adds nothing
    std::filesystem::path levelArt;  // the level's own art folder, with its texts
};

std::string moduleName(int id);

// The source's definition with its texts read in, as the module plays it; throws on a text error.
LevelDefinition packagedDefinition(const PackagedLevelSource& source);

// Registers "Game<id>"; each load makes the module anew from the source.
void registerPackagedLevel(platform::ModuleRegistry& registry, PackagedLevelSource source,
                           platform::Sound& sound);

} // namespace engine
