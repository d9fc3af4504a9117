// The fixture level's hint table. Walkthrough: take the key (main1); in zoom1 take the box and three
// coins; examine the box (iner1) and take the gem; put the coins into the meter (zoom2); set the gem
// into the socket (zoom3); open the door with the key (main2). Every row kind appears once at least.
#include "engine/api/game_face.h"
#include "fixture_level.h"

namespace fixture {

using namespace engine;

HintTable hints() {
    HintTable t;
    t.settings.walkthroughUrl = kWalkthroughUrl;
    t.settings.closeShowsCoinButton = true;
    t.settings.clueHidesCoinButton = true;
    t.settings.panels = PanelForm::Paid;
    // HID 1: the hotspot zoom1 on main1; HID 2: zoom2 on main2; HID 3: zoom3 inside zoom2 (go-to only).
    t.main1Arr = {"", "1", "2"};

    const Condition coinsLeft = anyUnset({"Coin_Taken1", "Coin_Taken2", "Coin_Taken3"});
    t.lists = {
        {"walk",
         {
             {{}, unset("Box_Taken"), goTo("main1", 1)},
             {{}, unset("Gem_Taken"), item(kBox, 1)},
             {{}, coinsLeft, goTo("main1", 1)},
         }},
    };
    t.views = {
        {"main1", {{{}, {}, range(1, 1)}, {{}, {}, back()}}},
        {"main2",
         {
             {{}, isSet("Key_Taken") && unset("i1_Hit") && isSet("i4_Hit"), item(kKey, 1)},
             {{}, {}, range(2, 2)},
             {{}, {}, back()},
         }},
        {"zoom1", {{{}, unset("Box_Taken"), spot(1)}, {{}, coinsLeft, spot(2)}, {{}, {}, back()}}},
        {"iner1", {{{}, unset("Gem_Taken"), spot(3)}, {{}, {}, goTo("main2", 2).showingSlot()}}},
        {"zoom2",
         {
             {{}, {}, heldItem({kCoin}, 2)},
             {{}, [](const HintQuery& q) { return q.count("coinsIn") < 3; }, list("walk", 1, 1)},
             {{}, unset("i4_Hit"), hotspot(3, 3)},
             {{}, {}, run([](GameFace& g) { g.MTxtFun(2, 1500); })},
         }},
        {"zoom3",
         {
             {{"socket", "s1"}, unset("Gem_Taken"), list("walk")},
             {{"socket", "s1"}, holds(kGem), item(kGem, 4)},
             {{"socket", "a"}, {}, clue(1, 5)},
             {{"socket", "s2"}, {}, back()},
         }},
    };
    t.paths = {
        {"zoom2", {}, {}, {kCoin}, 9},
        {"main2", {}, {}, {kKey}, 10},
        {"zoom3", {"socket", "s1"}, {}, {kGem}, 10},
        {"zoom3", {}, {}, {kBox}, 0, true},
    };
    t.cluePages = {{"zoom3", unset("i4_Hit"), 2}};
    t.panels = {{1, "zoom3", isSet("Box_Taken") && unset("i4_Hit")}};
    t.skips = {{
        .view = "zoom3",
        .skipNumber = 1,
        .puzzle = 2,
        .gate = isSet("Box_Taken"),
        .solvedFlag = "i4_Hit",
        .clip = "socket",
        .video = 1,
        .videoUrl = kVideoUrl,
    }};
    return t;
}

} // namespace fixture
