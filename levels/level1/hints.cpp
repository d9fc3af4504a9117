// Level 1's hint table: room ranges, the door list, step rules per view, item hint paths, the wheel
// lock's free puzzle-hint panel and the tile picture's skip.
#include "engine/api/game_face.h"
#include "engine/api/hint_table.h"
#include "levels/level1/level1.h"

namespace level1 {

using namespace engine;

namespace {

constexpr int kItemKey = 3;     // `zoomID` of an item hint
constexpr int kSymbolKey = 644; // `zoomID` of a symbol hint in "zoom18"

// Fixes the key so that rules name just the item: itemHint(Book) becomes item(5, 3), Book being
// the fifth value of Item. The held symbols of "zoom18" carry kSymbolKey instead.
Hint itemHint(int frame) {
    return item(frame, kItemKey);
}

// The exit door, the sockets and the wheel lock share one list in walkthrough order.
HintList doorList() {
    // The first eighteen rows each hold while one flag is unset; the nineteenth has no condition,
    // so the full span 1 to 19 that "zoom22" asks for still has a row once all those flags are
    // set. Spans count from 1 and include both ends: "zoom16" takes 5 to 8, star_taken1 to
    // mirror_taken1, and "zoom17" takes 9 as well, Clue_saw3. Adding, removing or moving a row
    // shifts what the list() calls in views() cover, so they must be changed with it.
    return {"door",
            {
                {{}, unset("jug_taken1"), goTo("main4", 12)},
                {{}, unset("Clue_saw2"), goTo("main3", 8)},
                {{}, unset("keychain_taken1"), goTo("main1", 2)},
                {{}, unset("symbol_taken1"), goTo("main2", 7)},
                {{}, unset("star_taken1"), goTo("main2", 4)},
                {{}, unset("spray_taken1"), goTo("main3", 9)},
                {{}, unset("flower_Saw"), goTo("main1", 3)},
                {{}, unset("mirror_taken1"), goTo("main4", 16)},
                {{}, unset("Clue_saw3"), goTo("main4", 14)},
                {{}, unset("symbol_taken2"), goTo("main3", 10)},
                {{}, unset("Clue_saw1"), goTo("main1", 1)},
                {{}, unset("food_taken1"), goTo("main2", 6)},
                {{}, unset("net_taken1"), goTo("main4", 13)},
                {{}, unset("key_taken1"), goTo("main1", 1)},
                {{}, unset("book_taken6"), goTo("main3", 11)},
                {{}, unset("symbol_taken3"), itemHint(Book)},
                {{}, unset("minksolved1"), goTo("main2", 5)},
                {{}, unset("key_taken4"), goTo("main4", 15)},
                {{}, {}, itemHint(Key15)},
            }};
}

// Both strings must match the art exactly, because the compiler can't catch a misspelt clip path
// or frame label. A rule with {} in this place doesn't depend on where a clip stands.
Stop at(const char* clip, const char* label) {
    return {clip, label};
}

// Several rows of a view can hold at once, so their order decides: with jug_taken1 and Clue_saw2
// both unset, the first two rows of "zoom8" both hold, and the jug has to come first because the
// second row tests Clue_saw2 alone. The number in goTo() lies in the named room's own range(): 1
// to 3 for "main1", 4 to 7 for "main2", 8 to 11 for "main3" and 12 to 16 for "main4".
std::vector<ViewHints> views() {
    return {
        {"main1", {{{}, {}, range(1, 3)}, {{}, {}, hotspot(17)}, {{}, {}, back()}}},
        {"main2", {{{}, {}, range(4, 7)}, {{}, {}, back()}}},
        {"main3", {{{}, {}, range(8, 11)}, {{}, {}, back()}}},
        {"main4", {{{}, {}, range(12, 16)}, {{}, {}, back()}}},
        {"zoom6", {{{}, unset("jug_taken1"), spot(5)}, {{}, {}, back()}}},
        {"zoom7",
         {{at("close7.WAnim", "s1"), unset("jug_taken1"), goTo("main4", 12)},
          {at("close7.WAnim", "s1"), unset("Clue_saw2"), itemHint(WaterJug)},
          {at("close7.WAnim", "s2"), {}, goTo("main1", 2)}}},
        {"zoom8",
         {{{}, unset("Clue_saw2") && unset("jug_taken1"), goTo("main4", 12)},
          {{}, unset("Clue_saw2"), goTo("main3", 8)},
          {{}, unset("num2_Corrected"), clue(3)},
          {{}, unset("keychain_taken1"), spot(8)},
          {{}, {}, back()}}},
        {"iner3",
         {{at("inner3.PAnim", "s1"), {}, spot(17)},
          {at("inner3.PAnim", "s2"), unset("key_taken3"), spot(18)},
          {at("inner3.PAnim", "s2"), {}, goTo("main2", 7).showingSlot()}}},
        {"zoom9",
         {{at("close9.KAnim", "s1"), unset("key_clue") && unset("elepuzzlesolved1") && unset("jug_taken1"),
           goTo("main4", 12)},
          {at("close9.KAnim", "s1"), unset("key_clue") && unset("elepuzzlesolved1") && unset("Clue_saw2"),
           goTo("main3", 8)},
          {at("close9.KAnim", "s1"),
           unset("key_clue") && unset("elepuzzlesolved1") && unset("keychain_taken1"), goTo("main1", 2)},
          {at("close9.KAnim", "s1"), unset("key_clue") && unset("elepuzzlesolved1"), itemHint(Keychain)},
          {at("close9.KAnim", "s1"), {}, clue(4)},
          {at("close9.KAnim", "a"), unset("key_taken3"), itemHint(Keychain)},
          {at("close9.KAnim", "a"), {}, itemHint(Key14)},
          {at("close9.KAnim", "s2"), unset("symbol_taken1"), spot(9)},
          {at("close9.KAnim", "s2"), {}, back()}}},
        {"zoom10", {{{}, unset("star_taken1"), spot(10)}, {{}, {}, back()}}},
        {"zoom11",
         {{at("close11.SAnim", "s1"), unset("star_taken1"), goTo("main2", 4)},
          {at("close11.SAnim", "s1"), unset("i9_Hit"), itemHint(Star)},
          {at("close11.SAnim", "s2"), unset("spray_taken1"), spot(11)},
          {at("close11.SAnim", "s2"), {}, back()}}},
        {"zoom12",
         {{at("close12.PAnim", "s1"), unset("star_taken1"), goTo("main2", 4)},
          {at("close12.PAnim", "s1"), unset("spray_taken1"), goTo("main3", 9)},
          {at("close12.PAnim", "s1"), {}, itemHint(WaterSpray)},
          {at("close12.PAnim", "s2"), {}, goTo("main4", 16)}}},
        {"zoom15",
         {{at("close15.GAnim", "st"), unset("flower_Saw") && unset("star_taken1"), goTo("main2", 4)},
          {at("close15.GAnim", "st"), unset("flower_Saw") && unset("spray_taken1"), goTo("main3", 9)},
          {at("close15.GAnim", "st"), unset("flower_Saw"), goTo("main1", 3)},
          {at("close15.GAnim", "st"), {}, clue(5)},
          {at("close15.GAnim", "ends"), unset("mirror_taken1"), spot(12)},
          {at("close15.GAnim", "ends"), {}, back()}}},
        {"zoom16",
         {{at("close16.MAnim", "s1"), {}, list("door", 5, 8)},
          {at("close16.MAnim", "s1"), {}, itemHint(Mirror)},
          {at("close16.MAnim", "s2"), {}, goTo("main3", 10)}}},
        {"zoom17",
         {{at("close17.HAnim", "s1"), unset("Clue_saw3"), list("door", 5, 9)},
          {at("close17.HAnim", "s1"), isSet("Clue_saw3"), clue(6)},
          {at("close17.HAnim", "s2"), unset("symbol_taken2"), spot(13)},
          {at("close17.HAnim", "s2"), {}, back()}}},
        {"zoom1",
         {{{}, (unset("i2_Hit") || unset("i4_Hit")) && unset("food_taken1"), goTo("main2", 6)},
          {{}, (unset("i2_Hit") || unset("i4_Hit")) && unset("net_taken1"), goTo("main4", 13)},
          {{}, unset("i2_Hit"), itemHint(FishFood)},
          {{}, unset("i4_Hit"), itemHint(Net)},
          {{}, unset("key_taken1"), spot(1)},
          {{}, {}, back()}}},
        {"zoom3",
         {{{}, unset("Clue_saw1"), goTo("main1", 1)},
          {{}, unset("num1_Corrected"), clue(1)},
          {{}, anyUnset({"food_taken1", "scroll_taken1"}), spot(2)},
          {{}, {}, back()}}},
        {"zoom4", {{{}, unset("net_taken1"), spot(3)}, {{}, {}, back()}}},
        {"iner1", {{{}, unset("puzzle_solvd2"), spot(15)}, {{}, {}, goTo("main3", 11).showingSlot()}}},
        {"zoom5",
         {{at("close5.KAnim", "s1"), unset("Clue_saw1"), goTo("main1", 1)},
          {at("close5.KAnim", "s1"), unset("food_taken1"), goTo("main2", 6)},
          {at("close5.KAnim", "s1"), unset("net_taken1"), goTo("main4", 13)},
          {at("close5.KAnim", "s1"), unset("key_taken1"), goTo("main1", 1)},
          {at("close5.KAnim", "s1"), {}, itemHint(Key1)},
          {at("close5.KAnim", "s2"), unset("sym_Saw") && unset("scroll_taken1"), goTo("main2", 6)},
          {at("close5.KAnim", "s2"), unset("sym_Saw"), itemHint(Scroll)},
          {at("close5.KAnim", "s2"), unset("Frame_Clicked1"), clue(2)},
          {at("close5.KAnim", "s2"), unset("book_taken6"), spot(4)},
          {at("close5.KAnim", "s2"), {}, back()}}},
        {"iner2",
         {{at("inner2.PAnim", "s1"), {}, spot(16)},
          {at("inner2.PAnim", "s2"), unset("symbol_taken3"), spot(16)},
          {at("inner2.PAnim", "s2"), {}, back()}}},
        {"zoom18",
         {{{}, {}, heldItem({Symbol8, Symbol13, Symbol12}, kSymbolKey)},
          {at("close18.pinkAnim", "s1"), {}, list("door", 1, 16)},
          {at("close18.pinkAnim", "s2"), {}, goTo("main4", 15)}}},
        {"zoom20",
         {{at("close20.AAnim", "s1"), unset("Clue_saw5"), list("door", 1, 16)},
          {at("close20.AAnim", "s1"), unset("Clue_saw5"), goTo("main2", 5)},
          {at("close20.AAnim", "s1"), {}, clue(7)},
          {at("close20.AAnim", "s2"), unset("key_taken4"), spot(14)},
          {at("close20.AAnim", "s2"), {}, back()}}},
        {"zoom22", {{{}, {}, list("door", 1, 19)}}},
    };
}

// The clip stop and the condition tell apart the rows of one view: in "zoom5" Key1 belongs to stop
// "s1" and Scroll to "s2", the same stops at which views() asks for those items. Key14 waits for
// key_taken3 and Key15 for key_taken4, since the rules name them only after those flags are set.
// Book has a row in "zoom18" because row 16 of the door list, which that view uses, can name it.
std::vector<ItemPath> paths() {
    return {
        {"zoom1", {}, {}, {FishFood, Net}, 10},
        {"zoom7", {}, {}, {WaterJug}, 9},
        {"zoom5", at("close5.KAnim", "s1"), {}, {Key1}, 11},
        {"zoom5", at("close5.KAnim", "s2"), {}, {Scroll}, 0},
        {"zoom9", at("close9.KAnim", "a"), isSet("key_taken3"), {Key14}, 12},
        {"zoom11", {}, {}, {Star}, 13},
        {"zoom12", {}, {}, {WaterSpray}, 14},
        {"zoom16", {}, {}, {Mirror}, 15},
        {"zoom18", {}, {}, {Symbol8}, 16},
        {"zoom18", {}, {}, {Symbol13}, 17},
        {"zoom18", {}, {}, {Symbol12}, 18},
        {"zoom18", {}, {}, {Book}, 0, true},
        {"zoom22", {}, isSet("key_taken4"), {Key15}, 19},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // A reference, so the assignments below land in the returned table; a copy would lose them.
    HintSettings& s = t.settings;
    s.hideFirst = false;
    s.cluePages = CluePageChoice::Fixed;
    s.closeShowsCoinButton = true;
    s.hintcloseSound = "CloseBtn";
    s.refreshBeforeShow = true;
    s.panels = PanelForm::Free;
    s.panelPress = Press::Down;
    s.languagePress = Press::Down;
    s.menuPress = Press::Down;
    s.socialUrl = "https://social.example.invalid/page-a";
    s.languageSound = "CloseBtn";
    s.languageOwnPlayer = true;
    // Indexed by hotspot number, which starts at 1, so entry 0 is a filler. Each other entry is
    // the view name in the level's main2Arr without its "zoom": entry 12 is "6" here and "zoom6"
    // there, the view where the jug is taken, and goTo("main4", 12) uses that number. Change both
    // arrays together, or one number would stand for two views.
    t.main1Arr = {"",   "1",  "8", "12", "10", "18", "3",  "9",  "7",
                  "11", "17", "5", "6",  "4",  "16", "20", "15", "22"};
    t.views = views();
    t.lists = {doorList()};
    t.paths = paths();
    // The condition holds only between two steps: it starts when minksolved1 is set and ends when
    // num5_Corrected is.
    t.panels = {{9, "zoom20", isSet("minksolved1") && unset("num5_Corrected")}};
    // The gate key_clue is the flag that the "zoom9" rules test at stop "s1" before they send the
    // player after the jug, the clue and the Keychain. The solved flag is one of the two that the
    // Keychain's used-up rule waits for, which is why solve looks at the other one.
    t.skips = {{.view = "zoom9",
                .skipNumber = 1,
                .puzzle = 2,
                .skipButton = "close9.skip",
                .videoButton = "close9.video",
                .gate = isSet("key_clue"),
                .solvedFlag = "elepuzzlesolved1",
                .clip = "close9.KAnim",
                .solve =
                    [](GameFace& g) {
                        // With key_taken3 set, nothing is left to take in the Keychain's inner
                        // view "iner3", so it can go. With the flag unset it has to stay, since
                        // the rules of that view still point to spot(18) for the key.
                        if (g.state().flag("key_taken3")) {
                            g.visiblefalse(Keychain);
                        }
                    },
                .videoUrl = "https://videos.example.invalid/escape/level1/tiles.mp4"}};
    return t;
}

} // namespace level1
