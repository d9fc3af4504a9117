// The screen steps a service class asks for are optional hooks: an unset one is skipped.
#pragma once

#include <functional>

namespace shell {

inline void callHook(const std::function<void()>& hook) {
    if (hook) {
        hook();
    }
}

} // namespace shell
