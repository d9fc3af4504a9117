// The advert stand-in's placeholder over a stage with one button under it.
#include "app/advert_overlay.h"
#include "app/harness/harness.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

using json = nlohmann::ordered_json;

struct AdvertGame : app::Game {
    // The overlay takes a reference to adverts, so adverts has to be declared before it: members
    // are built in declaration order, not in the order of this list.
    explicit AdvertGame(app::Core& core)
        : adverts(core.scheduler(), core.behaviours(), core.serviceLog()), overlay(core.stage(), adverts) {
        auto button = std::make_shared<platform::DisplayObject>();
        button->setName("button");
        button->setPosition(600, 300);
        button->setSize({80, 80});
        button->on(platform::Pointer::Click, "count", [this] { ++clicks; });
        core.stage().addChild(button);
        // The order fixes the indexes the tests use: slots[0] is the interstitial and slots[1] the
        // rewarded video.
        for (auto kind : {platform::AdvertKind::Interstitial, platform::AdvertKind::RewardedVideo}) {
            slots.push_back(adverts.create(kind, std::string(platform::advertKindName(kind)) + "-unit"));
            slots.back()->load();
        }
    }
    // Releases the slots while the service that created them and the overlay still exist.
    ~AdvertGame() override { slots.clear(); }

    platform::LocalAdvertService adverts;
    app::AdvertOverlay overlay;
    std::vector<std::unique_ptr<platform::AdvertSlot>> slots;
    int clicks = 0;
};

struct OverlayRun {
    OverlayRun()
        : harness([this](app::Core& core) {
              auto made = std::make_unique<AdvertGame>(core);
              game = made.get();
              return made;
          }) {
        harness.wait(600); // both slots loaded
    }
    // Runs a script and returns its error text, so an empty string means that nothing was reported
    // as failing.
    std::string play(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        harness.run(app::parseScript(text, "advert.txt"), out, err);
        return err.str();
    }
    // Dereferences the answer untested, so the query has to be one that yields a value.
    json ask(const std::string& query) { return *harness.query(query).value; }

    // Borrowed from the harness, which owns the game. It must be declared before harness: the
    // factory stores the pointer while harness is being built, and a later initialiser would set
    // it back to null.
    AdvertGame* game = nullptr;
    app::Harness harness;
};

TEST(AdvertOverlay, CoversTheStageWhileAnAdvertShowsAndItsCloseButtonClosesIt) {
    OverlayRun run;
    ASSERT_EQ(run.play("click button\nexpect exists:advertOverlay false\n"), "");
    run.game->slots[0]->show();
    // One frame passes after show() before the overlay is examined.
    run.harness.frames(1);
    EXPECT_TRUE(run.game->overlay.shown());
    EXPECT_EQ(run.ask("text:advertOverlay.countdown"), ""); // an interstitial has no reward
    EXPECT_EQ(run.ask("children:").back(), "advertOverlay");
    // The game beneath takes no press while the advert covers it.
    EXPECT_NE(run.harness.click("button").find("it goes to 'advertOverlay'"), std::string::npos);
    EXPECT_EQ(run.harness.click("advertOverlay.close"), "");
    EXPECT_FALSE(run.game->overlay.shown());
    EXPECT_EQ(run.ask("services:adverts.interstitial").back(), "adverts.interstitial closed");
    EXPECT_EQ(run.harness.click("button"), "");
    // One click before the advert and one after it make 2; the click made while it was covered did
    // not reach the button.
    EXPECT_EQ(run.game->clicks, 2);
}

TEST(AdvertOverlay, RewardedAdvertsCountDownAndEarlyClosingEarnsNothing) {
    OverlayRun run;
    run.game->slots[1]->show();
    // The countdown follows the waits: 5 s at the start, 5 - 2 = 3 after 2000 ms, and the reward
    // after 3000 ms more.
    const std::string script = "frames 1\n"
                               "expect text:advertOverlay.countdown Reward in 5 s\n"
                               "wait 2000\n"
                               "expect text:advertOverlay.countdown Reward in 3 s\n"
                               "wait 3000\n"
                               "expect text:advertOverlay.countdown Reward earned\n"
                               "click advertOverlay.close\n"
                               "expect exists:advertOverlay false\n";
    EXPECT_EQ(run.play(script), "");
    EXPECT_EQ(run.ask("services:adverts.rewardedVideo reward").size(), 1u);

    // The slot is loaded again before its second showing, with the same 600 ms wait as in
    // OverlayRun.
    run.game->slots[1]->load();
    run.harness.wait(600);
    run.game->slots[1]->show();
    // Closes after 1 of the 5 seconds, then waits 5000 ms more, well past the moment a countdown
    // left running would have paid out.
    EXPECT_EQ(run.play("wait 1000\nclick advertOverlay.close\nwait 5000\n"), "");
    EXPECT_EQ(run.ask("services:adverts.rewardedVideo reward").size(), 1u); // still only the first
}

} // namespace
