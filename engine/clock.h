// Time and score texts of the level: the clock's minutes:seconds and the score page's figure.
#pragma once

#include <string>

namespace engine {

// "MM:SS" with at least two digits each: 65 s give "01:05", two hours "120:00".
std::string clockText(int seconds);

// 1000 + 1,000,000 / seconds, a quotient ending in .5 rounded up; less than one second counts as one,
// so a game finished before the first tick still gets a finite score.
int scoreFor(int seconds);

} // namespace engine
