// Rate-us (five stars: the mail for low ratings, the store for high ones, offered until a star was
// pressed, over a restart), the social popup's three tracked links, and the sliding privacy pages.
#include "services/privacy_pages.h"
#include "services/rate_us.h"
#include "services/social_popup.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::Clip;

// One run of the shell, brought to the home page by the constructor. The folder belongs to the
// test and outlives the run, so a second Home over the same folder stands for a restart.
struct Home {
    // With firstStart false the helper for a fresh player is skipped and the run simply plays on
    // to kGameSelection, as fits a folder that an earlier run has already written to.
    explicit Home(run::StorageFolder& folder, bool firstStart = true) : run(folder) {
        if (firstStart) {
            run::toTheHomePage(run);
        } else {
            EXPECT_GT(run.runUntilFrame(kGameSelection), -1);
        }
    }
    MainScreen& main() { return *run.main; }
    std::shared_ptr<Clip> rate() { return main().placedClip("rateuspanel"); }
    // The offer depends on the level id in ssst, so the id has to be set before mrate() is called.
    // Nothing is returned; a test reads the outcome from rate()->visible().
    void offerAt(int id) {
        main().ssst = id;
        main().rateUs().mrate();
    }
    // The recorder is asked for entries by the common text "url open ", then each is compared
    // whole, so a longer address that merely begins with the wanted one is not counted.
    std::size_t opened(const std::string& address) {
        std::size_t n = 0;
        for (const auto& entry : run.recorder.matching("url open ")) {
            n += entry == "url open " + address ? 1 : 0;
        }
        return n;
    }
    run::ShellRun run;
};

TEST(RateUs, LowStarsLeadToTheMailAndTheOfferNeverReturnsAfterARestart) {
    run::StorageFolder folder;
    {
        Home home(folder);
        home.offerAt(11);
        EXPECT_FALSE(home.rate()->visible());
        // Id 11 brings no offer and id 10 does; the other offers in these tests also come at
        // multiples of five (5 and 20).
        home.offerAt(10);
        ASSERT_TRUE(home.rate()->visible());
        // Star n puts the star row on frame n + 1, so a2 gives frame 3. Had the later press on a5
        // still counted, the row would stand on frame 6.
        ASSERT_TRUE(run::press(home.rate()->child("a2"), false));
        EXPECT_EQ(home.rate()->child<Clip>("starrate")->currentFrame(), 3);
        run::press(home.rate()->child("a5"), false);
        EXPECT_EQ(home.rate()->child<Clip>("starrate")->currentFrame(), 3) << "the stars are disarmed";
        EXPECT_EQ(home.main().ULrateusstar11, 1);
        EXPECT_EQ(home.rate()->currentFrame(), 1);
        // The panel holds frame 1 for a moment after the star, then turns to the page for the
        // rating: frame 4 for two stars, frame 3 for five. ULrateusstar11 goes from 1 to 2 with
        // the low page.
        home.run.advance(300);
        EXPECT_EQ(home.rate()->currentFrame(), 4);
        EXPECT_EQ(home.main().ULrateusstar11, 2);
        ASSERT_TRUE(run::press(home.rate()->child("emailbtn"), false));
        EXPECT_FALSE(home.rate()->visible());
        const auto contact = home.main().placedClip("mailpop");
        EXPECT_TRUE(contact->visible());
        EXPECT_EQ(contact->currentFrame(), 2);
        EXPECT_EQ(home.run.recorder.matching("url open").size(), 0u) << "no store page for two stars";
    }
    // The first Home was destroyed with its block, so the value 2 can reach this run only through
    // the storage folder.
    Home again(folder, false);
    EXPECT_EQ(again.main().ULrateusstar11, 2);
    // 15 is again a multiple of five; the refusal therefore comes from the stored rating and not
    // from the id.
    again.offerAt(15);
    EXPECT_FALSE(again.rate()->visible());
}

