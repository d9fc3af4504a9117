// Level 15's item rules: the Anchor, Key, Bag and Knife on their targets, the Hearts and Crabs each on
// its own socket, the Balls into the first open hole, and the tasks that rest on the Crabs and Hearts.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level15/level15.h"
#include "platform/runtime/clip.h"

namespace level15 {

using engine::DropRule;
using engine::GameFace;
using engine::on;

namespace {

constexpr platform::Millis kOpenDelay = 300;

DropRule use(const char* scene, int item, const char* target, const char* hit, bool progress) {
    return engine::useOn(scene, item, "i" + std::to_string(item) + "_Hit", target,
                         {.hitArea = hit, .progress = progress});
}

bool all(const GameFace& g, int from, int to) {
    for (int k = from; k <= to; ++k) {
        if (!on(g, ("i" + std::to_string(k) + "_Hit").c_str())) {
            return false;
        }
    }
    return true;
}

// The socket of an item on a receiver `B`; the socket's end tests the set (kit.cpp).
DropRule socket(const char* scene, int item, int place, const char* hit, const char* sound, bool progress) {
    DropRule r = use(scene, item, "", hit, progress);
    r.target = std::string("close") + (scene + 4) + ".B.B" + std::to_string(place);
    r.sound = sound;
    return r;
}

// A Ball into hole K, once its cover is off; the fifth sets `opened` and opens the compartment.
DropRule hole(int k) {
    DropRule r{.scene = "zoom15",
               .item = Ball,
               .useFlag = "i" + std::to_string(k) + "_Hit",
               .target = "close15.B.B" + std::to_string(k),
               .hitArea = "",
               .waitLabel = "open",
               .playFromFrame = 3};
    // With all five in and no Ball held the holes are done and the compartment opens: the drop that
    // sets `opened` starts the step (a later drop finds the holes used).
    r.then = [](GameFace& g) {
        if (all(g, 1, 5) && g.state().count("Gobj1") == 0) {
            g.state().set("opened", true);
        }
    };
    r.later = {{.delay = kOpenDelay, .when = {"opened"}, .clip = "close15.B", .stop = true}};
    return r;
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    d.dropRules = {
        use("zoom40", Anchor, "close40.B", "f", true),
        use("zoom43", Key, "close43.B", "f", false),
        use("zoom42", Bag, "close42.B", "", true),
        use("zoom36", Knife, "close36.B", "f", false),
        socket("zoom22", Heart1, 1, "", "ObjectFix", true),
        socket("zoom22", Heart2, 2, "", "ObjectFix", true),
        socket("zoom22", Heart3, 3, "", "ObjectFix", false),
        socket("zoom11", Crab1, 1, "f", "tick", false),
        socket("zoom11", Crab2, 2, "", "tick", false),
        socket("zoom11", Crab3, 3, "", "tick", false),
        socket("zoom11", Crab4, 4, "", "tick", false),
        hole(1),
        hole(2),
        hole(3),
        hole(4),
        hole(5),
    };
    d.tasksByFlags = {{1, {"crab_taken1", "crab_taken2", "crab_taken3", "crab_taken4"}},
                      {2, {"heart_taken1", "heart_taken2", "heart_taken3"}}};
}

} // namespace level15
