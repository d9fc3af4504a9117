// The host of each id family, one file each beside this header.
#pragma once

#include "catalogue/families/level_family_host.h"

namespace shell::families {

const LevelFamilyHost& engineFamily();     // 1..101 and the starter levels
const LevelFamilyHost& subGameFamily();    // 102..202: six sub-games in a container
const LevelFamilyHost& containerFamily();  // 203..239
const LevelFamilyHost& commonUiFamily();   // 240..290: the common UI's singleton
const LevelFamilyHost& renumberedFamily(); // 295..324: shown as the id minus 4
const LevelFamilyHost& noFamily();         // an id that names no level

} // namespace shell::families