TEST(RateUs, HighStarsLeadToTheStorePageAndClosingUnratedOffersItAgain) {
    run::StorageFolder folder;
    Home home(folder);
    home.offerAt(5);
    ASSERT_TRUE(run::press(home.rate()->child("btnClose"), false));
    EXPECT_FALSE(home.rate()->visible());
    // Closing without a star leaves the value at 0, which is what keeps the next offer possible.
    EXPECT_EQ(home.main().ULrateusstar11, 0);

    home.offerAt(20);
    ASSERT_TRUE(home.rate()->visible());
    ASSERT_TRUE(run::press(home.rate()->child("a5"), false));
    home.run.advance(300);
    EXPECT_EQ(home.rate()->currentFrame(), 3);
    // Unlike the low rating, which has moved on to 2 by now, a high one is still at 1 when its
    // page shows.
    EXPECT_EQ(home.main().ULrateusstar11, 1);
    ASSERT_TRUE(run::press(home.rate()->child("ratenow"), false));
    EXPECT_EQ(home.opened(home.main()._urlStr), 1u);
    EXPECT_TRUE(home.main().ULrateusstar);
    EXPECT_FALSE(home.rate()->visible());
    // The recorder covers the whole run, so a single entry also shows that closing the panel at
    // level 5 logged nothing under RATE. The level in the text is the one of the second offer, 20.
    const auto logged = home.run.recorder.matching("analytics RATE");
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("RatePop_in_L20"), std::string::npos) << logged[0];

    home.offerAt(25);
    EXPECT_FALSE(home.rate()->visible());
    // RateMe() opens the store page directly, even though the panel is no longer offered; the
    // count goes from 1 to 2.
    home.main().rateUs().RateMe();
    EXPECT_EQ(home.opened(home.main()._urlStr), 2u);
}

TEST(SocialPopup, EveryEighthIdUntilTheThreeTrackedLinksWereVisited) {
    run::StorageFolder folder;
    Home home(folder);
    MainScreen& main = home.main();
    const auto holder = main.placedClip("SMc");
    // Closes whatever is open before asking, so a popup left over from the previous call cannot
    // pass for a new one. The holder must then have exactly one child, and that child must be
    // visible.
    const auto showsAt = [&](int id) {
        main.socialPopup().socialclosefun();
        main.ssst = id;
        main.socialPop();
        return holder->numChildren() == 1 && holder->childAt(0)->visible();
    };
    EXPECT_FALSE(showsAt(12));
    // 296 is 8 x 37, while the number on that level's tile is 292, which 8 does not divide. A rule
    // based on the shown number would fail here.
    EXPECT_TRUE(showsAt(296)) << "the rule looks at the level id";
    // This pointer is used for presses after later calls of showsAt too, so the test relies on the
    // same popup object being placed again.
    const auto popup = holder->childAt(0);
    ASSERT_TRUE(run::press(popup->child("whatBtn"), false));
    // The whatBtn link opens a page but sets none of the three flags, so it does not bring the
    // popup nearer to its end.
    EXPECT_FALSE(main.socA || main.socB || main.socC);
    EXPECT_TRUE(showsAt(8));
    for (const char* button : {"fbBtn", "instaBtn"}) {
        ASSERT_TRUE(run::press(popup->child(button), false));
    }
    EXPECT_TRUE(run::onScreen(*popup)) << "a link leaves the popup open";
    EXPECT_TRUE(showsAt(16)) << "one tracked page is still unvisited";
    ASSERT_TRUE(run::press(popup->child("twitBtn"), false));
    // Four pages in all: the untracked one and the three tracked ones, each opened once.
    EXPECT_EQ(home.run.recorder.matching("url open ").size(), 4u);
    // 24 is a multiple of eight, so what stops the popup now is the three flags being set.
    EXPECT_FALSE(showsAt(24));
    EXPECT_TRUE(main.sharedobj3.get("socB").asBool());

    // Clearing one flag in memory is enough to bring the popup back, here at 32, so that its close
    // button can be tried.
    main.socB = false;
    ASSERT_TRUE(showsAt(32));
    ASSERT_TRUE(run::press(popup->child("mcClose"), false));
    EXPECT_EQ(holder->numChildren(), 0u);
}

