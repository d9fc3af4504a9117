// What the economy's panels and boxes ask of their clips: whether one shows on a page, and a clip of
// its art that may be missing.
#pragma once

#include "platform/runtime/clip.h"
#include "platform/runtime/display_object.h"

#include <memory>
#include <string_view>

namespace shell {

// Visible and held by a page: a panel hidden, or taken off its holder, is not showing.
inline bool showingOnPage(const std::shared_ptr<platform::Clip>& panel) {
    return panel && panel->visible() && panel->parent() != nullptr;
}

// The clip at path below in, or null when the art has none there.
inline std::shared_ptr<platform::Clip> clipIn(const std::shared_ptr<platform::DisplayObject>& in,
                                              std::string_view path) {
    return in ? in->child<platform::Clip>(path) : nullptr;
}

} // namespace shell
