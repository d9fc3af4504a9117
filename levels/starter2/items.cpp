// L2's item use: the weight machine and the dirty pieces open their inner views; eleven drop rules
// on the scene's target `SAnim`, each once per game. The six clean pieces go to the kit's jigsaw.
#include "levels/starter/starter.h"
#include "levels/starter2/starter2.h"

namespace starter2 {

void addItemRules(engine::LevelDefinition& d) {
    using starter::dropOn;
    const std::vector<std::string> allDirty = {"puzz_piece1", "puzz_piece2", "puzz_piece3",
                                               "puzz_piece4", "puzz_piece5", "puzz_piece6"};
    engine::DropRule oil = dropOn("iner2", OilCan, "oil_hit1", "SAnim");
    oil.needs = allDirty;
    engine::DropRule towel = dropOn("iner2", Towel, "towel_hit1", "SAnim");
    towel.needs = allDirty;
    towel.waitLabel = "a2";
    towel.playFrom = "a2"; // it stands there: it plays on without running the stop's script again
    d.dropRules = {
        dropOn("zoom5", Hammer, "hammer_hit", "SAnim"),
        dropOn("iner1", Statue, "doll_hit1", "SAnim"),
        oil,
        towel,
    };
}

} // namespace starter2
