/*
 * Drives the display runtime on a Scheduler that the tests advance by hand, so tweens, pointer
 * drags and dumps are checked at exact moments without a real clock. Tests that need a display
 * tree build the Scheduler first, then a Stage over it, add toy boxes or clips, and compare the
 * properties or logged callbacks after each step. The easing and sound tests need no stage: one
 * calls a plain function, the other reads back what a recorder wrote.
 */
#include "platform/runtime/dump.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "platform/runtime/tween.h"
#include "toy_clips.h"

#include <gtest/gtest.h>

using platform::Ease;
using platform::Scheduler;
using platform::Stage;
using platform::TweenProperty;

namespace {

TEST(Tweens, EasingsStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        Ease ease;
        double half;
    };
    // Halfway, QuadIn gives 0.5 * 0.5 = 0.25 and ExpoOut 1 - 2^-5 = 0.96875. The Back pair
    // overshoots, so results below 0 and above 1 are expected and must not be clamped.
    for (const Case& k : {Case{Ease::Linear, 0.5}, Case{Ease::QuadIn, 0.25}, Case{Ease::QuadOut, 0.75},
                          Case{Ease::QuadInOut, 0.5}, Case{Ease::ExpoOut, 0.96875},
                          Case{Ease::BackIn, -0.0876975}, Case{Ease::BackOut, 1.0876975}}) {
        EXPECT_NEAR(platform::ease(k.ease, 0), 0, 1e-12);
        // The bare exponential would end at 1 - 2^-10, about 0.999, which this tolerance rejects.
        EXPECT_NEAR(platform::ease(k.ease, 1), 1, 1e-12);
        EXPECT_NEAR(platform::ease(k.ease, 0.5), k.half, 1e-6);
    }
}

TEST(Tweens, StepEachFrameLandAtTheEndTimeAndNewerTweensTakeOverTheirProperties) {
    Scheduler clock;
    Stage stage(clock);
    auto o = toy::box("o", 0, 0, 10, 10);
    stage.addChild(o);
    std::vector<std::string> done;
    auto& tweens = stage.tweens();
    const auto first = tweens.to(o, {{TweenProperty::X, 100}, {TweenProperty::Alpha, 0}}, 1000, Ease::Linear,
                                 [&] { done.push_back("first@" + std::to_string(clock.now())); });
    clock.advance(500);
    EXPECT_NEAR(o->x(), 50, 1e-9);
    EXPECT_NEAR(o->alpha(), 0.5, 1e-9);

    // x moves to the new tween; the first keeps alpha and still completes.
    tweens.to(o, {{TweenProperty::X, -10}}, 300, Ease::QuadOut,
              [&] { done.push_back("second@" + std::to_string(clock.now())); });
    // Now at 800, the new tween's end. The exact comparison needs the target value itself, not an
    // eased result close to it.
    clock.advance(300);
    EXPECT_EQ(o->x(), -10);
    clock.advance(200);
    EXPECT_EQ(o->alpha(), 0);
    EXPECT_EQ(done, (std::vector<std::string>{"second@800", "first@1000"}));
    EXPECT_FALSE(tweens.running(first));

    // Taking over every property of a tween drops it without completion; so does cancel.
    const auto third =
        tweens.to(o, {{TweenProperty::Y, 50}}, 100, Ease::Linear, [&] { done.push_back("third"); });
    // Y is the third tween's only property, so losing it leaves that tween nothing to drive.
    tweens.to(o, {{TweenProperty::Y, 20}}, 100, Ease::Linear, [&] { done.push_back("fourth"); });
    EXPECT_FALSE(tweens.running(third));
    const auto fifth =
        tweens.to(o, {{TweenProperty::Rotation, 90}}, 100, Ease::Linear, [&] { done.push_back("fifth"); });
    tweens.cancel(fifth);
    clock.advance(200);
    EXPECT_EQ(done.back(), "fourth");
    EXPECT_EQ(o->y(), 20);
    EXPECT_EQ(o->rotation(), 0);

    // A target that dies takes its tweens with it.
    auto gone = toy::box("gone", 0, 0, 1, 1);
    tweens.to(gone, {{TweenProperty::ScaleX, 3}}, 100, Ease::BackOut, [&] { done.push_back("gone"); });
    // The box was never put on the stage, so this drops its last owner here; a tween that kept its
    // target alive would go on to log "gone".
    gone.reset();
    clock.advance(200);
    EXPECT_EQ(done.back(), "fourth");
    EXPECT_EQ(tweens.count(), 0u);
}

