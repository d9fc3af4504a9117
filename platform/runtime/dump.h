// Readable dumps of a display subtree, for tests and the headless runner: an indented text with one
// line per object, or the same facts as JSON.
#pragma once

#include "platform/runtime/display_object.h"

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// e.g.  gameMc:GameMc frame=3/12 "main1" stopped at (0,0)
//         playbtn:Button frame=1/2 at (10,20) hidden
std::string dumpText(const DisplayObject& root);
nlohmann::ordered_json dumpJson(const DisplayObject& root);

} // namespace platform
