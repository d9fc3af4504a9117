// What the economy's panels and boxes ask of their clips: whether one shows on a page.
#pragma once

#include "platform/runtime/clip.h"

#include <memory>

namespace shell {

// Visible and held by a page: a panel hidden, or taken off its holder, is not showing.
inline bool showingOnPage(const std::shared_ptr<platform::Clip>& panel) {
    return panel && panel->visible() && panel->parent() != nullptr;
}

} // namespace shell
