// Level 11 through the whole app: a level run of the harness (with level 3's route steps), the way into level
// 11 and the steps of its winning route room by room, for the playthrough and the acceptance rows.
#pragma once

#include "level3_run.h"
#include "level_run.h"
#include "levels/level11/level11.h"

namespace level11test {

using apptest::dial;
using apptest::json;
using apptest::take;
using apptest::visit;
using level3test::at;
using level3test::Check;
using level3test::Checks;
using level3test::kToTheLevel;
using Level11Run = apptest::LevelRun;
using namespace level11;

// A close-up lock: its dials turned, then its handle pressed.
inline const apptest::Dials kHandleLock{.handle = "lockMc", .handleDown = true};

inline const std::string kNewGame = apptest::newGame(kLevelId);
inline const std::string kAgainToTheTitlePage = apptest::againToTheTitlePage(kLevelId);

// An examinable item opened into its inner view.
inline std::string examine(Level11Run& run, int item) {
    return "click " + run.slot(item) + "\n";
}

// From main1 to the Clock: the Toy, the books' clue, lock 1, the cupboard (task 1).
inline ::testing::AssertionResult toTheClock(Level11Run& run, const Checks& checks = {}) {
    APP_STEP(run.play("click G.main2\nclick G.main3\n" + visit("zoom1", take("close1.doll_1copy2_261.pt1")) +
                      "click G.main2\nclick G.zoom2\n"));
    APP_STEP(run.drop(Toy, "G.close2.books.hit"));
    APP_STEP(
        run.play("click G.close2.books.mc\nwait 300\nclick G.close2.books.mc\nwait 300\n"
                 "click G.close2.books.mc\nwait 300\nclick G.close2.books.mc\nwait 300\n"
                 "click G.close2.downbtn\nclick G.main3\n" +
                 visit("zoom3", dial("close3.KAnim", {2, 7, 6, 4}, kHandleLock) + take("close3.KAnim.pt1")) +
                 "click G.main2\nclick G.main1\nclick G.zoom4\n"));
    APP_STEP(at(checks, "zoom4"));
    APP_STEP(run.drop(Plier, "G.close4.cupboard.hit", 2500));
    return run.play(take("close4.cupboard.pt1") + "click G.taskpanel.btclose\nclick G.close4.downbtn\n");
}

// From main1: the Clock's clue ("iner1" with it seen), locks 2 and 3, the locker, the meter and the Box with
// the Remote, taken: the game stays in "iner3", opened from main3.
inline ::testing::AssertionResult toTheRemote(Level11Run& run, const Checks& checks = {}) {
    APP_STEP(run.play(examine(run, Clock) +
                      "expect label:G iner1\nclick G.inner1.Clocopy_321.clock_btn\nwait 300\n"
                      "click G.inner1.Clocopy_321.clock_btn\nwait 300\n"));
    APP_STEP(at(checks, "iner1"));
    APP_STEP(
        run.play("click G.inner1.closeBtn\nclick G.main2\n" +
                 visit("zoom5", dial("close5.KAnim", {4, 7, 6, 9}, kHandleLock) + take("close5.KAnim.pt1"))));
    APP_STEP(run.play(examine(run, Fan)));
    APP_STEP(
        run.play("expect label:G iner2\nclick G.inner2.closeBtn\nclick G.main1\n" +
                 visit("zoom6", dial("close6.KAnim", {5, 2, 3, 4}, kHandleLock) + take("close6.KAnim.pt1")) +
                 "click G.main2\nclick G.zoom7\n"));
    APP_STEP(run.drop(Key5, "G.close7.locker", 2000));
    APP_STEP(run.play(take("close7.locker.pt1") + "click G.close7.downbtn\nclick G.main3\nclick G.zoom8\n"));
    APP_STEP(run.drop(Hammer, "G.close8.meter", 4000));
    APP_STEP(run.play(take("close8.meter.pt1") + "click G.close8.downbtn\n"));
    APP_STEP(run.play(examine(run, Box7) + "expect label:G iner3\nclick G.inner3.ggraga_256.mc\nwait 1500\n" +
                      take("inner3.ggraga_256.pt1")));
    return at(checks, "remote");
}

// From "iner3" (or main3): the screen's clue, lock 4, the cabinet, lock 5 with both keys, the key locks and
// lock 6.
inline ::testing::AssertionResult toTheSteelBar(Level11Run& run, bool fromIner3 = true,
                                                const Checks& checks = {}) {
    APP_STEP(run.play((fromIner3 ? "click G.inner3.closeBtn\n" : "") + std::string("click G.zoom9\n")));
    APP_STEP(run.drop(Remote, "G.close9.screen", 2000));
    APP_STEP(run.play(
        "click G.close9.downbtn\nclick G.main2\n" +
        visit("zoom10", dial("close10.KAnim", {5, 4, 3, 2}, kHandleLock) + take("close10.KAnim.pt1")) +
        "click G.main1\nclick G.zoom11\n"));
    APP_STEP(run.drop(Key9, "G.close11.cub.hit", 2000));
    APP_STEP(run.play(take("close11.cub.pt1") + "click G.close11.downbtn\n"));
    APP_STEP(run.play(examine(run, CluePaper) +
                      "expect label:G iner4\nclick G.inner4.closeBtn\nclick G.main2\n" +
                      visit("zoom12", dial("close12.KAnim", {3, 4, 5, 2}, kHandleLock) +
                                          take("close12.KAnim.pt1") + take("close12.KAnim.pt2")) +
                      "click G.main3\nclick G.zoom13\n"));
    APP_STEP(at(checks, "zoom13"));
    APP_STEP(run.drop(Key11, "G.close13.lock1", 1000));
    APP_STEP(run.play("expect frame:G.close13.lock1 13\nclick G.close13.lock1.mc\nwait 1500\n"));
    APP_STEP(run.drop(Key12, "G.close13.lock2", 1000));
    APP_STEP(run.play(
        "expect frame:G.close13.lock2 13\nclick G.close13.lock2.mc\nwait 1500\n"
        "click G.close13.downbtn\nclick G.main2\nclick G.main1\n" +
        visit("zoom14", dial("close14.KAnim", {2, 3, 6, 9}, kHandleLock) + take("close14.KAnim.pt1"))));
    return at(checks, "steel bar");
}

// The shelf and the Screw Driver, the photo and the Camera (task 2), the gallery, lock 8, the plate,
// lock 9, the Box with lock 7 and the door key; from main1, or from zoom15 itself.
inline ::testing::AssertionResult toTheDoorKey(Level11Run& run, bool inZoom15 = false,
                                               const Checks& checks = {}) {
    APP_STEP(run.play((inZoom15 ? "" : "click G.main2\nclick G.zoom15\n") +
                      std::string("down G.close15.self.btn\nwait 1500\n")));
    APP_STEP(run.drop(SteelBar, "G.close15.self", 1500));
    APP_STEP(
        run.play(take("close15.self.box.pt1") + "click G.close15.downbtn\nclick G.main1\nclick G.zoom16\n"));
    APP_STEP(run.drop(ScrewDriver, "G.close16.photo", 3500));
    APP_STEP(run.play(take("close16.photo.pt1") + "click G.taskpanel.btclose\nclick G.close16.downbtn\n"));
    APP_STEP(run.play(examine(run, Camera) + "expect label:G iner5\n"));
    APP_STEP(at(checks, "iner5"));
    APP_STEP(run.play(
        std::string("click G.inner5.on_btn\nwait 5500\n") + "click G.inner5.closeBtn\nclick G.main2\n" +
        visit("zoom17", dial("close17.KAnim", {5, 4, 2, 3}, kHandleLock) + take("close17.KAnim.pt1")) +
        "click G.main3\nclick G.zoom18\n"));
    APP_STEP(run.drop(Sheet, "G.close18.plate", 500));
    APP_STEP(
        run.play("click G.close18.downbtn\nclick G.main2\nclick G.main1\n" +
                 visit("zoom19", dial("close19.KAnim", {5, 7, 3}, kHandleLock) + take("close19.KAnim.pt1"))));
    APP_STEP(at(checks, "box 17"));
    return run.play(examine(run, Box17) + "expect label:G iner6\n" +
                    dial("inner6.dukduldkjkjiugjfjfjjf_327", {3, 2, 4, 5}) +
                    take("inner6.dukduldkjkjiugjfjfjjf_327.pt1") + "click G.inner6.closeBtn\n");
}

// The exit door of zoom20, back to main2, the door opens there (task 3) and the end.
inline ::testing::AssertionResult throughTheDoor(Level11Run& run) {
    APP_STEP(run.play("click G.main2\nclick G.zoom20\n"));
    APP_STEP(run.drop(Key18, "G.close20.door", 400));
    // Unlocked, the door stands on its frame 2 until the game goes back to main2.
    return run.play("expect label:G zoom20\nexpect frame:G.close20.door 2\nwait 200\nexpect label:G main2\n"
                    "wait 2000\n");
}

} // namespace level11test
