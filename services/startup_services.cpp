// What the start-up chain asks of the online services, in the least form: each service that the
// device offers is set up; one it does not offer is skipped and the chain goes on.
#include "platform/services/http.h"
#include "shell/main_screen.h"

namespace shell {

namespace {
// Promotion and offers requests carry the time since start, so no cache answers them.
std::string uncached(const std::string& url, platform::Millis sinceStart) {
    return url + "?" + std::to_string(sinceStart);
}
} // namespace

void MainScreen::initAnalytics() {}

void MainScreen::CheckPlayGamesServices() {}

void MainScreen::setUpPushNotifications() {}

void MainScreen::LoadExternalOffers() {
    if (env_.services.http == nullptr) {
        return;
    }
    // The latest app version for the update popup; until that popup exists the answer is dropped.
    env_.services.http->getText(
        uncached(env_.settings.text("offersFolderURL") + "SeasonalOfferXML.xml", env_.scheduler.now()), {});
}

void MainScreen::newGamePromotionNew() {
    if (env_.services.http == nullptr) {
        return;
    }
    env_.services.http->getText(
        uncached(env_.settings.text("promotionFolderURL") + "newGamePromotion.xml", env_.scheduler.now()),
        {});
}

void MainScreen::newGamePromotion1() {
    newGamePromotionNew();
}

void MainScreen::requestTrackingAuthorisation() {
    if (platform::AdvertService* ads = env_.services.adverts; ads != nullptr && ads->available()) {
        ads->requestTrackingAuthorisation([](platform::TrackingAuthorisation) {});
    }
}

void MainScreen::consentInformation_checked() {
    platform::AdvertService* ads = env_.services.adverts;
    if (ads == nullptr || !ads->available()) {
        return;
    }
    platform::ConsentService& consent = ads->consent();
    consent.requestUpdate(
        [this, &consent] {
            if (!consent.formAvailable()) {
                return;
            }
            consent.loadForm(
                [&consent] {
                    if (consent.status() == platform::ConsentStatus::Required) {
                        consent.showForm([] {});
                    }
                },
                [](const std::string&) {});
            notify("consent updated");
        },
        [](const std::string&) {});
}

void MainScreen::ContactDetails() {
    GameName = "Escape Collection";
    subj = GameName + " " + version;
    MySpecs =
        "Version: " + version + "\nLanguage: " + languge + "\n\nDescribe the issue:\n\nLevel:\n\nComment:\n";
}

void MainScreen::logPlayerEntryEvent() {}

} // namespace shell
