// The five id families that share one hosting contract each, and the names of level modules. Only an
// id from 1 to 324 names a level: module names and file names are made from such an id alone.
#pragma once

#include "base/level_ids.h"

#include <optional>
#include <string>

namespace shell {

inline constexpr int kFirstLevelId = 1;
inline constexpr int kLastLevelId = kLevelCount;

enum class LevelFamily {
    None,       // no level id
    Engine,     // 1..101 and 291..294: the packaged engine's contract, every packaged level
    SubGame,    // 102..202: six sub-games in a container
    Container,  // 203..239
    CommonUi,   // 240..290: the common-UI family, whose root holds the singleton
    Renumbered, // 295..324: shown as the id minus 4
};

// Tested in this order, as the host does; ids above 324 fall in none.
constexpr LevelFamily levelFamily(int id) {
    if (id < kFirstLevelId || id > kLastLevelId) {
        return LevelFamily::None;
    }
    if (id <= 101 || isStarterLevel(id)) {
        return LevelFamily::Engine;
    }
    if (id <= 202) {
        return LevelFamily::SubGame;
    }
    if (id <= 239) {
        return LevelFamily::Container;
    }
    if (id <= 290) {
        return LevelFamily::CommonUi;
    }
    return LevelFamily::Renumbered;
}

constexpr bool isLevelId(int id) {
    return id >= kFirstLevelId && id <= kLastLevelId;
}

// Sub-game number and position for ids 102..202; none outside.
struct SubGamePlace {
    int selectedGameId;
    int GameIDS;
};
constexpr std::optional<SubGamePlace> subGamePlace(int id) {
    constexpr struct {
        int first, last, game;
    } kSubGames[] = {{102, 116, 1}, {117, 131, 2}, {132, 146, 3},
                     {147, 162, 4}, {163, 187, 5}, {188, 202, 6}};
    for (const auto& sub : kSubGames) {
        if (id >= sub.first && id <= sub.last) {
            return SubGamePlace{sub.game, id - sub.first + 1};
        }
    }
    return std::nullopt;
}

// The extension of a downloaded module's detached signature, beside the module file.
inline constexpr const char* kSignatureExtension = ".sig";

// "Game" + id: the name a packaged module is registered under; none for a non-level id.
inline std::optional<std::string> levelModuleName(int id) {
    if (!isLevelId(id)) {
        return std::nullopt;
    }
    return "Game" + std::to_string(id);
}
// "Game" + id + extension: a downloaded module's file in app storage and on the level server.
inline std::optional<std::string> levelModuleFile(int id) {
    if (!isLevelId(id)) {
        return std::nullopt;
    }
    return moduleFileName(id);
}

// The level after id in the next-level order: the starter levels first, then 1 upward, 290 followed by
// the renumbered family from 295; after 324 comes 325, which names no level.
constexpr int nextLevelId(int id) {
    if (id == 294) {
        return 1;
    }
    if (id == 290) {
        return 295;
    }
    return id + 1;
}

// The level name of the start analytics event: "L1".."L4" for the starter levels, else the id.
inline std::string levelStartName(int id) {
    return isStarterLevel(id) ? shownLevelNumber(id) : std::to_string(id);
}

} // namespace shell
