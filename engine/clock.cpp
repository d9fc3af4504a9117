#include "engine/clock.h"

#include <algorithm>

namespace engine {

namespace {
std::string twoDigits(int n) {
    return n < 10 ? "0" + std::to_string(n) : std::to_string(n);
}
} // namespace

std::string clockText(int seconds) {
    seconds = std::max(seconds, 0);
    return twoDigits(seconds / 60) + ":" + twoDigits(seconds % 60);
}

int scoreFor(int seconds) {
    const long long s = std::max(seconds, 1);
    // round(1e6 / s) with halves up, in integers: floor((2e6 + s) / 2s).
    return 1000 + static_cast<int>((2'000'000LL + s) / (2 * s));
}

} // namespace engine
