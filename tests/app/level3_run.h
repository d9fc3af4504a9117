// Level 3 through the whole app: a run of the harness with the level's game clip at hand, and the
// steps of the winning route room by room, for the playthrough and the acceptance rows.
#pragma once

#include "level_run.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace level3test {

using json = nlohmann::ordered_json;

class Level3Run : public apptest::LevelRun {
public:
    explicit Level3Run(const std::string& dataDir) : LevelRun(dataDir, "level3.script") {}
};

using apptest::dial;
using apptest::press;
using apptest::take;
using apptest::visit;

inline const std::string& kToTheLevel = apptest::kToTheGameSelection;
inline const std::string kNewGame = apptest::newGame(3);
inline const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(3);

// Checks run at named points of the route, each leaving the game where the route goes on from:
// "lit torch" (zoom1, the lit torch held), "flower" (iner1, the flower seen), "main2" (first entry),
// "diamond 16" (main2, Diamond 16 held), "zoom17" (its lock closed), "swords" (main3, both Swords
// held), "zoom26" (reached from zoom25, the Circle not yet taken).
using Check = std::function<::testing::AssertionResult()>;
using Checks = std::map<std::string, Check>;

inline ::testing::AssertionResult at(const Checks& checks, const std::string& point) {
    const auto found = checks.find(point);
    return found == checks.end() ? ::testing::AssertionSuccess() : found->second();
}

// "main1" up to the Scroll read and the door to "main2" open.
inline ::testing::AssertionResult firstRoom(Level3Run& run, bool stickAndStoneTaken = false,
                                            const Checks& checks = {}) {
    const std::string stickAndStone =
        stickAndStoneTaken ? ""
                           : visit("zoom8", take("close8.stick1")) + visit("zoom10", take("close10.stone1"));
    APP_STEP(run.play(stickAndStone + visit("zoom9", take("close9.sword1")) +
                      visit("zoom1", take("close1.torch1")) + visit("zoom23", "") + "click G.zoom2\n"));
    APP_STEP(run.drop(1, "G.close2.FAnim.f"));
    APP_STEP(run.play(take("close2.FAnim.oc") + "click G.close2.downbtn\nclick G.zoom1\n"));
    APP_STEP(at(checks, "lit torch"));
    APP_STEP(run.drop(2, "G.close1.FAnim.f"));
    APP_STEP(run.play("click G.close1.downbtn\n" +
                      visit("zoom4", dial("close4.FAnim", {2, 7, 4, 1}) + take("close4.FAnim.oc")) +
                      "click G.zoom5\n"));
    APP_STEP(run.drop(3, "G.close5.SAnim.f"));
    APP_STEP(run.play(take("close5.SAnim.oc") + "click G.close5.downbtn\nclick G.zoom6\n"));
    APP_STEP(run.drop(4, "G.close6.KAnim.f"));
    APP_STEP(run.play(take("close6.KAnim.oc") + "click G.taskpanel.btclose\n"));
    APP_STEP(run.play("click " + run.slot(5) + "\nexpect label:G iner1\nclick G.inner1.mc.mc\nwait 1500\n"));
    APP_STEP(at(checks, "flower"));
    APP_STEP(run.play("click G.inner1.closeBtn\n"));
    if (run.view() == "zoom6")
        APP_STEP(run.play("click G.close6.downbtn\n"));
    APP_STEP(run.play("click G.zoom7\n" + press("close7.FAnim", {"S3", "S1", "S5", "S2", "S6", "S4"}) +
                      "click G.close7.FAnim.dr.main2\nexpect label:G main2\n"));
    return at(checks, "main2");
}

