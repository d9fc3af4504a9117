// The shell's pages as a player reads them: text that stands out from what lies behind it, captions
// as large as the buttons around them, every button with a face and a caption, and nothing lying
// over a button or outside the page where it works.
#include "catalogue/home_page.h"
#include "platform/runtime/text_field.h"
#include "shell/settings_panel.h"
#include "tests/shell/press.h"
#include "tests/shell/shell_run.h"

#include <cmath>
#include <gtest/gtest.h>

namespace shell {
namespace {

using platform::DisplayObject;
using platform::Rect;
using run::press;
using run::ShellRun;
using run::StorageFolder;
using run::toTheHomePage;

// The object's own rectangle on the stage (its children, a backdrop among them, left out).
Rect ownRect(const DisplayObject& object) {
    // Only the corner is converted to stage coordinates; width and height are taken as the object
    // gives them.
    const platform::Point corner = object.localToGlobal({0, 0});
    return {corner.x, corner.y, object.size().width, object.size().height};
}

// Shared edges count as inside, so a panel of exactly the same size passes.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

// Weighted brightness from 0 for black to 255 for white; pure red, for example, gives about 76.
double luminance(platform::Colour c) {
    return 0.299 * ((c >> 16) & 0xFF) + 0.587 * ((c >> 8) & 0xFF) + 0.114 * (c & 0xFF);
}

// A text field's colour against the fill of the object it is drawn over.
void expectReadable(const std::shared_ptr<platform::TextField>& text, const DisplayObject& behind,
                    const char* what) {
    // Stops the helper before a null text is used. Such a stop leaves only this function, so the
    // caller goes on to its next text.
    ASSERT_TRUE(text) << what;
    // The fill is optional and is dereferenced below, so an object without one must fail here.
    ASSERT_TRUE(behind.look().fill) << what;
    // White (255) on grey 0x808080 (128) differs by 127 and passes; on 0x909090 (144) the
    // difference is 111 and it fails.
    EXPECT_GT(std::abs(luminance(text->style().colour) - luminance(*behind.look().fill)), 120) << what;
}

TEST(ReadablePages, TextsStandOutFromWhatLiesBehindThem) {
    StorageFolder folder;
    ShellRun run(folder);
    MainScreen& main = *run.main;
    // -1 means the frame was not reached; going on would look for clips that are not there.
    ASSERT_GT(run.runUntilFrame(kPurchase), -1);
    expectReadable(main.child<platform::TextField>("vtxt"), *main.placedClip("startupArt"), "the version");
    toTheHomePage(run);
    const auto page = main.placedClip("gameselection");
    expectReadable(page->child<platform::TextField>("coinTxt"), *page, "the coin count");
    expectReadable(page->child<platform::TextField>("mcGiftBox.Nxt_Reward_txt"), *page->child("mcGiftBox"),
                   "the gift's count");
    // Dotted names reach nested children. The number is drawn over a child of the tile, so that
    // child supplies the fill to compare with.
    const auto tile = page->child("TotalLevel.L1");
    expectReadable(tile->child<platform::TextField>("Txt"), *tile->child("Mc"), "a tile's number");
}

TEST(ReadablePages, CaptionsAreAsLargeAsTheButtonsAroundThemAndEveryButtonHasAFace) {
    StorageFolder folder;
    ShellRun run(folder);
    toTheHomePage(run);
    MainScreen& main = *run.main;
    main.settingmcfun();
    const auto settings = main.placedClip("settMC");
    // The yardstick is a button of the same panel, not a fixed number, so the check holds if the
    // panel is laid out in another size.
    const double buttonHeight = settings->child("LoadcloudSave")->size().height;
    for (const char* caption : {"btnMute.contact", "btnSound.txt"}) {
        EXPECT_GE(settings->child(caption)->size().height, buttonHeight) << caption;
    }
    const auto page = main.placedClip("gameselection");
    EXPECT_EQ(page->child("sharebtn.txt1")->size().height, page->child("moregames")->size().height)
        << "Share as large as the bar's other captions";

    // Brings up the confirm panel, whose question must stand in txt1 and not also in the panel's
    // own caption.
    main.homePage().moreTFun();
    const auto confirm = main.placedClip("promoyes");
    EXPECT_TRUE(confirm->caption().empty()) << "the question is asked once, by its text clip";
    EXPECT_FALSE(confirm->child("txt1")->caption().empty());
    // Panel and button names in pairs, covering the confirm's two answers and, on the rating
    // panel, the close button and two of the rating ones.
    for (const auto& [panel, button] :
         std::vector<std::pair<const char*, const char*>>{{"promoyes", "yes"},
                                                          {"promoyes", "no"},
                                                          {"rateuspanel", "btnClose"},
                                                          {"rateuspanel", "a1"},
                                                          {"rateuspanel", "a5"}}) {
        const auto face = main.placedClip(panel)->child(button);
        ASSERT_TRUE(face) << panel << "." << button;
        // Fill, caption and width are all required: lacking one of them, the button could take
        // presses and yet not be recognised.
        EXPECT_TRUE(face->look().fill && !face->caption().empty() && face->size().width > 0)
            << panel << "." << button << " shows no button";
    }
}

// Follows the indicator and the test button from the home page to the help page and on through
// loadnext, because the pages differ in what may be placed there.
TEST(ReadablePages, TheSaveIndicatorAndTheTestButtonAreOnlyWhereTheyServe) {
    StorageFolder folder;
    ShellRun run(folder);
    toTheHomePage(run);
    MainScreen& main = *run.main;
    const auto indicator = main.placedClip("saveMc");
    const auto face = indicator->child<platform::Clip>("mc");
    EXPECT_EQ(face->currentFrame(), 1);
    EXPECT_TRUE(!face->look().fill && !face->look().outline && face->caption().empty())
        << "nothing to see while nothing is saved";
    // Measured once on the home page and used again for the help page's Back button further down.
    const Rect at = ownRect(*indicator);
    const platform::Point centre{at.x + at.width / 2, at.y + at.height / 2};
    // The hit test may return another object or none; it just must not return the indicator, which
    // would swallow presses meant for what lies below.
    EXPECT_NE(run.stage().hitTarget(centre).get(), indicator.get()) << "it takes no press";
    // Checks the page's direct children by their own rectangles, so parts reaching outside their
    // parent are not covered.
    for (const auto& button : main.placedClip("gameselection")->children()) {
        EXPECT_FALSE(ownRect(*button).intersects(at)) << button->name();
    }
    // Shows that the name is right and the clip can be found, without which the two absence checks
    // below would pass for nothing.
    EXPECT_TRUE(main.placedClip("serverbtn")) << "its button works on the home page";

    main.settingmcfun();
    main.settings().playPress();
    ASSERT_EQ(main.currentFrame(), kHelpPage);
    EXPECT_FALSE(ownRect(*main.placedClip("helpBack")).intersects(at)) << "the help page's Back";
    EXPECT_FALSE(main.placedClip("serverbtn")) << "no Test caption where nothing answers it";
    main.settings().leaveHelp();
    main.ssst = 1;
    // The second way off the home page; the button must be gone after this one too.
    main.loadnext();
    EXPECT_FALSE(main.placedClip("serverbtn"));
}

// The language panel opens over the settings panel, so whatever it left uncovered would show
// around its edge.
TEST(ReadablePages, TheLanguagePanelCoversTheSettingsPanelAndHoldsItsContinue) {
    StorageFolder folder;
    ShellRun run(folder);
    toTheHomePage(run);
    MainScreen& main = *run.main;
    main.settingmcfun();
    ASSERT_TRUE(press(main.placedClip("settMC")->child("languag"), false));
    const Rect panel = ownRect(*main.placedClip("languagePanel"));
    EXPECT_TRUE(inside(ownRect(*main.placedClip("settMC")), panel)) << "no edge of settings below it";
    const Rect proceed = ownRect(*main.placedClip("Titlecontinue5"));
    EXPECT_TRUE(inside(proceed, panel));
    // These home page buttons lie below both panels; Continue must not overlap them, or one spot
    // would belong to two buttons.
    for (const char* button : {"moregames", "news_btn", "sharebtn", "settingmc", "mcGiftBox"}) {
        EXPECT_FALSE(proceed.intersects(ownRect(*main.placedClip("gameselection")->child(button)))) << button;
    }
}

} // namespace
} // namespace shell
