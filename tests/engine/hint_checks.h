// Small checks the hint tests share: an object's visibility and a clip's frame by instance path.
#pragma once

#include "harness.h"

#include <string>

namespace fixture {

inline bool visible(Harness& h, const std::string& path) {
    auto o = h.find(path);
    return o && o->visible();
}

inline int frameOf(Harness& h, const std::string& path) {
    auto c = h.game().child<platform::Clip>(path);
    return c ? c->currentFrame() : 0;
}

} // namespace fixture
