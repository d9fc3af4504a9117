// What a level's hint table names of its flags and its art, for the definition check.
#pragma once

#include "engine/definition_check.h"
#include "engine/hints/hint_table.h"

namespace engine {

void addHintRefs(const HintTable& table, DefinitionRefs& refs);

} // namespace engine
