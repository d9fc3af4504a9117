// The news panel's two banners of the maker's other games: which entry each shows, and how a press
// moves it on. Positions only move forward and stay within their lists.
#pragma once

#include <cstdint>

namespace shell {

inline constexpr std::int32_t kNewsBanner1Games = 20;
inline constexpr std::int32_t kNewsBanner2Games = 12;

struct NewsBanners {
    std::int32_t first = 1;  // fpromonews1
    std::int32_t second = 1; // fpromonews2

    // A stored position outside its list is taken as the nearest end.
    static NewsBanners fromRecord(std::int32_t first, std::int32_t second);
    bool secondLayout() const { return second >= kNewsBanner2Games; }
    // The notice shows (dimmed when no update waits) once banner 1 reached its last game.
    bool noticeAlways() const { return first >= kNewsBanner1Games; }
    void pressFirst();
    void pressSecond();
};

} // namespace shell
