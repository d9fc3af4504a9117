// Level 12's item rules: the drop rules (the three socket sets among them, one rule per socket, the next
// free socket taking the item), the message as every pick-up begins and task 1 (the five eggs).
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level12/level12.h"

#include <string>

namespace level12 {

using engine::DropRule;
using engine::GameFace;
using engine::TargetAction;

namespace {

// A target `A` on its frame 1 plays from frame 2; its kit row turns input off.
DropRule use(const char* scene, int item, int k, const char* target, const char* area = "") {
    return engine::useOn(scene, item, hit(k), target,
                         {.hitArea = area, .sound = "ObjectFix", .progress = true});
}

// A ball goes to its own socket of the Water Bottle, wherever it touches `A`.
DropRule ball(int item, const char* socket) {
    DropRule r = use("iner1", item, item, "inner1.A");
    r.action = TargetAction::None;
    r.alsoPlay = std::string("inner1.A.") + socket;
    return r;
}

// Socket `n` (from 1) of a set whose flags run from `first`: it takes the item once the sockets before
// it are filled, so each drop fills the next free one.
DropRule nextSocket(const char* scene, int item, const char* target, int first, int n) {
    DropRule r{.scene = scene, .item = item, .useFlag = hit(first + n - 1), .target = target, .hitArea = ""};
    for (int j = 1; j < n; ++j) {
        r.needs.push_back(hit(first + j - 1));
    }
    r.action = TargetAction::None;
    r.alsoPlay = std::string(target) + ".b" + std::to_string(n);
    return r;
}

DropRule egg(int n) {
    DropRule r = nextSocket("iner3", Egg, "inner3.A", 21, n);
    r.waitLabel = "end";
    r.sound = "Megg";
    r.progress = true;
    return r;
}

// The sixth Triangle has the panel open after 300 ms, input off meanwhile.
DropRule triangle(int n) {
    DropRule r = nextSocket("zoom18", Triangle, "close18.A", 10, n);
    r.sound = "ObjectFix";
    r.then = [n](GameFace& g) {
        g.state().append("Tkinkhit11", Triangle);
        if (n == 6) {
            g.enablefalse();
        }
    };
    if (n == 6) {
        r.later = {{.delay = 300, .clip = "close18.A", .frame = 3}};
    }
    return r;
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    DropRule knife = use("iner2", Knife, 16, "inner2.A");
    knife.waitLabel = "end";
    knife.sound = "knife";
    knife.playFromFrame = 106;
    d.dropRules = {
        use("zoom6", Bottle, 5, "close6.A"),
        use("zoom8", OilBottle, 7, "close8.A"),
        use("zoom20", Key17, 17, "close20.A"),
        use("zoom27", Key18, 18, "close27.A"),
        use("zoom30", Key19, 19, "close30.A", "A1"),
        use("zoom31", Screwdriver, 27, "close31.A"),
        ball(YellowBall, "y1"),
        ball(LavenderBall, "l"),
        ball(BlueBall, "b"),
        ball(RedBall, "r"),
        use("iner2", AirPump, 8, "inner2.A"),
        knife,
    };
    for (int n = 1; n <= 5; ++n) {
        d.dropRules.push_back(egg(n));
    }
    for (int n = 1; n <= 6; ++n) {
        d.dropRules.push_back(triangle(n));
    }
    // Every pick-up, stacked or not, shows message page 4.
    d.pickupMessage = {.page = 4, .ms = kMessageTime, .atStart = true};
    d.tasksByFlags = {{1, {"egg1_taken", "egg2_taken", "egg3_taken", "egg4_taken", "egg5_taken"}}};
}

} // namespace level12
