// Small file helpers for the stand-ins' device folder: the state that the phone, not the app, would
// keep (the game-services account, the notification permission, the analytics log).
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// Null when the file is missing or is not JSON.
nlohmann::json readJsonFile(const std::filesystem::path& path);
// Writes a temporary file beside the target and renames it over, so a reader never sees half a file.
bool writeFileAtomically(const std::filesystem::path& path, const std::string& contents);
bool appendLine(const std::filesystem::path& path, const std::string& line);

} // namespace platform
