// Stepper panels: each group's button steps its tiles on.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct StepperPanel {
    struct Group {
        std::string tilePrefix; // "n"
        int tiles = 0;
        std::string marker; // "S"
        std::string button; // "b"
    };
    Common kit;
    std::vector<int> target; // every tile's face, groups in order
    std::vector<Group> groups = {{"n", 4, "S", "b"}, {"q", 2, "S1", "b1"}, {"h", 4, "R", "b2"}};
};

namespace detail {
void bindKind(const Env& env, const StepperPanel& k);
} // namespace detail

} // namespace engine::kit
