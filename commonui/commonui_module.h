// The packaged module "TCommonui": its classes (menus, pause panel, chooser, level-complete page,
// scroll bar) from resources/commonui/, and its root, whose first frame sets `commonObj`.
#pragma once

#include "commonui/common_code.h"
#include "platform/services/module.h"

#include <filesystem>
#include <memory>

namespace commonui {

inline constexpr const char* kModuleName = "TCommonui";

// The module's definition around one singleton (a new CommonCode when none is given).
std::unique_ptr<platform::ModuleDefinition> makeDefinition(std::filesystem::path resourceDir,
                                                           std::shared_ptr<CommonCode> singleton = nullptr);
// Registers "TCommonui": each load makes its definition anew, around the given singleton.
void registerModule(platform::ModuleRegistry& registry, std::filesystem::path resourceDir,
                    std::shared_ptr<CommonCode> singleton = nullptr);

} // namespace commonui
