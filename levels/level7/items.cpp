// Level 7's item rules: the drop rules, tasks 1 and 2 that rest on items, the used-up items removed at
// game start and on closing their inner view.
#include "engine/api/scene_rules.h"
#include "levels/level7/level7.h"

namespace level7 {

using engine::DropRule;
using engine::ItemUse;
using engine::TargetAction;

namespace {

constexpr platform::Millis kSetDelay = 300;

// The item played into its target from the stop after `wait` (or frame 2 from frame 1).
DropRule use(const char* scene, int item, const char* flag, const char* target, const char* wait = "s1",
             const char* from = "s2") {
    return engine::useOn(scene, item, flag, target, {.hitArea = "", .waitLabel = wait, .playFrom = from});
}

DropRule lent(DropRule rule, const char* prefix, int count) {
    rule.use = ItemUse::Lent;
    rule.lentUntilPrefix = prefix;
    rule.lentUntilCount = count;
    return rule;
}

DropRule hitOnM(DropRule rule) {
    rule.hitArea = "m";
    return rule;
}

// One door symbol into its socket; the fourth opens the door 300 ms later, with one progress step.
DropRule doorSymbol(int item, int socket) {
    const std::string n = std::to_string(socket);
    DropRule rule = hitOnM(use("zoom37", item, "", "door"));
    rule.useFlag = "doorsymbol_hit" + n;
    rule.sound = "ObjectFix";
    rule.action = TargetAction::None;
    rule.show = "i" + n;
    rule.set = engine::SetCheck{.prefix = "doorsymbol_hit",
                                .count = 4,
                                .setFlag = "doorsymbolhitsolved",
                                .receiver = "door",
                                .playFrom = "s2",
                                .delay = kSetDelay,
                                .inputOff = true,
                                .progress = true};
    return rule;
}

// An Eye into the lowest empty socket of the carved pumpkin; the eighth sends it to "s4" 300 ms later.
DropRule eye() {
    DropRule rule = use("iner4", Eye, "", "pumpkin", "s3");
    rule.useFlag.clear();
    rule.action = TargetAction::None;
    rule.socketPrefix = "eye_hit";
    rule.socketCount = 8;
    rule.set = engine::SetCheck{.prefix = "eye_hit",
                                .count = 8,
                                .setFlag = "eyehitsolved",
                                .receiver = "pumpkin",
                                .playFrom = "s4",
                                .delay = kSetDelay,
                                .stop = true,
                                .inputOff = true};
    return rule;
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    DropRule knife1 = lent(use("iner1", Knife, "knife_hit1", "broomstick"), "knife_hit", 2);
    knife1.sound = "knife";
    DropRule rope41 = use("iner3", Rope41, "rope_hit1", "hook", "s3");
    rope41.action = TargetAction::PlayOn;
    DropRule key7 = use("zoom7", Key7, "key_hit1", "door");
    key7.sound = "KeyOpen";
    DropRule key47 = use("zoom14", Key47, "key_hit2", "door");
    key47.sound = "KeyOpen";
    DropRule witch = use("zoom37", PumpkinWithEyes, "eyes_hit1", "beldam");
    witch.sound = "ObjectFix";
    d.dropRules = {
        knife1,
        use("iner2", Plier, "plier_hit1", "steel"),
        use("iner3", Stick, "stick_hit1", "hook"),
        rope41,
        lent(use("zoom5", Axe, "axe_hit1", "wall"), "axe_hit", 5),
        hitOnM(use("zoom6", Hook43, "hook_hit1", "wall")),
        key7,
        use("zoom11", Camphor, "camphor_hit1", "fire"),
        use("zoom11", Matchbox, "matchbox_hit1", "fire", "s3", "s4"),
        use("zoom11", Ball, "crystalball_hit1", "fire", "s5", "s6"),
        hitOnM(use("main2", MagicStick, "magicstick_hit1", "pot")),
        key47,
        lent(use("iner4", Knife, "knife_hit2", "pumpkin"), "knife_hit", 2),
        eye(),
        use("iner4", Rope5, "rope_hit2", "pumpkin", "s4", "s5"),
        witch,
        lent(use("zoom18", Axe, "axe_hit2", "pumpkin"), "axe_hit", 5),
        lent(use("zoom21", Axe, "axe_hit3", "pumpkin"), "axe_hit", 5),
        lent(use("zoom24", Axe, "axe_hit4", "pumpkin"), "axe_hit", 5),
        lent(use("zoom25", Axe, "axe_hit5", "pumpkin"), "axe_hit", 5),
        use("iner9", Pumpkin22, "pumpkin_hit1", "pumpkin"),
        use("iner9", Pumpkin23, "pumpkin_hit2", "pumpkin", "s3", "s4"),
        doorSymbol(Symbol32, 1),
        doorSymbol(Symbol36, 2),
        doorSymbol(Symbol38, 3),
        doorSymbol(Symbol46, 4),
    };

    d.tasksByFlags = {{1, {"hook_taken1"}}, {2, {"key_taken2"}}};
    // An examined item leaves once its inner view has used it up (what it gave there was taken).
    d.usedUp = {
        {Broomstick, {"stick_taken1", "rope_taken2"}},
        {Steel, {"steel_taken2"}},
        {Hook42, {"hook_taken1"}},
        {Pumpkin28, {"pumpkinwitheye_taken1"}},
    };
}

} // namespace level7
