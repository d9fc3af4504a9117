// Word locks: letter wheels that spell the answer.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct WordLock {
    Common kit;
    std::vector<std::string> letters; // a1..a8
    std::string answer;
};

namespace detail {
void bindKind(const Env& env, const WordLock& k);
} // namespace detail

} // namespace engine::kit
