// Level 9's scenes: the hide rules and hint suppression of the four room views, the clue flags and
// gate messages of the close-ups and the views nothing leads to.
#include "engine/api/game_face.h"
#include "engine/api/scene_rules.h"
#include "levels/level9/level9.h"

namespace level9 {

using namespace engine::scene_rows;
using engine::setHintSuppressed;

namespace {

// A message page for the usual time.
void page(GameFace& g, int n) {
    g.MTxtFun(n, kMessageTime);
}

// The hub's clue-paper entry: passed over until the bow and arrow are in, again once the paper is.
void main1(GameFace& g) {
    setHintSuppressed(g, 7, !on(g, "bowandarrow") || on(g, "cluepaper1"));
}

void main4(GameFace& g) {
    if (on(g, "osymbol_hit")) {
        setHintSuppressed(g, 24, true);
        setHintSuppressed(g, 23, false);
    }
}

// The blade symbol's cover, then the clue paper's pattern.
void zoom11(GameFace& g) {
    if (!on(g, "bladesymbol_hit")) {
        page(g, kPageItemMissing);
    } else if (!on(g, "puzzlesolved30")) {
        page(g, kPageClueMissing);
    }
}

// The gun's target, then the chain.
void zoom16(GameFace& g) {
    if (!on(g, "gun_hit")) {
        page(g, kPageSomethingMissing);
    } else if (!on(g, "silverkey_hit")) {
        page(g, kPageItemMissing);
    }
}

constexpr MessagePages unless{kMessageTime};

} // namespace

void addScenes(engine::LevelDefinition& d) {
    d.scenes = {
        // The doors to main3 and main4 stand behind the chain of zoom16.
        roomScene("main1", "",
                  {.script = main1,
                   .writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom10", {"bladesymbol"}},
                             {"zoom7", {"arrow1"}},
                             {"zoom6", {"puzzlesolved2"}},
                             {"zoom4", {"bow"}},
                             {"zoom60", {"cluepaper1"}},
                             {"zoom9", {"puzzlesolved3"}},
                             {"zoom2", {"puzzlesolved1"}},
                             {"popbow", {"bowandarrow_hit"}},
                             {"main3", {}, {"silverkey_hit"}},
                             {"main4", {}, {"silverkey_hit"}}},
                   .hintPasses = {{5, {"puzzlesolved14"}}},
                   .sets = {"puzzlesolved15"}}),
        // zoom12 takes the coin; the four spots behind it show once it is in.
        roomScene(
            "main2", "main1",
            {.writesSaved = true,
             .message = kKeep,
             .hides = {{"zoom5", {}},
                       {"zoom1", {}},
                       {"zoom3", {"pinksymbol"}},
                       {"zoom11", {"coin"}},
                       {"zoom12", {"coin_hit"}},
                       {"zoom13", {}, {"coin_hit"}},
                       {"zoom14", {}, {"coin_hit"}},
                       {"zoom15", {}, {"coin_hit"}},
                       {"zoom16", {}, {"coin_hit"}},
                       {"zoom13", {"puzzlesolved5"}},
                       {"zoom14", {"pinkball"}},
                       {"zoom15", {"gun"}}},
             .hintPasses = {{8, {}}, {9, {"puzzlesolved13"}}, {12, {"coin_hit"}}, {13, {"puzzlesolved20"}}},
             .sets = {"puzzlesolved15"}}),
        roomScene("main3", "main1",
                  {.writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom22", {"fish"}}, {"zoom23", {"yellowkey"}}}}),
        roomScene("main4", "main1",
                  {.script = main4,
                   .writesSaved = true,
                   .message = kKeep,
                   .hides = {{"zoom17", {}},
                             {"zoom19", {}},
                             {"zoom18", {"osymbol"}},
                             {"zoom20", {"fishhook"}},
                             {"zoom21", {"puzzlesolved9"}}},
                   .hintPasses = {{22, {"puzzlesolved7"}}, {23, {"osymbol"}}}}),
        clueScene(1, "main2", "puzzlesolved13", kHide),
        clueScene(2, "main1", "puzzlesolved14", kHide),
        closeupScene(3, "main2", unless(kPageClueMissing, "puzzlesolved14")),
        closeupScene(4, "main1", unless(kPageItemMissing, "pinksymbol_hit")),
        clueScene(5, "main2", "puzzlesolved15", kHide),
        clueScene(6, "main1", "puzzlesolved16", kHide),
        closeupScene(7, "main1", unless(kPageClueMissing, "puzzlesolved16")),
        closeupScene(8, "main1"),
        clueScene(9, "main1", "puzzlesolved17", kHide),
        closeupScene(10, "main1", unless(kPageClueMissing, "puzzlesolved17")),
        closeupScene(11, "main2", kHide, zoom11),
        closeupScene(12, "main2", unless(kPageSomethingMissing, "coin_hit")),
        clueScene(13, "main2", "puzzlesolved20", kHide),
        closeupScene(14, "main2", unless(kPageClueMissing, "puzzlesolved20")),
        closeupScene(15, "main2", unless(kPageItemMissing, "pinkball_hit")),
        closeupScene(16, "main2", kHide, zoom16),
        closeupScene(17, "main4"),
        closeupScene(18, "main4"),
        closeupScene(19, "main4"),
        closeupScene(20, "main4", unless(kPageClueMissing, "osymbol_hit")),
        closeupScene(21, "main4", unless(kPageSomethingMissing, "osymbol_hit")),
        closeupScene(22, "main3", unless(kPageSomethingMissing, "fishhook_hit")),
        closeupScene(23, "main3", unless(kPageSomethingMissing, "fish_hit")),
        closeupScene(24, "main4", unless(kPageItemMissing, "yellowkey_hit")),
        // Four close-ups that no hotspot leads to; each keeps a clue flag that no rule reads.
        clueScene(25, "main2", "puzzlesolved33", kHide),
        clueScene(26, "main2", "puzzlesolved34", kHide),
        clueScene(27, "main2", "puzzlesolved35", kHide),
        clueScene(28, "main2", "puzzlesolved36", kHide),
        closeupScene(55, "main3"),
        closeupScene(60, "main1"),
        innerScene(1),
        innerScene(2),
        innerScene(3),
    };
}

} // namespace level9
