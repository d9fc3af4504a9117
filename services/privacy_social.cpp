// The privacy pages (two pages side by side that slide, with a contact link) and the social popup
// of the level-complete page, offered on every eighth level id until the three tracked pages were
// visited.
#include "catalogue/home_page.h"
#include "platform/core/settings.h"
#include "platform/runtime/stage.h"
#include "services/contact_mail.h"
#include "shell/main_screen.h"

#include <memory>

namespace shell {
namespace {

// With 8, the ids 8 and 16 pass the test in socialPop and 17 does not (17 % 8 = 1); 0 passes too.
constexpr int kSocialEvery = 8;
constexpr double kFirstPageX = 126.9;
constexpr double kPageWidth = 580;
constexpr platform::Millis kPageTurn = 500;

// Null is accepted, so a caller can hand over a popup that was never made or is already gone.
void takeOut(const std::shared_ptr<platform::Clip>& popup) {
    if (popup) {
        popup->setVisible(false);
        popup->removeFromParent();
    }
}

void showOrHideChild(const std::shared_ptr<platform::Clip>& in, std::string_view path, bool shown) {
    if (const auto object = in ? in->child(path) : nullptr) {
        object->setVisible(shown);
    }
}

} // namespace

// Reopening starts from the first page however the panel was left: strip at 126.9, nxt shown, prev
// hidden. Without the PMc holder the panel is still made visible and wired, but not attached here.
void MainScreen::ShowPrivacyPop() {
    const auto& privacy = homePage().privacyPanel();
    if (!privacy) {
        return;
    }
    showOrHideChild(privacy, "cls", true);
    label(privacy, "mc", languge);
    label(privacy, "txt1", languge);
    if (const auto strip = privacy->child("mc")) {
        strip->setX(kFirstPageX);
    }
    // A window one page wide at the first page's place: only the page in it shows.
    privacy->setMask(platform::Rect{kFirstPageX, 0, kPageWidth, privacy->size().height});
    showOrHideChild(privacy, "nxt", true);
    LangChange();
    if (const auto holder = placedClip("PMc")) {
        holder->addChild(privacy);
    }
    privacy->setVisible(true);
    showOrHideChild(privacy, "prev", false);
    // The helper borrows the panel only until this method returns. The handler kept by the button
    // holds just the screen and the method pointer, so it does not keep the panel alive, but the
    // screen must outlive the wiring.
    const auto click = [this, &privacy](std::string_view path, const char* key,
                                        void (MainScreen::*handler)()) {
        if (const auto button = privacy->child(path)) {
            button->on(platform::Pointer::Click, key, [this, handler] { (this->*handler)(); });
        }
    };
    click("nxt", "NextPage", &MainScreen::NextPage);
    click("prev", "PrevPage", &MainScreen::PrevPage);
    click("cls", "ClsPopup", &MainScreen::ClsPopup);
    click("mc.ct", "PrivacyCtFun", &MainScreen::PrivacyCtFun);
}

void MainScreen::NextPage() {
    const auto& privacy = homePage().privacyPanel();
    const auto strip = privacy ? privacy->child("mc") : nullptr;
    if (!strip || strip->stage() == nullptr) {
        return;
    }
    // The pressed button goes at once and the other comes when the slide ends. No press can land
    // in between, where subtracting 580 would start from a halfway x instead of 126.9.
    showOrHideChild(privacy, "nxt", false);
    strip->stage()->tweens().to(strip, {{platform::TweenProperty::X, strip->x() - kPageWidth}}, kPageTurn,
                                platform::Ease::QuadOut,
                                [this] { showOrHideChild(homePage().privacyPanel(), "prev", true); });
}

// The mirror of NextPage: from -453.1 the strip returns to -453.1 + 580 = 126.9.
void MainScreen::PrevPage() {
    const auto& privacy = homePage().privacyPanel();
    const auto strip = privacy ? privacy->child("mc") : nullptr;
    if (!strip || strip->stage() == nullptr) {
        return;
    }
    showOrHideChild(privacy, "prev", false);
    strip->stage()->tweens().to(strip, {{platform::TweenProperty::X, strip->x() + kPageWidth}}, kPageTurn,
                                platform::Ease::QuadOut,
                                [this] { showOrHideChild(homePage().privacyPanel(), "nxt", true); });
}

void MainScreen::ClsPopup() {
    const auto& privacy = homePage().privacyPanel();
    if (!privacy) {
        return;
    }
    privacy->setVisible(false);
    // Each key must equal the one ShowPrivacyPop wired. The first pair names its type so that the
    // list's element type can be deduced; the other two follow it.
    for (const auto& [path, key] :
         {std::pair{"cls", "ClsPopup"}, {"nxt", "NextPage"}, {"prev", "PrevPage"}}) {
        if (const auto button = privacy->child(path)) {
            button->off(platform::Pointer::Click, key);
        }
    }
    privacy->removeFromParent();
}

void MainScreen::PrivacyCtFun() {
    ContactDetails();
    sendContactMail();
}

void MainScreen::socialPop() {
    const auto& socialPopUps = homePage().socialPopup();
    // One unvisited page of the three is enough to keep the offer coming; it ends when socA, socB
    // and socC are all set.
    if (ssst % kSocialEvery != 0 || (socA && socB && socC) || !socialPopUps) {
        return;
    }
    if (const auto holder = placedClip("SMc")) {
        holder->addChild(socialPopUps);
    }
    socialPopUps->setVisible(true);
    label(socialPopUps, "popMc.txt1", languge);
    label(socialPopUps, "popMc.txt2", languge);
    if (const auto close = socialPopUps->child("mcClose")) {
        // The button closes its own popup, whichever copy the field holds by then.
        close->on(platform::Pointer::Down, "socialclosefun",
                  [this, popup = std::weak_ptr<platform::Clip>(socialPopUps)] {
                      ClickSoundFun();
                      // The weak pointer keeps the popup from owning itself through its child's
                      // handler. If the popup is gone, lock gives null and takeOut does nothing.
                      takeOut(popup.lock());
                  });
    }
    // The handlers keep the raw name pointer, which stays valid because string literals live as
    // long as the program.
    for (const char* button : {"fbBtn", "twitBtn", "instaBtn", "whatBtn"}) {
        if (const auto link = socialPopUps->child(button)) {
            link->on(platform::Pointer::Down, "socialLink", [this, button] { socialLink(button); });
        }
    }
}

void MainScreen::socialLink(const char* button) {
    // Compared as text: == on two const char pointers would compare addresses.
    const std::string_view name = button;
    // The flag serves socialPop in this run and the same value goes into sharedobj3. Both are set
    // before the page is opened, so the press itself counts as the visit.
    const auto track = [this](bool& flag, const char* key) {
        flag = true;
        sharedobj3.set(key, true);
    };
    if (name == "fbBtn") {
        track(socA, "socA");
        openOutside(socialPage(0));
    } else if (name == "twitBtn") {
        track(socB, "socB");
        openOutside(socialPage(1));
    } else if (name == "instaBtn") {
        track(socC, "socC");
        // The last branch takes every other name, here whatBtn. It sets no flag, so that link does
        // not count towards ending the offer.
        openOutside(socialPage(2));
    } else {
        openOutside(env_.settings.text("messagingChannelURL"));
    }
    ClickSoundFun();
}

// Acts on the popup the home page holds now, without the click sound, unlike the mcClose handler,
// which is bound to its own popup.
void MainScreen::socialclosefun() {
    takeOut(homePage().socialPopup());
}

void MainScreen::postFun() {
    // The encoded text is appended directly, so the setting has to end exactly where that text is
    // to begin.
    openOutside(env_.settings.text("sharePageURL") + percentEncoded(_urlStr));
}

} // namespace shell
