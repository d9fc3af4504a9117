#include "platform/services/push.h"

#include "platform/services/device_files.h"

namespace platform {

namespace {

PushAuthorisation parseAuthorisation(const std::string& text) {
    if (text == "authorised") {
        return PushAuthorisation::Authorised;
    }
    return text == "denied" ? PushAuthorisation::Denied : PushAuthorisation::NotDetermined;
}

} // namespace

const char* pushAuthorisationName(PushAuthorisation authorisation) {
    switch (authorisation) {
    case PushAuthorisation::Authorised:
        return "authorised";
    case PushAuthorisation::Denied:
        return "denied";
    case PushAuthorisation::NotDetermined:
        return "notDetermined";
    }
    return "notDetermined";
}

LocalPushNotifications::LocalPushNotifications(Scheduler& scheduler, std::filesystem::path deviceFolder,
                                               const StandInBehaviours& behaviours, ServiceRecorder& recorder)
    : scheduler_(scheduler), folder_(std::move(deviceFolder)), behaviours_(behaviours), recorder_(recorder) {}

LocalPushNotifications::~LocalPushNotifications() {
    scheduler_.cancelOwnedBy(this);
}

bool LocalPushNotifications::supported() const {
    return behaviours_.flag("push.available");
}

void LocalPushNotifications::setup(const PushConfiguration& configuration) {
    configuration_ = configuration;
    std::string entry = "push setup";
    for (const auto& category : configuration.categories) {
        entry += " category " + category.identifier;
        for (const auto& action : category.actions) {
            entry += " " + action.identifier + (action.destructive ? "(destructive)" : "");
        }
    }
    for (const auto& channel : configuration.channels) {
        entry += " channel " + channel.identifier;
    }
    recorder_.record(entry);
}

PushAuthorisation LocalPushNotifications::authorisationStatus() const {
    // The player's answer on this device wins over the behaviour, as the phone keeps it.
    const nlohmann::json state = readJsonFile(stateFile());
    if (state.is_object() && state.contains("authorisation") && state["authorisation"].is_string()) {
        return parseAuthorisation(state["authorisation"].get<std::string>());
    }
    return parseAuthorisation(behaviours_.text("push.status"));
}

void LocalPushNotifications::requestAuthorisation() {
    recorder_.record("push requestAuthorisation");
    scheduler_.after(
        behaviours_.integer("push.answerMs"),
        [this] {
            const PushAuthorisation answer = parseAuthorisation(behaviours_.text("push.requestAnswer"));
            if (answer != PushAuthorisation::NotDetermined) {
                writeFileAtomically(stateFile(),
                                    nlohmann::json{{"authorisation", pushAuthorisationName(answer)}}.dump());
            }
            recorder_.record(std::string("push authorisation ") + pushAuthorisationName(answer));
            if (listener.authorisationChanged) {
                auto changed = listener.authorisationChanged;
                changed(answer);
            }
        },
        this);
}

void LocalPushNotifications::registerDevice() {
    recorder_.record("push register");
    scheduler_.post(
        [this] {
            if (listener.registering) {
                auto registering = listener.registering;
                registering();
            }
        },
        this);
    scheduler_.after(
        behaviours_.integer("push.answerMs"),
        [this] {
            if (authorisationStatus() != PushAuthorisation::Authorised ||
                !behaviours_.flag("push.registerSucceeds")) {
                recorder_.record("push registerFailed");
                if (listener.registerFailed) {
                    auto failed = listener.registerFailed;
                    failed("the device could not be registered");
                }
                return;
            }
            recorder_.record("push registered");
            if (listener.registered) {
                auto registered = listener.registered;
                registered(PushRegistration{"local-registration", "local-device-token"});
            }
        },
        this);
}

} // namespace platform
