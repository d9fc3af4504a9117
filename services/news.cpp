#include "services/news.h"

#include <algorithm>

namespace shell {

NewsBanners NewsBanners::fromRecord(std::int32_t first, std::int32_t second) {
    return {std::clamp(first, 1, kNewsBanner1Games), std::clamp(second, 1, kNewsBanner2Games)};
}

void NewsBanners::pressFirst() {
    first = std::min(first + 1, kNewsBanner1Games);
}

void NewsBanners::pressSecond() {
    second = std::min(second + 1, kNewsBanner2Games);
}

} // namespace shell
