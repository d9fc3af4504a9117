#include "levels/packaged_levels.h"

#include "engine/packaged_level.h"
#include "levels/level1/level1.h"
#include "levels/level10/level10.h"
#include "levels/level11/level11.h"
#include "levels/level12/level12.h"
#include "levels/level13/level13.h"
#include "levels/level14/level14.h"
#include "levels/level15/level15.h"
#include "levels/level3/level3.h"
#include "levels/level4/level4.h"
#include "levels/level5/level5.h"
#include "levels/level6/level6.h"
#include "levels/level7/level7.h"
#include "levels/level8/level8.h"
#include "levels/level9/level9.h"
#include "levels/starter1/starter1.h"
#include "levels/starter2/starter2.h"
#include "levels/starter3/starter3.h"

#include <stdexcept>

namespace levels {

const std::vector<PackagedLevel>& packagedLevels() {
    // One level a line, so that adding a level touches one line.
    // clang-format off
    static const std::vector<PackagedLevel> levels = {
        {level1::kLevelId, level1::definition},
        {level3::kLevelId, level3::definition},
        {level4::kLevelId, level4::definition},
        {level5::kLevelId, level5::definition},
        {level6::kLevelId, level6::definition},
        {level7::kLevelId, level7::definition},
        {level8::kLevelId, level8::definition},
        {level9::kLevelId, level9::definition},
        {level10::kLevelId, level10::definition},
        {level11::kLevelId, level11::definition},
        {level12::kLevelId, level12::definition},
        {level13::kLevelId, level13::definition},
        {level14::kLevelId, level14::definition},
        {level15::kLevelId, level15::definition},
        {starter1::kLevelId, starter1::definition},
        {starter2::kLevelId, starter2::definition},
        {starter3::kLevelId, starter3::definition},
    };
    // clang-format on
    return levels;
}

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
