// Text of a display object as the engine writes it (clock, score, item names, counters): a text
// field's text.
#pragma once

#include "platform/runtime/display_object.h"

#include <string>

namespace engine {

void setText(platform::DisplayObject& object, const std::string& text);
std::string text(const platform::DisplayObject& object);

} // namespace engine
