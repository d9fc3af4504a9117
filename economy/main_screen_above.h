// The main screen a clip of the shell's art sits under, for the frame actions of its library clips.
#pragma once

#include "shell/main_screen.h"

namespace shell {

inline MainScreen* mainScreenAbove(platform::DisplayObject* object) {
    for (platform::DisplayObject* o = object; o != nullptr; o = o->parent()) {
        if (auto* main = dynamic_cast<MainScreen*>(o)) {
            return main;
        }
    }
    return nullptr;
}

} // namespace shell
