// Level 13's item rules: the drop rules in their order (the two Batteries in the remote's view among
// them), the message after every pick-up, tasks 1 and 2 and the removal of the items that combining
// used up.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level13/level13.h"

namespace level13 {

using engine::DropRule;
using engine::GameFace;

namespace {

constexpr platform::Millis kRemoteDelay = 300;

// A drop on the target (or its hit part) standing on frame 1, playing it from "a2" with a progress step.
DropRule use(const char* scene, int item, const char* flag, const char* target, const char* hit = "") {
    return engine::useOn(scene, item, flag, target, {.hitArea = hit, .progress = true, .playFrom = "a2"});
}

// A drop on a target standing on `label` (empty: frame 1), playing it on from a frame.
DropRule stage(const char* scene, int item, const char* flag, const char* target, const char* label,
               int from) {
    DropRule r = use(scene, item, flag, target);
    r.waitLabel = label;
    r.playFrom = "";
    r.playFromFrame = from;
    return r;
}

// A Battery into the remote: no progress step; the second one, with none left, brings the remote to
// its end 300 ms later with input off meanwhile.
DropRule battery(const char* flag, const char* label, int from) {
    DropRule r = stage("iner1", Battery, flag, "inner1.ranim", label, from);
    r.progress = false;
    r.then = [](GameFace& g) {
        if (!g.state().checkvariables(2, "battery_hit") || g.state().count("Gobj1") > 0) {
            return;
        }
        auto remote = std::dynamic_pointer_cast<platform::Clip>(g.child("inner1.ranim"));
        if (!remote) {
            return;
        }
        g.enablefalse();
        remote->after(kRemoteDelay, [remote] { remote->gotoAndStop("end2"); });
    };
    return r;
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    DropRule bulb = stage("zoom18", Bulb, "bulb_hit", "close18.banim", "end", 0);
    bulb.playFrom = "a3";
    d.dropRules = {
        use("zoom2", ScrewDriver, "screwdriver_hit", "close2.sanim"),
        use("zoom5", RodWithMagnet, "rodwithmagnet_hit", "close5.ranim"),
        use("zoom7", SilverKey, "silverkey_hit", "close7.kanim"),
        use("zoom11", Weight, "weight_hit", "close11.wanim", "hit"),
        use("zoom14", RemoteWithBattery, "remote_hit", "close14.ranim"),
        bulb,
        use("zoom22", YellowKey, "yellowkey_hit", "close22.yanim"),
        battery("battery_hit1", "end", 18),
        battery("battery_hit2", "end1", 32),
        stage("iner2", Magnet, "magnet_hit", "inner2.ranim", "", 2),
        stage("iner2", Rope, "rope_hit", "inner2.ranim", "end", 12),
        stage("iner4", Liquid, "liquid_hit", "inner4.lanim", "", 2),
        use("zoom28", GoldKey, "goldkey_hit", "close28.kanim"),
        use("zoom23", Button, "btn_hit", "close23.banim"),
    };
    d.pickupMessage = {kPagePicked, kMessageTime};
    d.tasksByFlags = {{1, {"silverkey"}}, {2, {"keyliquid"}}};
    // The made items' sources: the Remote, the Rod and the Key Mould leave once their product is taken.
    d.usedUp = {{Remote, {"remotewithbattery"}}, {Rod, {"rodwithmagnet"}}, {KeyMould, {"goldkey"}}};
}

} // namespace level13