TEST(PrivacyPages, TurnBothWaysAndReopenOnTheFirstPage) {
    run::StorageFolder folder;
    Home home(folder);
    MainScreen& main = home.main();
    main.privacyPages().ShowPrivacyPop();
    const auto holder = main.placedClip("PMc");
    ASSERT_EQ(holder->numChildren(), 1u);
    const auto pages = holder->childAt(0);
    const auto strip = pages->child("mc");
    // 126.9 is the strip's resting place with the first page in view. Turning a page moves the
    // strip by 580, so the second page has it at 126.9 - 580 = -453.1.
    EXPECT_DOUBLE_EQ(strip->x(), 126.9);
    EXPECT_FALSE(pages->child("prev")->visible());
    ASSERT_TRUE(run::press(pages->child("nxt")));
    EXPECT_FALSE(pages->child("nxt")->visible()) << "no second move while one runs";
    EXPECT_FALSE(pages->child("prev")->visible());
    // 520 is long enough for the slide to finish. Until then both arrows stay hidden, so the next
    // press has to wait for this.
    home.run.advance(520);
    EXPECT_DOUBLE_EQ(strip->x(), 126.9 - 580);
    ASSERT_TRUE(run::press(pages->child("prev")));
    home.run.advance(520);
    EXPECT_DOUBLE_EQ(strip->x(), 126.9);
    EXPECT_TRUE(pages->child("nxt")->visible());

    // Leaves the second page showing before the close, so the reopening has a moved strip and
    // swapped arrows to put back.
    ASSERT_TRUE(run::press(pages->child("nxt")));
    home.run.advance(520);
    ASSERT_TRUE(run::press(pages->child("cls")));
    EXPECT_EQ(holder->numChildren(), 0u);
    main.privacyPages().ShowPrivacyPop();
    EXPECT_DOUBLE_EQ(strip->x(), 126.9);
    EXPECT_TRUE(pages->child("nxt")->visible());
    EXPECT_FALSE(pages->child("prev")->visible());
}

// Where an object lies in the coordinates of one of its ancestors.
platform::Rect rectIn(const platform::DisplayObject& object, const platform::DisplayObject& ancestor) {
    // The corner goes through global coordinates, so any depth of nesting between the two objects
    // is covered. Width and height are the object's own and are not converted.
    const platform::Point corner = ancestor.globalToLocal(object.localToGlobal({0, 0}));
    return {corner.x, corner.y, object.size().width, object.size().height};
}

// Shared edges count as inside, so an object that exactly fills the window passes.
bool inside(const platform::Rect& in, const platform::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.right() <= out.right() && in.bottom() <= out.bottom();
}

TEST(PrivacyPages, EachPageAndEveryButtonLieInsideThePanel) {
    run::StorageFolder folder;
    Home home(folder);
    MainScreen& main = home.main();
    main.privacyPages().ShowPrivacyPop();
    const auto pages = main.placedClip("PMc")->childAt(0);
    // The panel is described in its own coordinates, with its corner at 0, 0; the mask and the
    // rectangles from rectIn are compared in that same system.
    const platform::Rect panel{0, 0, pages->size().width, pages->size().height};
    ASSERT_TRUE(pages->mask().has_value()) << "the page beside the one shown stays hidden";
    const platform::Rect window = *pages->mask();
    EXPECT_TRUE(inside(window, panel));
    // For one resting position: the shown page lies wholly within the mask, the other page wholly
    // to its left or right (touching edges allowed), and the title, close button and given arrow
    // within it.
    const auto check = [&](const char* shown, const char* beside, const char* button) {
        SCOPED_TRACE(shown);
        EXPECT_TRUE(inside(rectIn(*pages->child(std::string("mc.") + shown), *pages), window));
        const platform::Rect other = rectIn(*pages->child(std::string("mc.") + beside), *pages);
        EXPECT_TRUE(other.right() <= window.x || other.x >= window.right());
        for (const char* path : {"txt1", "cls", button}) {
            EXPECT_TRUE(inside(rectIn(*pages->child(path), *pages), window)) << path;
        }
    };
    // Each position is checked with the one arrow it offers: nxt on the first page, prev on the
    // second.
    check("page1", "page2", "nxt");
    ASSERT_TRUE(run::press(pages->child("nxt")));
    home.run.advance(520);
    check("page2", "page1", "prev");
    EXPECT_TRUE(inside(rectIn(*pages->child("mc.ct"), *pages), window));
}

} // namespace
} // namespace shell
