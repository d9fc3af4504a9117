// The new-release button and the promo-link confirm: every way out of the app to a store page asks
// first, and the promo code set by the caller decides which address the yes opens.
#include "platform/services/url_opener.h"
#include "shell/main_screen.h"

#include <iostream>

namespace shell {

namespace {
// Codes that open a fixed store page of one of the maker's games, from the settings.
constexpr int kStorePageCodes[] = {72, 255, 256};
constexpr int kDeveloperPageCode = 16;
constexpr int kMoreGamesTileCode = 65;
constexpr int kLevelLinkCode = 9;
// A link taken from a list downloaded from the offers folder (the promoted game's store page).
constexpr int kDownloadedLinkCode = 73;

// Outside text opens only as a web page over TLS or the app store's own scheme.
bool safeDownloadedLink(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("market://");
}
} // namespace

void MainScreen::ReleasedGame() {
    ClickSoundFun();
    PromoGameName = env_.settings.text("promoFallbackName");
    // Analytics is set up on "ganalytics"; a press on "purchase" logs nothing.
    if (currentFrame() >= kGanalytics) {
        logNewReleaseEvent(PromoGameName);
    }
    promoval = 72;
    promopos = true;
    promoyesfun();
}

void MainScreen::promoyesfun() {
    const auto confirm = placedClip("promoyes");
    if (!confirm) {
        return;
    }
    confirm->gotoAndStop(promopos ? 1 : 2);
    if (!promopos) {
        if (const auto box = confirm->child<platform::Clip>("chk_box")) {
            box->gotoAndStop(1);
            box->on(platform::Pointer::Click, "DontShowLink", [this] { DontShowLink(); });
        }
        if (const auto text = confirm->child<platform::Clip>("txt2")) {
            text->gotoAndStop(languge);
        }
    }
    if (const auto text = confirm->child<platform::Clip>("txt1")) {
        text->gotoAndStop(languge);
    }
    confirm->setVisible(true);
    if (const auto yes = confirm->child("yes")) {
        yes->on(platform::Pointer::Click, "yesfun2", [this] { yesfun2(); });
    }
    if (const auto no = confirm->child("no")) {
        no->on(platform::Pointer::Click, "nofun2", [this] { nofun2(); });
    }
}

void MainScreen::yesfun2() {
    ClickSoundFun();
    if (const auto confirm = placedClip("promoyes")) {
        confirm->setVisible(false);
    }
    if (promoval == kDownloadedLinkCode && !safeDownloadedLink(downloadedLink_)) {
        refusedLinks.push_back(downloadedLink_);
        std::cerr << "refused a downloaded link that is not https: " << downloadedLink_ << "\n";
        return;
    }
    openOutside(promoAddress(promoval));
}

void MainScreen::exlink() {
    promoval = kLevelLinkCode;
    promopos = true;
    promoyesfun();
}

void MainScreen::confirmDownloadedLink(const std::string& address) {
    downloadedLink_ = address;
    promoval = kDownloadedLinkCode;
    promopos = true;
    promoyesfun();
}

void MainScreen::nofun2() {
    ClickSoundFun();
    if (const auto confirm = placedClip("promoyes")) {
        confirm->setVisible(false);
    }
}

void MainScreen::DontShowLink() {
    const auto confirm = placedClip("promoyes");
    const auto box = confirm ? confirm->child<platform::Clip>("chk_box") : nullptr;
    if (!box) {
        return;
    }
    box->gotoAndStop(box->currentFrame() == 1 ? 2 : 1);
    dontshow_Confirm = box->currentFrame() == 2;
    sharedobj3.set("dontshow_Confirm", dontshow_Confirm);
    MainStorage();
}

std::string MainScreen::promoAddress(int code) const {
    if (code == kDeveloperPageCode) {
        return env_.settings.text("developerPageURL");
    }
    if (code == kMoreGamesTileCode) {
        return _morestr1;
    }
    if (code == kDownloadedLinkCode) {
        return downloadedLink_;
    }
    for (int storeCode : kStorePageCodes) {
        if (code == storeCode) {
            return env_.settings.text("promoStoreURL" + std::to_string(code));
        }
    }
    // A downloaded level's link and unknown codes only close the confirm.
    return "";
}

void MainScreen::openOutside(const std::string& address) {
    if (!address.empty() && env_.services.urls != nullptr) {
        env_.services.urls->open(address);
    }
}

} // namespace shell
