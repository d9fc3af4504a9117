// The shipped levels as packaged modules: each registers as "Game<id>" with its definition and the
// art of resources/Game<id>/.
#pragma once

#include "platform/runtime/sound.h"
#include "platform/services/module.h"

#include <filesystem>

namespace levels {

void registerPackagedLevels(platform::ModuleRegistry& registry, const std::filesystem::path& resourceDir,
                            platform::Sound& sound);

} // namespace levels
