// Level 4's scenes: forced pick-up flags, hide rules and hint suppression on entry; the clips of each
// view are kit rows (kit.cpp), their starts that hang on story flags are here.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level4/level4.h"
#include "platform/runtime/text_field.h"

namespace level4 {

using namespace engine::scene_rows;

namespace {

// Plays a story clip from frame 2 when its start condition holds and it still stands on frame 1.
void startWhen(GameFace& g, const std::string& path, bool start) {
    // The path is looked up only when `start` holds, and a missing clip is passed over. The frame
    // test leaves alone a clip that is already running or that its kit row has put on its end
    // frame; without it, such a clip would jump back to 2.
    if (auto clip = start ? g.child<platform::Clip>(path) : nullptr; clip && clip->currentFrame() == 1) {
        clip->gotoAndPlay(2);
    }
}

// The hub: the eagle flies once the press set it off (the press and the passage are kit rows).
void main1(GameFace& g) {
    // "eagle_Fly" is set only when the clip reaches frame 50, so leaving the hub before that lets
    // the flight start again on the next entry.
    startWhen(g, "room1.Symbol63_192", on(g, "Ssolved") && !on(g, "eagle_Fly"));
}

void main2(GameFace& g) {
    // Needs no earlier flag: the first entry starts it, and frame 48 sets "rabbit_Seen" and ends
    // the repeats.
    startWhen(g, "room2.Symbol53_370", !on(g, "rabbit_Seen"));
}

void main4(GameFace& g) {
    // Starts only the first run. The second run of the same clip belongs to "i45_Hit" and is not
    // started from here.
    startWhen(g, "room4.B", !on(g, "rabbit_Stopped"));
}

void zoom1(GameFace& g) {
    if (auto mark = g.child("close1.Symbol6_136.mc")) {
        // Set both ways on each entry, so the mark is also hidden again in a new game where the
        // stone clue in zoom13 has not been worked yet.
        mark->setVisible(on(g, "puzzlesolved1"));
    }
}

void zoom4(GameFace& g) {
    // Covers a game left between the two flags. Normally frame 10 of "close4.B" starts the fall;
    // if the player went away after "i15_Hit" but before "man_Down", this entry starts it instead,
    // and zoom23's Lever does not stay locked.
    startWhen(g, "close4.M", on(g, "i15_Hit") && !on(g, "man_Down"));
}

void zoom5(GameFace& g) {
    // The counter starts at 5 in `flags()`, so the first visit shows "5". The text is rewritten on
    // each entry, and a missing text field is passed over.
    const std::string left = std::to_string(g.state().count("mush"));
    if (auto text = g.child<platform::TextField>("close5.B.mushanim.mushanim")) {
        text->setText(left);
    }
    g.state().set("mush", g.state().count("mush"));
}

// Seven of the star board's ten holes are always filled.
void zoom7(GameFace& g) {
    // Starts at 4 because H1 to H3 are the sockets the star board's kit row fills with the
    // player's Stars. Frame 2 is the filled look, so a wider range here would show those holes as
    // filled before any Star was placed.
    for (int h = 4; h <= 10; ++h) {
        if (auto hole = g.child<platform::Clip>("close7.A.H" + std::to_string(h))) {
            hole->gotoAndStop(2);
        }
    }
}

// Fixes the display time once, so a row gives only a page number and a flag. The flag is mostly
// the done flag of the close-up's own target; zoom18 uses "i11_Hit" instead, which is the gate of
// its lock.
constexpr MessagePages page{kMessageTime};

} // namespace

// Assigns the whole scene list, so any scenes put into `d` earlier would be replaced. The second
// argument of a row names the view one level out, which makes chains such as zoom12, zoom3, main2,
// main1.
void addScenes(engine::LevelDefinition& d) {
    // A way into a close-up is mostly hidden by the flag of the item inside, not by the puzzle's
    // done flag: "close2.zoom9" waits for "worm_shovel" rather than "i1_Hit", so a player who left
    // the reward behind can still go back for it. Views without a reward stay until their use is
    // over, as zoom13 does until "color_Solved". The fourteen flags of `alwaysTaken()` are spread
    // over the `sets` lists, each in exactly one scene.
    d.scenes = {
        roomScene("main1", "", {.script = main1, .writesSaved = true}),
        roomScene("main2", "main1",
                  {.script = main2,
                   .writesSaved = true,
                   .hides = {{"room2.zoom8", {"shovel_taken"}},
                             // its bow counts as taken from the first entry on
                             {"room2.zoom25", {}},
                             {"room2.zoom10", {"lever_taken"}},
                             {"room2.zoom17", {"num3_Corrected"}},
                             {"room2.zoom36", {"star_taken1"}},
                             {"room2.zoom35", {"mush_taken1"}},
                             {"room2.zoom37", {"wod_taken"}}},
                   .hintPasses = {{4, {"i11_Hit"}}},
                   .sets = {"star_taken2", "bow_taken1"}}),
        roomScene("main3", "main1",
                  {.writesSaved = true,
                   .hides = {{"room3.zoom15", {"rope_taken"}},
                             // its bow counts as taken from the first entry on
                             {"room3.zoom26", {}},
                             {"room3.zoom16", {"stone_taken"}},
                             {"room3.zoom22", {"ball_takne"}},
                             {"room3.zoom38", {"star_taken3"}},
                             {"room3.zoom39", {"mush_taken3"}}},
                   .sets = {"star_taken4", "bow_taken2", "mush_taken2"}}),
        roomScene(
            "main4", "main1",
            {.script = main4,
             .writesSaved = true,
             .hides = {{"room4.zoom27", {"bow_taken3"}}, {"room4.Symbol2copy16_219.oc", {"bow_taken3"}}},
             .sets = {"star_taken5"}}),
        closeupScene(1, "main1",
                     {.script = zoom1,
                      .hides = {{"close1.zoom29", {"bow_taken4"}},
                                {"close1.zoom11", {"box_taken"}},
                                {"close1.zoom13", {"color_Solved"}},
                                {"close1.zoom40", {"mush_taken4"}}},
                      .hintPasses = {{17, {"puzzlesolved1"}}},
                      .sets = {"star_taken6", "star_taken8"}}),
        closeupScene(2, "main1",
                     {.hides = {{"close2.zoom9", {"worm_shovel"}},
                                {"close2.zoom14", {"bow_taken"}},
                                {"close2.zoom41", {"cutting_Rod"}}},
                      .sets = {"star_taken7"}}),
        closeupScene(3, "main2",
                     {.hides = {{"close3.zoom30", {"bow_taken5"}},
                                {"close3.zoom12", {"key_taken"}},
                                {"close3.zoom18", {"cutting_plier"}},
                                {"close3.zoom19", {"wheel_taken"}}},
                      .sets = {"mush_taken6", "mush_taken5"}}),
        closeupScene(4, "main2",
                     {.script = zoom4,
                      .hides = {{"close4.zoom23", {"key_taken3"}}, {"close4.zoom42", {"mush_taken7"}}},
                      .sets = {"star_taken9", "mush_taken8"}}),
        closeupScene(5, "main2", kHide, zoom5),
        closeupScene(6, "main1",
                     {.hides = {{"close6.zoom21", {"plant_taken"}},
                                {"close6.zoom20", {"can_taken"}},
                                {"close6.zoom7", {"arrows_taken"}},
                                // once the Arrows were used; until then the open cage still leads to zoom24
                                {"close6.zoom32", {"i43_Hit"}},
                                {"close6.zoom43", {"mush_taken9"}}},
                      .sets = {"mush_taken10"}}),
        closeupScene(7, "zoom6", page(3, "Bsolved"), zoom7),
        closeupScene(8, "main2"),
        closeupScene(9, "zoom2"),
        closeupScene(10, "main2", page(3, "i2_Hit")),
        closeupScene(11, "zoom1", page(3, "i3_Hit")),
        closeupScene(12, "zoom3"),
        closeupScene(13, "zoom1", page(3, "i7_Hit")),
        closeupScene(14, "zoom2", page(3, "i6_Hit")),
        closeupScene(15, "main3"),
        closeupScene(16, "main3"),
        closeupScene(17, "main2", page(5, "i11_Hit")),
        closeupScene(18, "zoom3", page(2, "i11_Hit")),
        closeupScene(19, "zoom3", page(6, "i12_Hit")),
        closeupScene(20, "zoom6"),
        closeupScene(21, "zoom6", page(6, "i14_Hit")),
        closeupScene(22, "main3", page(6, "i42_Hit")),
        closeupScene(23, "zoom4"),
        closeupScene(24, "zoom32", page(3, "i43_Hit")),
        closeupScene(25, "main2"),
        closeupScene(26, "main3"),
        closeupScene(27, "main4"),
        closeupScene(28, "main4"),
        closeupScene(29, "zoom1"),
        closeupScene(30, "zoom3"),
        closeupScene(31, "main2"),
        closeupScene(32, "zoom6", page(3, "i46_Hit")),
        closeupScene(33, "main4"),
        closeupScene(34, "main4"),
        closeupScene(35, "main2"),
        closeupScene(36, "main2"),
        closeupScene(37, "main2"),
        closeupScene(38, "main3"),
        closeupScene(39, "main3"),
        closeupScene(40, "zoom1"),
        closeupScene(41, "zoom2"),
        closeupScene(42, "zoom4"),
        closeupScene(43, "zoom6"),
        {.label = "iner1", .kind = SceneKind::Inner, .message = page(3, "i5_Hit")},
        {.label = "iner2", .kind = SceneKind::Inner, .message = kHide},
        {.label = "iner3", .kind = SceneKind::Inner, .message = kHide},
        {.label = "iner8", .kind = SceneKind::Inner, .backFrame = "main4", .message = kHide},
    };
    // The `examine` table in `definition()` leads only to iner1, iner2 and iner3. The view named
    // here is the one inner scene with a `backFrame` of its own, "main4".
    d.innerViewButtons = {"iner8"};
}

} // namespace level4
