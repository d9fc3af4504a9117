// The new-release button and the promo-link confirm: every way out of the app to a store page asks
// first, and the promo code set by the caller decides which address the yes opens.
#include "catalogue/promo_links.h"

#include "base/display_helpers.h"

#include <iostream>

namespace shell {

namespace {
constexpr int kLevelLinkCode = 9;
// A link taken from a list downloaded from the offers folder (the promoted game's store page).
constexpr int kDownloadedLinkCode = 73;

// Outside text opens only as a web page over TLS or the app store's own scheme.
bool safeDownloadedLink(const std::string& address) {
    return address.starts_with("https://") || address.starts_with("market://");
}
} // namespace

void PromoLinks::ReleasedGame() {
    host_.clickSound();
    s_.PromoGameName = host_.settingText("promoFallbackName");
    if (host_.analyticsReady()) {
        host_.logNewReleaseEvent(s_.PromoGameName);
    }
    confirmLink(kPromotedGameCode);
}

void PromoLinks::promoyesfun() {
    const auto confirm = host_.placed("promoyes");
    if (!confirm) {
        return;
    }
    confirm->gotoAndStop(s_.promopos ? 1 : 2);
    if (!s_.promopos) {
        if (const auto box = confirm->child<platform::Clip>("chk_box")) {
            box->gotoAndStop(1);
            box->on(platform::Pointer::Click, "DontShowLink", [this] { DontShowLink(); });
        }
        labelChild(confirm, "txt2", s_.languge);
    }
    labelChild(confirm, "txt1", s_.languge);
    confirm->setVisible(true);
    if (const auto yes = confirm->child("yes")) {
        yes->on(platform::Pointer::Click, "yesfun2", [this] { yesfun2(); });
    }
    if (const auto no = confirm->child("no")) {
        no->on(platform::Pointer::Click, "nofun2", [this] { nofun2(); });
    }
}

void PromoLinks::yesfun2() {
    host_.clickSound();
    showObject(host_.placed("promoyes"), false);
    if (s_.promoval == kDownloadedLinkCode && !safeDownloadedLink(downloadedLink_)) {
        refusedLinks_.push_back(downloadedLink_);
        std::cerr << "refused a downloaded link that is not https: " << downloadedLink_ << "\n";
        return;
    }
    host_.openAddress(promoAddress(s_.promoval));
}

void PromoLinks::exlink() {
    confirmLink(kLevelLinkCode);
}

void PromoLinks::confirmDownloadedLink(const std::string& address) {
    downloadedLink_ = address;
    confirmLink(kDownloadedLinkCode);
}

void PromoLinks::confirmLink(int code) {
    s_.promoval = code;
    s_.promopos = true;
    promoyesfun();
}

void PromoLinks::nofun2() {
    host_.clickSound();
    showObject(host_.placed("promoyes"), false);
}

void PromoLinks::DontShowLink() {
    const auto confirm = host_.placed("promoyes");
    const auto box = confirm ? confirm->child<platform::Clip>("chk_box") : nullptr;
    if (!box) {
        return;
    }
    box->gotoAndStop(box->currentFrame() == 1 ? 2 : 1);
    s_.dontshow_Confirm = box->currentFrame() == 2;
    s_.sharedobj3.set("dontshow_Confirm", s_.dontshow_Confirm);
    s_.MainStorage();
}

std::string PromoLinks::promoAddress(int code) const {
    if (code == kDeveloperPageCode) {
        return host_.settingText("developerPageURL");
    }
    if (code == kMoreGamesTileCode) {
        return s_._morestr1;
    }
    if (code == kDownloadedLinkCode) {
        return downloadedLink_;
    }
    for (int storeCode : kStorePageCodes) {
        if (code == storeCode) {
            return host_.settingText("promoStoreURL" + std::to_string(code));
        }
    }
    // A downloaded level's link and unknown codes only close the confirm.
    return "";
}

} // namespace shell
