// Level 4's item rules: the drop rules (the mushroom, arrow and star rules among them), the tasks that
// rest on items and the removal of examined items whose contents are used up.
#include "engine/api/game_face.h"
#include "levels/level4/level4.h"
#include "platform/runtime/text_field.h"

namespace level4 {

using engine::DropRule;
using engine::GameFace;
using engine::TargetAction;

namespace {

constexpr platform::Millis kCageDelay = 300;

// A used item on the view's target `B`, which plays from frame 2.
DropRule plain(const char* scene, int item, const char* flag, const char* hitArea, bool step) {
    return {.scene = scene,
            .item = item,
            .useFlag = flag,
            .target = holderOf(scene) + ".B",
            .hitArea = hitArea,
            .sound = "ObjectFix",
            .progress = step};
}

// Mushroom k: the feeding sequence waits on frame k and step k on its frame 1; steps 4 and 5 jump to
// their end. The sequence moves on at once, the step's last frame is only its picture.
DropRule mushroom(int k) {
    const std::string step = "close5.B.B" + std::to_string(k);
    DropRule r{.scene = "zoom5",
               .item = Mushroom,
               .useFlag = "i3" + std::to_string(k) + "_Hit",
               .target = step,
               .hitArea = "",
               .sound = "ObjectFix",
               .progress = k == 1,
               .receiver = "close5.B",
               .receiverFrame = k};
    if (k >= 4) {
        r.action = TargetAction::StopAt;
        r.stopFrame = 19;
    }
    r.then = [k](GameFace& g) {
        const int left = 5 - k;
        g.state().set("mush", left);
        if (auto text = g.child<platform::TextField>("close5.B.mushanim.mushanim")) {
            text->setText(std::to_string(left));
        }
        if (auto sequence = g.child<platform::Clip>("close5.B")) {
            sequence->gotoAndStop(k < 5 ? k + 1 : sequence->totalFrames());
        }
    };
    return r;
}

// Arrow k: the target waits at its stop and plays the next stretch.
DropRule arrow(int k) {
    static const char* const kStops[] = {"end", "end1", "end2"};
    DropRule r{.scene = "zoom24",
               .item = Arrow,
               .useFlag = "i1" + std::to_string(5 + k) + "_Hit",
               .target = "close24.B",
               .hitArea = "f" + std::to_string(k),
               .sound = "ObjectFix",
               .progress = true,
               .waitLabel = kStops[k - 1],
               .playFrom = "ss" + std::to_string(k)};
    r.then = [](GameFace& g) { g.state().append("Tkinkhit12", Arrow); };
    return r;
}

// A Star anywhere on the board fills the first empty one of holes 1 to 3; the third solves it.
DropRule star(int k) {
    const std::string hole = "H" + std::to_string(k);
    DropRule r{.scene = "zoom7",
               .item = Star,
               .useFlag = "Bhit" + std::to_string(k),
               .target = "close7.A",
               .hitArea = "f",
               .sound = "ObjectFix",
               .action = TargetAction::None,
               .set = engine::SetCheck{
                   .prefix = "Bhit", .count = 3, .setFlag = "Bsolved", .receiver = "close7.A", .delay = 0}};
    r.then = [hole](GameFace& g) {
        g.state().append("Tkinkhit11", Star);
        if (auto mark = g.child<platform::Clip>("close7.A." + hole)) {
            mark->gotoAndStop(mark->totalFrames());
        }
    };
    return r;
}

// The Wood lights the fire; the trigger's end makes the tribesman fall asleep beside it (kit.cpp).
DropRule fire() {
    return plain("zoom4", Wood, "i15_Hit", "", false);
}

} // namespace

void addItemRules(engine::LevelDefinition& d) {
    d.dropRules = {
        plain("zoom9", Shovel, "i1_Hit", "", true),      plain("zoom14", Wheel, "i6_Hit", "f", false),
        plain("zoom10", WormShovel, "i2_Hit", "", true), plain("zoom11", Lever, "i3_Hit", "", false),
        plain("iner1", Key, "i5_Hit", "", true),         plain("iner2", Rope, "i9_Hit", "", false),
    };
    // The cage starts 300 ms after the Lever, with input off, and only while its view still shows.
    DropRule cage = plain("zoom32", CageLever, "i46_Hit", "", true);
    cage.action = TargetAction::None;
    cage.later = {{.delay = kCageDelay, .inputOff = true, .clip = "close32.B"}};
    d.dropRules.push_back(cage);
    DropRule hub = plain("main4", HubWheel, "i45_Hit", "", false);
    hub.waitLabel = "end";
    hub.playFrom = "ss";
    d.dropRules.push_back(hub);
    for (int k = 1; k <= 5; ++k) {
        d.dropRules.push_back(mushroom(k));
    }
    for (DropRule r :
         {plain("zoom13", Stone, "i7_Hit", "f", true), plain("iner3", Rod, "i13_Hit", "", false),
          plain("zoom17", RopeStone, "i11_Hit", "f", true), fire(),
          plain("zoom19", Screw, "i12_Hit", "", true), plain("zoom22", Plant, "i42_Hit", "", true),
          plain("zoom21", Seed, "i41_Hit", "", true)}) {
        d.dropRules.push_back(r);
    }
    DropRule water = plain("zoom21", Jug, "i14_Hit", "", true);
    water.waitLabel = "end";
    water.playFrom = "ss";
    d.dropRules.push_back(water);
    d.dropRules.push_back(plain("zoom24", Bow, "i8_Hit", "f", true));
    for (int k = 1; k <= 3; ++k) {
        d.dropRules.push_back(arrow(k));
    }
    for (int k = 1; k <= 3; ++k) {
        d.dropRules.push_back(star(k));
    }
    DropRule bundle = plain("zoom24", Arrows, "i43_Hit", "f6", true);
    bundle.waitLabel = "end5";
    bundle.playFrom = "ss6";
    d.dropRules.push_back(bundle);

    // Every pick-up shows message page 4 as it begins.
    d.pickupMessage = {.page = 4, .ms = kMessageTime, .atStart = true};
    d.tasksByFlags = {{1, {"bow_taken"}}, {2, {"star_taken1", "star_taken3", "star_taken10"}}};
    // At every start of play the always-taken pick-ups are forced; an examined item whose contents were
    // taken leaves the strip then and when its inner view closes.
    d.hidingHook = [](GameFace& g) {
        for (const char* used : {"Tkinkhit11", "Tkinkhit12"}) {
            g.state().set(used, g.state().list(used));
        }
        forceTaken(g, alwaysTaken());
    };
    d.usedUp = {{Box, {"wheel_taken1"}}, {BigStone, {"stone_Rope"}}, {Stick, {"wood_rod"}}};
}

} // namespace level4