// "main2": the ring board (solved by hand unless it was skipped), the Diamonds, both Handles.
inline ::testing::AssertionResult secondRoom(Level3Run& run, bool ringSkipped, const Checks& checks = {}) {
    const std::string ring = ringSkipped ? ""
                                         : "click G.close12.mc.n1\nclick G.close12.mc.n2\n"
                                           "click G.close12.mc.n3\nclick G.close12.mc.n3\n"
                                           "click G.close12.mc.i1\nwait 1500\n";
    APP_STEP(run.play(visit("zoom12", ring + take("close12.mc.oc")) + visit("zoom18", take("close18.rod1")) +
                      "click G.zoom11\n"));
    APP_STEP(run.drop(8, "G.close11.SAnim.f"));
    APP_STEP(run.play("click G.close11.downbtn\n" +
                      visit("zoom16", take("close16.sword2") + dial("close16.KAnim", {5, 3, 8}) +
                                          take("close16.KAnim.oc"))));
    APP_STEP(at(checks, "diamond 16"));
    APP_STEP(run.play("click G.zoom19\n"));
    APP_STEP(run.drop(18, "G.close19.RAnim.f"));
    APP_STEP(run.drop(6, "G.close19.RAnim.f"));
    APP_STEP(run.play(take("close19.RAnim.oc") + "click G.close19.downbtn\nclick G.zoom15\n"));
    APP_STEP(run.drop(19, "G.close15.KAnim.f"));
    APP_STEP(run.play(take("close15.KAnim.oc") + "click G.close15.downbtn\nclick G.zoom17\n"));
    APP_STEP(at(checks, "zoom17"));
    APP_STEP(run.play(dial("close17.KAnim", {6, 1, 9, 4}) + take("close17.KAnim.oc") +
                      "click G.close17.downbtn\nclick G.zoom13\n"));
    for (int diamond : {16, 15, 17}) {
        APP_STEP(run.drop(diamond, "G.close13.pinkAnim.f", 300));
    }
    APP_STEP(run.play("wait 1500\n" + take("close13.pinkAnim.oc") + "click G.taskpanel.btclose\n" +
                      "click G.close13.downbtn\n" +
                      visit("zoom14", "click G.close14.CAnim.mc\nwait 1500\n" + take("close14.CAnim.oc")) +
                      visit("zoom20", "") + visit("zoom33", "") + "click G.zoom21\n"));
    APP_STEP(run.drop(9, "G.close21.pinkAnim.i1", 300));
    APP_STEP(run.drop(10, "G.close21.pinkAnim.i2", 1500));
    return run.play("click G.close21.pinkAnim.main3\nexpect label:G main3\n");
}

// "main3": both Swords, the Circles and the clues of the fourth room.
inline ::testing::AssertionResult thirdRoom(Level3Run& run, const Checks& checks = {}) {
    APP_STEP(at(checks, "swords"));
    APP_STEP(run.play("click G.zoom25\n"));
    APP_STEP(run.drop(24, "G.close25.SAnim.f", 1000));
    APP_STEP(run.drop(7, "G.close25.SAnim.f", 1500));
    APP_STEP(run.play("expect label:G zoom26\nwait 1000\n"));
    APP_STEP(at(checks, "zoom26"));
    APP_STEP(run.play(take("close26.Symbol8_572.oc") + "click G.close26.downbtn\n" +
                      visit("zoom22", dial("close22.KAnim", {4, 2, 7}) + take("close22.KAnim.oc")) +
                      visit("zoom24", dial("close24.KAnim", {8, 5, 2, 6}) + take("close24.KAnim.oc")) +
                      visit("zoom28", "") + visit("zoom31", "click G.close31.RAnim.mc\nwait 1500\n") +
                      "click G.zoom27\n"));
    for (int j = 1; j <= 4; ++j) {
        APP_STEP(run.drop(10 + j, "G.close27.pinkAnim.i" + std::to_string(j), j == 4 ? 1500 : 300));
    }
    return run.play("click G.close27.pinkAnim.main4\nexpect label:G main4\n");
}

// "main4": the Keys (the first `keys` of them), then the door.
inline ::testing::AssertionResult fourthRoom(Level3Run& run, int keys = 4) {
    APP_STEP(run.play(visit("zoom29", dial("close29.KAnim", {3, 9, 6, 1}) + take("close29.KAnim.oc")) +
                      visit("zoom30", press("close30.KAnim", {"S2", "S5", "S1", "S6", "S3", "S4"}) +
                                          take("close30.KAnim.oc")) +
                      visit("zoom32", dial("close32.KAnim", {7, 4, 5}) + take("close32.KAnim.oc")) +
                      visit("zoom34", press("close34.KAnim", {"N1", "N4", "N6", "N7", "N9", "N12"}) +
                                          take("close34.KAnim.oc")) +
                      "click G.zoom35\n"));
    for (int j = 1; j <= keys; ++j) {
        APP_STEP(run.drop(19 + j, "G.close35.pinkAnim.i" + std::to_string(j), j == 4 ? 2500 : 300));
    }
    return ::testing::AssertionSuccess();
}

} // namespace level3test