TEST(Sound, FacadeHandsPlaysLoopsVolumesAndStopsToTheBackendInOrder) {
    platform::SoundRecorder recorder;
    platform::Sound sound(recorder);
    const auto click = sound.play("ClickSnd1");
    const auto music = sound.loop("bgmusic", 0.3);
    sound.setVolume(music, 1.5);
    sound.stop(music);
    // Handles in the log start at #1, so 0 names no sound and this call leaves no line.
    sound.stop(0);
    // Volumes are held to 0..1 before the backend sees them: -1 arrives as 0, as 1.5 arrived as 1
    // above.
    sound.play("arrowsnd_1", -1);
    sound.stopAll();
    EXPECT_NE(click, music);
    EXPECT_EQ(recorder.log(),
              (std::vector<std::string>{"play ClickSnd1 1 #1", "loop bgmusic 0.3 #2", "volume #2 1",
                                        "stop #2", "play arrowsnd_1 0 #3", "stopAll"}));
}

TEST(ScrollBar, DraggingTheThumbReportsARatioFromZeroToOne) {
    Scheduler clock;
    Stage stage(clock);
    auto content = toy::box("mcContainer", 0, 0, 100, 1120); // four windows of 280
    auto bar = std::make_shared<platform::ScrollBar>();
    bar->setPosition(1200, 100);
    stage.addChild(content);
    stage.addChild(bar);
    std::vector<double> ratios;
    bar->attach(content, 280, [&](double r) { ratios.push_back(r); });
    ASSERT_TRUE(bar->scrollable());
    EXPECT_EQ(bar->thumb()->size().height, 70);

    stage.pointerDown(1205, 110); // 10 into the thumb
    // The grip stays 10 below the thumb's top: 215 - 100 - 10 = 105, and 105 / 210 gives 0.5.
    stage.pointerMove(1205, 215); // thumb top at 105 of a travel of 210
    stage.pointerMove(1205, 900); // clamped at the bottom
    stage.pointerUp(1205, 900);
    stage.pointerMove(1205, 110); // released: no more reports
    EXPECT_EQ(ratios, (std::vector<double>{0.5, 1.0}));

    // 135 is 35 below the bar's top, half the thumb's 70, so centring puts the thumb's top at 0.
    stage.pointerDown(1210, 135); // on the bar above the thumb: the thumb centres there
    stage.pointerUp(1210, 135);
    EXPECT_EQ(ratios.back(), 0);
    // A quarter of the 210 travel is 52.5. Setting the ratio from code moves the thumb without a
    // report, so the count stays at 3.
    bar->setRatio(0.25);
    EXPECT_EQ(bar->thumb()->y(), 52.5);
    EXPECT_EQ(ratios.size(), 3u);

    // The bar has to notice the new height without a second attach.
    content->setSize({100, 200}); // fits: nothing to scroll
    bar->setRatio(0.5);
    EXPECT_EQ(bar->ratio(), 0);
}

TEST(Dump, TextAndJsonShowTheSubtree) {
    Scheduler clock;
    Stage stage(clock);
    auto clip = std::make_shared<platform::Clip>();
    clip->setName("gameMc");
    clip->setTotalFrames(3);
    clip->setLabel("main1", 2);
    clip->gotoAndStop(2);
    auto text = std::make_shared<platform::TextField>();
    text->setName("timeText");
    text->setText("0:0");
    text->setVisible(false);
    clip->addChild(text);
    clip->setPointerInput(false);
    stage.addChild(clip);
    EXPECT_EQ(platform::dumpText(*clip), "gameMc:Clip frame=2/3 \"main1\" stopped at (0,0) input-off\n"
                                         "  timeText:TextField text=\"0:0\" at (0,0) hidden\n");
    const auto j = platform::dumpJson(stage);
    EXPECT_EQ(j["children"][0]["label"], "main1");
    EXPECT_EQ(j["children"][0]["children"][0]["text"], "0:0");
}

} // namespace
