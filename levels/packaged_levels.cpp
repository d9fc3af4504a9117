#include "levels/packaged_levels.h"

#include "engine/api/packaging.h"

#include <stdexcept>

namespace levels {

namespace {

engine::PackagedLevelSource sourceOf(const PackagedLevel& level, const std::filesystem::path& resourceDir) {
    return {level.id, level.definition, resourceDir / "engine", resourceDir / engine::moduleName(level.id)};
}

} // namespace

engine::LevelDefinition packagedDefinition(int id, const std::filesystem::path& resourceDir) {
    for (const PackagedLevel& level : packagedLevels()) {
        if (level.id == id) {
            return engine::packagedDefinition(sourceOf(level, resourceDir));
        }
    }
    throw std::invalid_argument("no level is packaged as " + engine::moduleName(id));
}

void registerPackagedLevels(platform::ModuleRegistry& registry, const std::filesystem::path& resourceDir,
                            platform::Sound& sound) {
    for (const PackagedLevel& level : packagedLevels()) {
        engine::registerPackagedLevel(registry, sourceOf(level, resourceDir), sound);
    }
}

} // namespace levels
