#include "levels/starter3/starter3.h"

#include "levels/starter/starter.h"

namespace starter3 {

namespace {

// `Data_293`: the taken flags, the use flags, then the puzzles'.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"stone_taken", "axe_taken",     "bond1_taken", "karandi_taken", "knife_taken",
             "wheel_taken", "bucket1_taken", "bond2_taken", "bucket2_taken", "axe_hit",
             "knife2_hit",  "knife_hit",     "bond_hit",    "karandi_hit",   "wheel_hit",
             "bucket_hit",  "bucket2_hit",   "stone_hit",   "puzzle_solvd5", "num4_Corrected",
             "tape_piece",  "num_Typed1"});
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d = starter::definition(kLevelId, BucketOfWater, kScoreClip);
    d.settings.levelCompleteClip = "Symbol1copy34_228";
    d.flags = flags();
    d.examine = {{SecondBond, "iner1"}};
    // The visited-hotspot table, as L2's; "zoom11" has no entry.
    d.main2Arr = starter::visitedHotspots();
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    starter::addLevelUi(d, "Symbol1copy18_74", "L3", std::string(kScoreClip) + ".next_level");
    return d;
}

} // namespace starter3
