/*
 * Builds L2's level definition in order: the shared starter base, the flag table and inner views,
 * the parts that add scenes, drop rules, hints and clips, and last the level's own UI.
 */
#include "levels/starter2/starter2.h"

#include "levels/starter/starter.h"

namespace starter2 {

namespace {

// `Data_292`: the level's flags by purpose.
engine::FlagTable flags() {
    engine::FlagTable t;
    t.flags({"towel_taken1", "oil_taken1", "doll_taken1", "hammer", "stand_taken1"});
    t.flags("puzz_piece", 12);
    t.flags({"hammer_hit", "doll_hit1", "oil_hit1", "towel_hit1"});
    t.flags("puzz_hit", 6);
    t.flags("puzzle_solvd", 5);
    t.flags({"num1_Corrected", "num4_Corrected", "num_Typed1", "Clue_saw1"});
    return t;
}

} // namespace

engine::LevelDefinition definition() {
    engine::LevelDefinition d = starter::definition(kLevelId, WeightMachine, kScoreClip);
    d.flags = flags();
    d.examine = {{WeightMachine, "iner1"}};
    // Runs over items 5 to 10, so the six dirty pieces share one inner view. The loop relies on
    // Clean1 (11) following them directly in Item.
    for (int piece = Dirty1; piece < Clean1; ++piece) {
        d.examine.push_back({piece, "iner2"});
    }
    // The visited-hotspot table, as L3's; 1 is the towel's spot.
    d.main2Arr = starter::visitedHotspots();
    engine::addParts(d, {addScenes, addItemRules, hintTable, kitRows});
    starter::addLevelUi(d, "Symbol1copy18_78", "L2", std::string(kScoreClip) + ".next_level");
    return d;
}

} // namespace starter2
