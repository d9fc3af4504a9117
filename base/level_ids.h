// Level ids as the grid shows them: which ids ship with the app, the number a tile shows, and which
// selection page of the level grid holds a tile. Pages 1 to 22 hold the 324 tiles, page 23 promotes
// the maker's other games.
#pragma once

#include "base/shell_state.h"

#include <string>
#include <vector>

namespace shell {

inline constexpr int kSelectionPages = 23;
inline constexpr int kMoreGamesPage = 23;
inline constexpr int kTilesPerPage = 15;
inline constexpr int kFirstStarterId = 291;
inline constexpr int kLastStarterId = 294;
// A level module's file is "Game" + id + this.
inline constexpr const char* kModuleExtension = ".so";

constexpr bool isStarterLevel(int id) {
    return id >= kFirstStarterId && id <= kLastStarterId;
}

// Ids 1..offcount and the starter levels ship with the app; all others are downloaded.
inline bool isPackagedLevel(int id, int offcount) {
    return (id >= 1 && id <= offcount) || isStarterLevel(id);
}

inline std::string moduleFileName(int id) {
    return "Game" + std::to_string(id) + kModuleExtension;
}

// The ids after the starter levels are numbered four less, so the grid's numbers run on from 290
// without a gap; the starter levels have numbers of their own.
inline constexpr int kStarterLevels = kLastStarterId - kFirstStarterId + 1;
constexpr int gridNumberOf(int id) {
    return id > kLastStarterId ? id - kStarterLevels : id;
}
constexpr int idOfGridNumber(int number) {
    return number >= kFirstStarterId ? number + kStarterLevels : number;
}

// The starter levels show "L1".."L4", the others their grid number.
inline std::string shownLevelNumber(int id) {
    if (isStarterLevel(id)) {
        return "L" + std::to_string(id - kFirstStarterId + 1);
    }
    return std::to_string(gridNumberOf(id));
}

// The selection page of a level id: its shown number divided by 15, rounded up, and page 1 for the
// starter levels; 0 for an id outside 1..324.
inline int selectionPageOf(int id) {
    if (id < 1 || id > kLevelCount) {
        return 0;
    }
    if (isStarterLevel(id)) {
        return 1;
    }
    return (gridNumberOf(id) + kTilesPerPage - 1) / kTilesPerPage;
}

// The tiles of a selection page in set-up order; none for the more-games page.
inline std::vector<int> tilesOfPage(int page) {
    std::vector<int> ids;
    if (page < 1 || page >= kMoreGamesPage) {
        return ids;
    }
    for (int shown = kTilesPerPage * page - kTilesPerPage + 1; shown <= kTilesPerPage * page; ++shown) {
        const int id = idOfGridNumber(shown);
        if (id <= kLevelCount) {
            ids.push_back(id);
        }
    }
    if (page == 1) {
        for (int id = kFirstStarterId; id <= kLastStarterId; ++id) {
            ids.push_back(id);
        }
    }
    return ids;
}

// The page group whose LevSelId field remembers a page: 1 for pages 1..7, 2 for 8..14, 3 for 15..17,
// 4 for 18..21, 5 for 22; 0 for any other page.
inline int pageGroupOf(int page) {
    if (page >= 1 && page <= 7) {
        return 1;
    }
    if (page >= 8 && page <= 14) {
        return 2;
    }
    if (page >= 15 && page <= 17) {
        return 3;
    }
    if (page >= 18 && page <= 21) {
        return 4;
    }
    return page == 22 ? 5 : 0;
}

} // namespace shell
