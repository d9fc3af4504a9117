// Level 13's hint table: the room hint ranges of the three rooms, the routing and step rules of the
// close-ups and inner views (most lists begin with the shared walkthrough steps), the item hint paths.
#include "engine/api/hints.h"

#include "engine/api/hint_table.h"
#include "levels/hub/hub.h"
#include "levels/level13/level13.h"

namespace level13 {

using namespace engine;

namespace {

using Rows = HintRows;

// The shared walkthrough steps, in order; an inner view's go-to rows show its examined slot first.
Rows walkthrough(int upTo, bool inner = false) {
    // Only the go-to rows pass through this helper; the `item` rows below are the same for
    // close-ups and inner views.
    auto to = [inner](const char* room, int hid, int key) {
        Hint h = goTo(room, hid, key);
        return inner ? h.showingSlot() : h;
    };
    // Order carries the logic: each row tests just its own flag and relies on the rows above it to
    // have dealt with the earlier steps. There are 25 rows, and callers choose by count, so
    // inserting or removing one shifts the meaning of each `walkthrough(n)` beyond that point. The
    // last row has no condition and must stay last.
    Rows rows = {
        row(unset("screwdriver"), to("main1", 1, 1)),
        row(unset("rope"), to("main1", 2, 3)),
        row(unset("rod"), to("main3", 16, 4)),
        row(unset("magnet"), to("main2", 12, 5)),
        row(unset("rodwithmagnet"), item(Rod, 6)),
        row(unset("silverkey"), to("main1", 4, 8)),
        row(unset("cluepaper"), to("main2", 13, 10)),
        row(unset("puzzlesolved13"), item(CluePaper, 11)),
        row(unset("weight1"), to("main1", 5, 13)),
        row(unset("weight_hit"), to("main1", 6, 18)),
        row(unset("remote"), to("main1", 8, 19)),
        row(unset("puzzlesolved15"), to("main1", 3, 111)),
        row(anyUnset({"battery1", "battery2"}), to("main3", 17, 112)),
        row(unset("remotewithbattery"), item(Remote, 112)),
        row(unset("remote_hit"), to("main1", 9, 22)),
        row(unset("bulb"), to("main2", 14, 23)),
        row(unset("bulb_hit"), to("main1", 10, 26)),
        row(unset("yellowkey"), to("main3", 18, 28)),
        row(anyUnset({"ancienttime", "btn"}), to("main1", 11, 30)),
        row(unset("puzzlesolved16"), item(PowerGlass, 35)),
        row(unset("keyliquid"), to("main3", 19, 37)),
        row(unset("btn_hit"), to("main3", 20, 38)),
        row(unset("keymould"), to("main2", 15, 39)),
        row(unset("goldkey"), item(KeyMould, 40)),
        always(item(GoldKey, 41)),
    };
    // Keeps the first `upTo` rows: 5 ends with combining the rod, 18 with the yellow key, 25 keeps
    // the full list. The count must lie between 0 and 25; a larger one would append empty rows,
    // and a negative one would turn into a huge size in the cast.
    rows.resize(static_cast<std::size_t>(upTo));
    return rows;
}

// A view's spot while its item waits, then the back arrow.
Rows pickHere(const char* taken, int spotFrame) {
    // The flag is the one the pick-up sets, so the spot gives way to the back arrow as soon as the
    // item is taken.
    return {row(unset(taken), spot(spotFrame)), always(back())};
}

// A view's own steps while its work is not done, then its spot while its item waits, then the back arrow.
Rows routed(const char* pending, Rows steps, const char* taken, int spotFrame) {
    // Example, zoom2: without the screwdriver the hint leads to main1; with it, to using it here;
    // once "screwdriver_hit" is set both rows lapse, spot 2 shows until "magnet" is set, and then
    // the back arrow.
    Rows rows;
    for (HintRow& r : steps) {
        // Each step gets the pending test added to its own condition, and a row without a
        // condition gets the pending test alone. Otherwise the closing `always` step would go on
        // holding after the work is done and hide the pick-up rows behind it.
        r.when = r.when ? unset(pending) && r.when : unset(pending);
        rows.push_back(std::move(r));
    }
    // These rows carry no pending test; they are reached only because the steps above lapse, so
    // they have to come last.
    return rows + pickHere(taken, spotFrame);
}

// The ranges 1 to 11, 12 to 15 and 16 to 21 join without gap or overlap, and the second argument
// of each `goTo` in the walkthrough falls in the range of the room it names. Moving a hint to
// another room means changing both.
std::vector<ViewHints> rooms() {
    return {
        {"main1", {always(range(1, 11)), always(back())}},
        {"main2", {always(range(12, 15)), always(back())}},
        {"main3", {always(range(16, 21)), always(back())}},
    };
}

// The count given to `walkthrough` ends at the step that the view's own work depends on. zoom9
// takes 10 rows, up to "weight_hit", the flag that gates its lock in the kit rows; zoom17 takes
// 15, up to "remote_hit", which gates its panel.
std::vector<ViewHints> views() {
    // The 11 is the room hint number, not the zoom number. This equals the walkthrough's step for
    // "ancienttime" and "btn"; views that need just one of the two stop at 18 rows and add this
    // hint under their own condition.
    const Hint toZoom22 = goTo("main1", 11, 30);
    // The yellow key's box is worked in stages, so zoom22 ties rows to the label its clip stands
    // on as well as to flags.
    const Stop atS1{"close22.yanim", "s1"};
    const Stop atEnd1{"close22.yanim", "end1"};
    return {
        {"zoom1", pickHere("screwdriver", 1)},
        {"zoom2",
         routed("screwdriver_hit", walkthrough(1) + Rows{always(item(ScrewDriver, 2))}, "magnet", 2)},
        {"zoom3", pickHere("rod", 3)},
        {"zoom4", pickHere("rope", 4)},
        {"zoom5",
         routed("rodwithmagnet_hit", walkthrough(5) + Rows{always(item(RodWithMagnet, 7))}, "silverkey", 5)},
        {"zoom7", routed("silverkey_hit", walkthrough(6) + Rows{always(item(SilverKey, 9))}, "cluepaper", 6)},
        {"zoom9", routed("puzzlesolved5", walkthrough(10) + Rows{always(clue(2, 19))}, "remote", 7)},
        {"zoom10", routed("puzzlesolved6", walkthrough(8) + Rows{always(clue(1, 12))}, "weight1", 8)},
        {"zoom11", walkthrough(9) + Rows{always(item(Weight, 14))}},
        {"zoom12", {always(goTo("main1", 8, 15))}},
        {"zoom13", {always(goTo("main3", 17, 16))}},
        {"zoom14", walkthrough(14) + Rows{row(unset("remote_hit"), item(RemoteWithBattery, 20)),
                                          always(goTo("main2", 14, 21))}},
        {"zoom17", routed("puzzlesolved7", walkthrough(15) + Rows{always(clue(3, 5))}, "bulb", 9)},
        {"zoom18", Rows{row(unset("puzzlesolved2"), spot(22))} + walkthrough(16) +
                       Rows{row(unset("bulb_hit"), item(Bulb, 24)), always(goTo("main3", 18, 25))}},
        {"zoom20",
         {row(unset("puzzlesolved8") && unset("puzzlesolved15"), goTo("main1", 3, 26)),
          row(unset("puzzlesolved8"), clue(4, 27)), row(anyUnset({"battery1", "battery2"}), spot(10)),
          always(back())}},
        {"zoom21", routed("puzzlesolved9", walkthrough(17) + Rows{always(clue(5, 27))}, "yellowkey", 11)},
        {"zoom22",
         [&] {
             Rows rows;
             for (HintRow& r : walkthrough(18) + Rows{always(item(YellowKey, 29))}) {
                 // All 19 rows, the 18 shared ones and the unconditional Yellow Key row, are bound
                 // to "s1". Unbound, the key row would hold at each later stage and the rows for
                 // the box's contents would never get their turn.
                 r.stop = atS1;
                 rows.push_back(std::move(r));
             }
             // After "s1" the Power Glass's spot shows until "ancienttime" is set. The clip then
             // waits 2500 ms and plays on to "end1", where the Button's spot and later the back
             // arrow apply; the closing `nothing` row covers the time in between.
             return rows + Rows{row(unset("ancienttime"), spot(12)),
                                {atEnd1, unset("btn"), spot(13)},
                                {atEnd1, {}, back()},
                                always(nothing())};
         }()},
        {"zoom23",
         walkthrough(18) + Rows{row(unset("btn"), toZoom22), row(unset("btn_hit"), item(Button, 31)),
                                always(goTo("main2", 15, 32))}},
        {"zoom24",
         routed("puzzlesolved10",
                walkthrough(18) + Rows{row(unset("btn"), toZoom22),
                                       row(unset("btn_hit"), goTo("main3", 20, 33)), always(clue(6, 34))},
                "keymould", 14)},
        {"zoom26", routed("puzzlesolved12",
                          walkthrough(18) + Rows{row(unset("ancienttime"), toZoom22),
                                                 row(unset("puzzlesolved16"), item(PowerGlass, 35)),
                                                 always(clue(7, 36))},
                          "keyliquid", 15)},
        {"zoom28", walkthrough(25)},
        // The remote's list: the Battery in the bar first, once the cover is open.
        {"iner1",
         {row(isSet("puzzlesolved4") && holds(Battery), item(Battery, 114)),
          row(unset("puzzlesolved4"), spot(16)),
          row(unset("puzzlesolved15"), goTo("main1", 3, 111).showingSlot()),
          row(unset("battery1"), goTo("main3", 17, 112).showingSlot()),
          row(unset("battery_hit1"), item(Battery, 114)),
          row(unset("battery2"), goTo("main3", 17, 112).showingSlot()),
          row(unset("battery_hit2"), item(Battery, 114)), row(unset("remotewithbattery"), spot(16)),
          always(back())}},
        {"iner2", routed("rope_hit",
                         walkthrough(1, true) + Rows{row(unset("magnet"), goTo("main2", 12, 5).showingSlot()),
                                                     row(unset("magnet_hit"), item(Magnet, 50)),
                                                     row(unset("rope"), goTo("main1", 2, 3).showingSlot()),
                                                     always(item(Rope, 51))},
                         "rodwithmagnet", 17)},
        {"iner3", {row(unset("puzzlesolved13"), spot(18)), always(goTo("main1", 5, 13).showingSlot())}},
        {"iner4", routed("liquid_hit",
                         walkthrough(18, true) +
                             Rows{row(unset("ancienttime"), toZoom22.showingSlot()),
                                  row(unset("puzzlesolved16"), item(PowerGlass, 35).returningToLastFrame()),
                                  row(unset("keyliquid"), goTo("main3", 19, 37).showingSlot()),
                                  always(item(Liquid, 55))},
                         "goldkey", 19)},
        {"iner5", {row(unset("puzzlesolved16"), spot(20)), always(goTo("main3", 19, 37).showingSlot())}},
    };
}

// The items named in a row are ones that view has a drop rule for, such as Magnet and Rope in
// iner2, so a new drop rule may need an entry here. The closing numbers run from 9 to 20, one for
// each row.
std::vector<ItemPath> paths() {
    return {
        {"zoom2", {}, {}, {}, 9},
        {"zoom5", {}, {}, {RodWithMagnet}, 10},
        {"zoom7", {}, {}, {SilverKey}, 11},
        {"zoom11", {}, {}, {Weight}, 12},
        {"zoom14", {}, {}, {RemoteWithBattery}, 13},
        {"zoom18", {}, {}, {Bulb}, 14},
        {"zoom22", {}, {}, {YellowKey}, 15},
        {"zoom23", {}, {}, {Button}, 16},
        {"zoom28", {}, {}, {GoldKey}, 17},
        {"iner1", {}, {}, {Battery, Battery11}, 18},
        {"iner2", {}, {}, {Magnet, Rope}, 19},
        {"iner4", {}, {}, {Liquid}, 20},
    };
}

} // namespace

HintTable hintTable() {
    HintTable t;
    // Copies the hub's settings as a base; the level's own values must be set after this line, or
    // it would overwrite them.
    t.settings = hub::hintSettings();
    t.settings.hintcloseSound = "arrowsnd_13";
    t.settings.buttonSound = HintButtonSound::After;
    t.settings.walkthroughUrl = kWalkthroughUrl;
    t.settings.counter = "earnbtn1";
    t.settings.menuSound = "ClickSnd1";
    // The empty first entry takes index 0, so that room hint numbers, which start at 1, can index
    // the array directly.
    t.main1Arr = {""};
    for (int zoom : kHintZooms) {
        t.main1Arr.push_back(std::to_string(zoom));
    }
    // This assignment replaces the list, so the rooms come first and the other views are appended
    // after them.
    t.views = rooms();
    for (ViewHints& v : views()) {
        t.views.push_back(std::move(v));
    }
    t.paths = paths();
    return t;
}

} // namespace level13
