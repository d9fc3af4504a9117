// L1's item use: the Tape opens its inner view; five drop rules, each once per game.
#include "engine/api/game_face.h"
#include "levels/starter1/starter1.h"

namespace starter1 {

void addItemRules(engine::LevelDefinition& d, const std::shared_ptr<Guide>& guide) {
    // Input stays off until the target's animation ends; the guide waits for it too.
    const auto busy = [guide](engine::GameFace& g) {
        g.enablefalse();
        guide->hintcheck = false;
    };
    const auto rule = [&busy](const char* scene, int item, const char* flag, const char* target,
                              bool progress) {
        engine::DropRule r;
        r.scene = scene;
        r.item = item;
        r.useFlag = flag;
        r.target = target;
        r.hitArea = "";
        r.progress = progress;
        r.then = busy;
        return r;
    };
    engine::DropRule towelOnPanel = rule("zoom2", DippedTowel, "towel_hit2", "WAnim", true);
    towelOnPanel.waitLabel = "a3";
    towelOnPanel.action = engine::TargetAction::None;
    towelOnPanel.then = [busy](engine::GameFace& g) {
        busy(g);
        // Plays on past the stop, so the stop's own script does not run again.
        if (auto panel = g.child<platform::Clip>("WAnim")) {
            panel->gotoAndPlay(panel->frameOf("a3") + 1);
        }
    };
    engine::DropRule cardOnReader = rule("zoom6", AccessCard, "card_hit", "SAnim", true);
    cardOnReader.receiver = "SAnim.light"; // lit once the reader is powered
    cardOnReader.receiverFrame = 2;
    d.dropRules = {
        rule("zoom1", Towel, "towel_hit1", "SAnim", true),
        rule("zoom2", Hammer, "hammer_hit", "WAnim", true),
        towelOnPanel,
        rule("zoom5", TapePiece, "tape_hit", "SAnim", false),
        cardOnReader,
    };
}

} // namespace starter1
