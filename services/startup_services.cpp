// What the start-up chain asks of the online services: each service that the device offers is set
// up; one it does not offer is skipped and the chain goes on.
#include "platform/services/adverts.h"
#include "platform/services/push.h"
#include "services/online_services.h"

namespace shell {

void OnlineServices::initAnalytics() {
    analytics_.initialise();
}

void OnlineServices::CheckPlayGamesServices() {
    if (account_) {
        account_->CheckPlayGamesServices();
    }
}

void OnlineServices::setUpPushNotifications() {
    platform::PushNotifications* push = host_.environment().services.push;
    if (push == nullptr || !push->supported()) {
        return;
    }
    platform::PushConfiguration configuration;
    configuration.sandbox = false;
    configuration.showWhileActive = true;
    configuration.categories = {
        {"INVITE_CATEGORY", {{"ACCEPT_IDENTIFIER", "Accept", false}, {"DELETE_IDENTIFIER", "Delete", true}}}};
    configuration.channels = {{"test_channel", "Test Channel"}};
    push->setup(configuration);
    // None of the push events changes the app's state; an authorisation granted now registers at the
    // next start. The registration id and device token go nowhere: they are never logged nor kept.
    push->listener.authorisationChanged = [](platform::PushAuthorisation) {};
    switch (push->authorisationStatus()) {
    case platform::PushAuthorisation::Authorised:
        push->listener.registering = [] {};
        push->listener.registered = [](const platform::PushRegistration&) {};
        push->listener.registrationChanged = [](const std::string&) {};
        push->listener.registerFailed = [](const std::string&) {};
        push->listener.error = [](const std::string&) {};
        push->listener.notification = [](const std::string&) {};
        push->listener.notificationSelected = [](const std::string&) {};
        push->listener.action = [](const std::string&) {};
        push->listener.groupSelected = [](const std::string&) {};
        push->registerDevice();
        break;
    case platform::PushAuthorisation::NotDetermined:
        if (!s_.isNotificationDenied) {
            push->requestAuthorisation();
        }
        break;
    case platform::PushAuthorisation::Denied:
        s_.isNotificationDenied = true;
        s_.sharedobj3.set("isNotificationDenied", true);
        s_.MainStorage();
        break;
    }
}

void OnlineServices::requestTrackingAuthorisation() {
    if (platform::AdvertService* ads = host_.environment().services.adverts;
        ads != nullptr && ads->available()) {
        ads->requestTrackingAuthorisation([](platform::TrackingAuthorisation) {});
    }
}

void OnlineServices::consentInformation_checked() {
    platform::AdvertService* ads = host_.environment().services.adverts;
    if (ads == nullptr || !ads->available()) {
        return;
    }
    platform::ConsentService& consent = ads->consent();
    consent.requestUpdate(
        [&consent] {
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
        },
        [](const std::string&) {});
}

} // namespace shell
