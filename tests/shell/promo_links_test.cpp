// The promo-link confirm: each code's yes opens its address and no opens nothing; a link from a
// downloaded list opens only as https after the confirm.
#include "catalogue/home_page.h"
#include "catalogue/promo_links.h"
#include "promo_urls.h"
#include "services/new_game_promotion.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using promo::lastUrl;
using promo::urlOpens;

TEST(PromoLinks, EachCodeYesOpensItsAddressNoOpensNothing) {
    run::StorageFolder folder;
    run::ShellRun run(folder);
    run::toTheHomePage(run);
    MainScreen& main = *run.main;
    // The confirm is one placed clip reused by every case, so it can be fetched once and its
    // visibility read again after each answer.
    const auto confirm = main.placedClip("promoyes");
    const auto total = main.placedClip("gameselection")->child<platform::Clip>("TotalLevel");
    // This has to come before the cases run: the buttons s, d and f are looked up on this clip
    // when their case opens.
    total->gotoAndStop(total->totalFrames()); // the more-games page holds the cross-promo buttons
    struct Case {
        const char* what;
        std::function<void()> open;
        std::string opens; // "" for nothing
    };
    const std::vector<Case> cases = {
        {"more games", [&] { main.homePage().moreTFun(); }, "https://store.example.invalid/developer/maker"},
        {"new release", [&] { main.ReleasedGame(); }, "https://store.example.invalid/app/promoted-game"},
        {"cross promo 72", [&] { run.click(*total->child("s")); },
         "https://store.example.invalid/app/promoted-game"},
        {"cross promo 255", [&] { run.click(*total->child("d")); },
         "https://store.example.invalid/app/other-game-a"},
        {"cross promo 256", [&] { run.click(*total->child("f")); },
         "https://store.example.invalid/app/other-game-b"},
        {"the last of two tiles",
         [&] {
             // Two requests are made before any answer. The second address replaces the first, so
             // yes must open "second", and no must open neither.
             main._morestr1 = "https://store.example.invalid/app/first";
             main.promoval = 65;
             main.promoyesfun();
             main._morestr1 = "https://store.example.invalid/app/second";
             main.promoyesfun();
         },
         "https://store.example.invalid/app/second"},
        {"a level's link", [&] { main.exlink(); }, ""},
    };
    for (const Case& c : cases) {
        // No is answered first and yes second, with the confirm opened anew for each. A refusal
        // must therefore not stop the same link from being offered and opened afterwards.
        for (const bool yes : {false, true}) {
            c.open();
            ASSERT_TRUE(confirm->visible()) << c.what;
            // The count and the cleared sound log are both taken after the confirm is up, so what
            // is measured next belongs to the answer and not to the opening.
            const int before = urlOpens(run);
            run.sounds.clear();
            run.click(*confirm->child(yes ? "yes" : "no"));
            EXPECT_FALSE(confirm->visible()) << c.what;
            EXPECT_FALSE(run.sounds.log().empty()) << c.what << ": the click";
            if (yes && !c.opens.empty()) {
                EXPECT_EQ(lastUrl(run), "url open " + c.opens) << c.what;
            } else {
                // This branch covers every no and also the yes of a case without an address, such
                // as a level's link, where the number of opened addresses must not change.
                EXPECT_EQ(urlOpens(run), before) << c.what << (yes ? " yes" : " no");
            }
        }
    }
}

TEST(PromoLinks, DownloadedLinksOpenOnlyAsHttpsAfterTheConfirm) {
    run::StorageFolder folder;
    run::ShellRun run(folder);
    run::toTheHomePage(run);
    MainScreen& main = *run.main;
    const auto confirm = main.placedClip("promoyes");
    // The list holds other schemes, plain http and an empty link.
    for (const std::string link : {"javascript:alert(1)", "http://store.example.invalid/app/x",
                                   "file:///etc/passwd", "mailto:a@example.invalid", ""}) {
        main.newGamelaunchLink = link;
        main.promotion().newgamenavigate();
        // Even a link that will be refused brings up the confirm; the refusal comes with the yes,
        // which still adds the link to the end of refusedLinks, the empty one included.
        ASSERT_TRUE(confirm->visible()) << link;
        const int before = urlOpens(run);
        run.click(*confirm->child("yes"));
        EXPECT_EQ(urlOpens(run), before) << link;
        EXPECT_EQ(main.promoLinks().refusedLinks().back(), link);
    }
    main.newGamelaunchLink = "https://store.example.invalid/app/new";
    // The count is read before the banner's action, so it also catches an address opened while the
    // confirm is still waiting.
    const int before = urlOpens(run);
    main.promotion().newgamenavigate();
    EXPECT_EQ(urlOpens(run), before); // nothing before the answer
    run.click(*confirm->child("yes"));
    EXPECT_EQ(urlOpens(run), before + 1);
    EXPECT_EQ(lastUrl(run), "url open https://store.example.invalid/app/new");
}

} // namespace
} // namespace shell
