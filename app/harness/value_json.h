// Values of records and save files shown as JSON, for the headless runner's answers.
#pragma once

#include "platform/core/value.h"

#include <nlohmann/json.hpp>

namespace app {

// Undefined and unset slots become null; a kind JSON cannot hold becomes {"opaque": marker}.
nlohmann::json toJson(const platform::Value& value);

} // namespace app
