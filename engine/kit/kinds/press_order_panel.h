// Press-order panels: buttons pressed in the right order, with their progress strip and links.
#pragma once
#include "engine/kit/parts.h"

namespace engine::kit {

struct PressOrderPanel {
    Common kit;
    std::vector<std::string> buttons;
    std::vector<std::string> target; // button names in the required order
    bool gateEveryPress = true;      // false: the gate is tested at the full match only
    bool faces = true;               // a right press shows face 2
    std::string progressClip;        // path from the panel
    bool progressPlays = false;      // the progress clip plays on instead of stepping
    int progressFrames = 0;          // >0: the strip shows this many frames per right press of the entry
    std::string secondSound;         // played after the press sound on every press
    // A right press on `pressed` joins the button before it: `linked`'s child `linkChild` goes to
    // `linkLabel` while `linked` shows face 2, and `linkSound` plays. A wrong press undoes the links.
    struct Link {
        std::string pressed, linked;
    };
    std::vector<Link> links;
    std::string linkChild = "h", linkLabel = "end", linkSound;
};

// The paths and flags it names besides those of its place and common part.
void addRefs(Refs& refs, const PressOrderPanel& k);

namespace detail {
void bindKind(const Env& env, const PressOrderPanel& k);
} // namespace detail

} // namespace engine::kit
