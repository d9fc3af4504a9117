// What the recording URL opener was asked to open, for the promotion pages' tests.
#pragma once

#include "shell_run.h"

#include <string>

namespace shell::promo {

// Addresses opened or refused so far.
inline int urlOpens(const run::ShellRun& run) {
    int count = 0;
    for (const std::string& entry : run.recorder.entries()) {
        count += entry.starts_with("url open") || entry.starts_with("url refused") ? 1 : 0;
    }
    return count;
}

// The last entry of the URL opener ("url open <address>"), "" when none.
inline std::string lastUrl(const run::ShellRun& run) {
    for (auto it = run.recorder.entries().rbegin(); it != run.recorder.entries().rend(); ++it) {
        if (it->starts_with("url ")) {
            return *it;
        }
    }
    return "";
}

} // namespace shell::promo
