// Level 6's item rules: the drop rules (the Handle, the four Roses, the Torches and the Buttons), the
// message after every pick-up and the tasks that rest on items.
#include "engine/api/game_face.h"
#include "levels/level6/level6.h"

namespace level6 {

using engine::DropRule;
using engine::GameFace;

namespace {

constexpr const char* kFixSound = "ObjectFix";

// A Rose dropped anywhere on the holder fills the socket its item belongs to.
DropRule rose(int item, int socket) {
    const std::string n = std::to_string(socket);
    return {.scene = "zoom9",
            .item = item,
            .useFlag = "minkhit" + n,
            .target = "close9.pinkAnim",
            .sound = kFixSound,
            .progress = true,
            .action = engine::TargetAction::None,
            .alsoPlay = "close9.pinkAnim.i" + n,
            .set = engine::SetCheck{.prefix = "minkhit",
                                    .count = 4,
                                    .setFlag = "minksolved1",
                                    .receiver = "close9.pinkAnim",
                                    .delay = 500}};
}

// A Torch fills the first empty socket it is dropped on; the slot goes once the last Torch is placed.
DropRule torch(int socket) {
    const std::string n = std::to_string(socket);
    return {.scene = "zoom13",
            .item = Torch,
            .useFlag = "tinkhit" + n,
            .target = "close13.pinkAnim.i" + n,
            .hitArea = "",
            .sound = kFixSound,
            .progress = true,
            .receiver = "close13.pinkAnim",
            .then = [](GameFace& g) {
                if (g.state().count("Gobj1") <= 0 && g.state().checkvariables(3, "tinkhit")) {
                    g.state().set("tinksolved1", true);
                }
            }};
}

// A Button shows in the first empty socket it is dropped on (a hidden socket still takes the drop); the
// third starts the receiver.
DropRule button(int socket) {
    const std::string n = std::to_string(socket);
    const std::string path = "close19.pinkAnim.i" + n;
    return {.scene = "zoom19",
            .item = Button,
            .useFlag = "binkhit" + n,
            .target = path,
            .hitArea = "",
            .sound = kFixSound,
            .progress = true,
            .receiver = "close19.pinkAnim",
            .action = engine::TargetAction::None,
            .set = engine::SetCheck{.prefix = "binkhit",
                                    .count = 3,
                                    .setFlag = "binksolved1",
                                    .receiver = "close19.pinkAnim",
                                    .delay = 500},
            .then = [path](GameFace& g) {
                if (auto clip = g.child(path)) {
                    clip->setVisible(true);
                }
            }};
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    d.dropRules = {
        {.scene = "zoom2",
         .item = Handle,
         .useFlag = "i1_Hit",
         .target = "close2.HAnim",
         .sound = kFixSound,
         .progress = true},
        rose(Rose12, 1),
        rose(Rose14, 2),
        rose(Rose13, 3),
        rose(Rose11, 4),
        torch(1),
        torch(2),
        torch(3),
        button(1),
        button(2),
        button(3),
    };
    d.pickupMessage = {kPagePickedUp};
    d.tasksByFlags = {{1, {"handle_taken1"}}, {2, {"wheel_taken1", "wheel_taken2", "wheel_taken3"}}};
}

} // namespace level6
