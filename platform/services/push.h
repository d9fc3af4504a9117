// The push-notification service: authorisation status and request, registration, categories with
// actions and channels. The stand-in remembers the player's answer in its device folder, as a phone
// does, and never receives a notification.
#pragma once

#include "platform/runtime/scheduler.h"
#include "platform/services/stand_ins.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Declares an interface that answers through one set of callbacks, and a local implementation of
// it. The owner fills the listener, passes a configuration to setup, and then asks for
// authorisation or registration. Both requests return nothing, so their outcome comes back through
// the listener, while the authorisation status can be read directly at any time.
enum class PushAuthorisation { NotDetermined, Denied, Authorised };

struct PushAction {
    std::string identifier;
    std::string title;
    bool destructive = false;
};

struct PushCategory {
    std::string identifier;
    std::vector<PushAction> actions;
};

struct PushChannel {
    std::string identifier;
    std::string name;
};

struct PushConfiguration {
    bool sandbox = false;
    bool showWhileActive = true;
    std::vector<PushCategory> categories;
    std::vector<PushChannel> channels;
};

struct PushRegistration {
    std::string registrationId;
    std::string deviceToken;
};

class PushNotifications {
public:
    // A callback left unassigned is an empty std::function, and calling an empty one throws
    // std::bad_function_call, so each has to be tested before it is called.
    struct Listener {
        std::function<void(PushAuthorisation)> authorisationChanged;
        std::function<void()> registering;
        std::function<void(const PushRegistration&)> registered;
        std::function<void(const std::string&)> registrationChanged;
        std::function<void(const std::string&)> registerFailed;
        std::function<void(const std::string&)> error;
        std::function<void(const std::string& payload)> notification;
        std::function<void(const std::string& payload)> notificationSelected;
        std::function<void(const std::string& action)> action;
        std::function<void(const std::string& group)> groupSelected;
    };

    virtual ~PushNotifications() = default;
    virtual bool supported() const = 0; // push notifications and the cloud-messaging kind
    virtual void setup(const PushConfiguration& configuration) = 0;
    virtual PushAuthorisation authorisationStatus() const = 0;
    virtual void requestAuthorisation() = 0; // answered through authorisationChanged
    virtual void registerDevice() = 0;       // registering, then registered or registerFailed

    // The owner assigns this directly; a callback that captures an object must be replaced before
    // that object goes away.
    Listener listener;
};

class LocalPushNotifications final : public PushNotifications {
public:
    LocalPushNotifications(Scheduler& scheduler, std::filesystem::path deviceFolder,
                           const StandInBehaviours& behaviours, ServiceRecorder& recorder);
    ~LocalPushNotifications() override;

    bool supported() const override;
    void setup(const PushConfiguration& configuration) override;
    PushAuthorisation authorisationStatus() const override;
    void requestAuthorisation() override;
    void registerDevice() override;

    // Refers to the member itself, so the reference is valid only while this object lives.
    const PushConfiguration& configuration() const { return configuration_; }

private:
    // Built from the folder at each call, so instances given the same folder name the same file.
    std::filesystem::path stateFile() const { return folder_ / "push.json"; }

    // Scheduler, behaviours and recorder are held by reference and must outlive this object; a
    // behaviour changed after construction is therefore seen here too.
    Scheduler& scheduler_;
    std::filesystem::path folder_;
    const StandInBehaviours& behaviours_;
    ServiceRecorder& recorder_;
    PushConfiguration configuration_;
};

const char* pushAuthorisationName(PushAuthorisation authorisation);

} // namespace platform
