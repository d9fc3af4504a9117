// The offers list's request and answer, the update popup and the update reward panel.
#include "services/update_offer.h"

#include "base/display_helpers.h"
#include "services/offers.h"
#include "services/uncached_address.h"

namespace shell {

void UpdateOffer::LoadExternalOffers() {
    platform::Http* http = host_.http();
    if (http == nullptr) {
        return;
    }
    // The answer can come after the host is gone, so the token is taken before the request and
    // tested before anything reached through this is touched. A failed download changes nothing:
    // version1 keeps its value.
    const std::weak_ptr<const void> alive = host_.lifetime();
    http->getText(
        uncachedAddress(host_.settings().text("offersFolderURL") + "SeasonalOfferXML.xml", host_.now()),
        platform::kListDownload,
        {.complete =
             [this, alive](std::string xml) {
                 if (!alive.expired()) {
                     processXML(xml);
                 }
             },
         .error = [](const platform::HttpError&) {}});
}

void UpdateOffer::processXML(const std::string& xml) {
    // A list that yields no version for this architecture ends here, leaving version1, the popup
    // and the reward panel as they were.
    if (const auto latest = offersLatestVersion(xml, s_.architecture)) {
        processUpdateXML(*latest);
    }
}

void UpdateOffer::processUpdateXML(const std::string& latest) {
    // Stored before the decision because showUpdateReward reads version1 from the state too.
    s_.version1 = latest;
    const UpdateDecision decision = decideUpdate(s_.CurrentVer, s_.version1, s_.IsUpdateClicked);
    if (decision.showPopup) {
        if (const auto popup = host_.placed("updatePop")) {
            popup->setVisible(true);
            labelChild(popup, "txt1", s_.languge);
            labelChild(popup, "txt2", s_.languge);
            if (const auto store = popup->child("goStoreBtn")) {
                store->on(platform::Pointer::Click, "Func", [this] { Func(); });
            }
            if (const auto close = popup->child("closeBtn")) {
                close->on(platform::Pointer::Click, "closeBtnFun", [this] { closeBtnFun(); });
            }
        }
        // The mark is set as soon as the popup is due, whichever of its buttons is pressed later.
        // showUpdateReward needs it once the announced version runs.
        s_.IsUpdateClicked = true;
        s_.sharedobj3.set("IsUpdateClicked", true);
        s_.MainStorage();
    }
    if (host_.onHomePage()) {
        showUpdateReward();
    }
}

void UpdateOffer::showUpdateReward() {
    const auto panel = host_.placed("rewardPanel1");
    if (!panel) {
        return;
    }
    // The versions are compared as exact text. With the mark set and "2.1" announced, a running
    // "2.0" gives false and a running "2.1" gives true. An empty version1, as before any list was
    // read, is never due.
    const bool due = s_.IsUpdateClicked && !s_.version1.empty() && s_.version1 == s_.CurrentVer;
    if (due) {
        labelChild(panel, "rwd_txt", s_.languge);
        labelChild(panel, "claim", s_.languge);
        if (const auto claim = panel->child("claim")) {
            claim->on(platform::Pointer::Click, "ClaimBonus", [this] { ClaimBonus(); });
        }
    }
    // Also hides a panel left visible from an earlier call when the reward is no longer due.
    panel->setVisible(due);
}

void UpdateOffer::Func() {
    host_.clickSound();
    host_.openAddress(s_._urlStr);
}

void UpdateOffer::closeBtnFun() {
    host_.clickSound();
    showObject(host_.placed("updatePop"), false);
}

void UpdateOffer::ClaimBonus() {
    host_.clickSound();
    // Claimed once: a second press before the panel hides, or a stale panel, grants nothing.
    if (!s_.IsUpdateClicked) {
        return;
    }
    s_.totalCoins = coinsAdded(s_.totalCoins, kUpdateReward);
    showObject(host_.placed("rewardPanel1"), false);
    if (const auto coinTxt = host_.homeCoinText()) {
        coinTxt->setText(std::to_string(s_.totalCoins));
    }
    // The new total and the cleared mark both enter the record before the single MainStorage call,
    // so the coins are not stored while the reward still counts as due.
    s_.sharedobj3.set("tcoin", s_.totalCoins);
    s_.IsUpdateClicked = false;
    s_.sharedobj3.set("IsUpdateClicked", false);
    s_.MainStorage();
}

} // namespace shell
