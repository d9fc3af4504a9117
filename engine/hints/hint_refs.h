// What a level's hint table names of its flags and its art, for the definition check.
#pragma once

#include "engine/api/hint_table.h"
#include "engine/definition_check.h"

namespace engine {

void addHintRefs(const HintTable& table, DefinitionRefs& refs);

} // namespace engine
