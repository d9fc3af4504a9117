// The phone's advertising service: full-screen adverts of three kinds, the user-messaging consent
// form and the advertising-tracking request. The local stand-in answers from its behaviours and keeps
// an "advert showing" state that the desktop front-end draws as a placeholder with a close button.
#pragma once

#include "platform/runtime/scheduler.h"
#include "platform/services/stand_ins.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

enum class AdvertKind { Interstitial, RewardedVideo, RewardedInterstitial };
const char* advertKindName(AdvertKind kind);

// One advert of one kind, made with its unit id. After an advert has closed, a new one is loaded
// before the slot can show again.
class AdvertSlot {
public:
    struct Listener {
        std::function<void()> loaded;
        std::function<void(int code)> error; // the load failed
        std::function<void()> opened;
        std::function<void()> closed;
        std::function<void()> failedToShow;
        std::function<void()> reward; // rewarded kinds only
    };

    virtual ~AdvertSlot() = default;
    virtual AdvertKind kind() const = 0;
    virtual const std::string& unitId() const = 0;
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;

    Listener listener;
};

enum class ConsentStatus { Unknown, Required, NotRequired, Obtained };

class ConsentService {
public:
    virtual ~ConsentService() = default;
    virtual void requestUpdate(std::function<void()> success,
                               std::function<void(const std::string&)> failure) = 0;
    virtual bool formAvailable() const = 0;
    virtual ConsentStatus status() const = 0;
    virtual void loadForm(std::function<void()> loaded, std::function<void(const std::string&)> failure) = 0;
    virtual void showForm(std::function<void()> dismissed) = 0;
};

enum class TrackingAuthorisation { NotDetermined, Restricted, Denied, Authorised };

class AdvertService {
public:
    virtual ~AdvertService() = default;
    virtual bool available() const = 0;
    virtual bool supports(AdvertKind kind) const = 0;
    virtual void initialise() = 0;
    // Null when the service or the kind is not available: callers treat that as never loaded.
    virtual std::unique_ptr<AdvertSlot> create(AdvertKind kind, const std::string& unitId) = 0;
    virtual ConsentService& consent() = 0;
    virtual void requestTrackingAuthorisation(std::function<void(TrackingAuthorisation)> answer) = 0;
};

class LocalAdvertSlot;

class LocalAdvertService final : public AdvertService, private ConsentService {
public:
    LocalAdvertService(Scheduler& scheduler, const StandInBehaviours& behaviours, ServiceRecorder& recorder);
    ~LocalAdvertService() override;

    bool available() const override;
    bool supports(AdvertKind kind) const override;
    void initialise() override;
    std::unique_ptr<AdvertSlot> create(AdvertKind kind, const std::string& unitId) override;
    ConsentService& consent() override { return *this; }
    void requestTrackingAuthorisation(std::function<void(TrackingAuthorisation)> answer) override;

    // What the front-end draws while an advert covers the stage.
    struct Showing {
        AdvertKind kind;
        std::string unitId;
        bool rewarded;
        Millis countdownLeft; // until the reward; 0 once earned (and always for interstitials)
    };
    std::optional<Showing> showing() const;
    // The placeholder's close button; closing a rewarded advert before its countdown ends earns nothing.
    void closeShowing();

private:
    friend class LocalAdvertSlot;

    void requestUpdate(std::function<void()> success,
                       std::function<void(const std::string&)> failure) override;
    bool formAvailable() const override;
    ConsentStatus status() const override { return consentStatus_; }
    void loadForm(std::function<void()> loaded, std::function<void(const std::string&)> failure) override;
    void showForm(std::function<void()> dismissed) override;

    Scheduler& scheduler_;
    const StandInBehaviours& behaviours_;
    ServiceRecorder& recorder_;
    LocalAdvertSlot* showingSlot_ = nullptr; // a slot clears this when it closes or is destroyed
    ConsentStatus consentStatus_ = ConsentStatus::Unknown;
    bool consentUpdated_ = false;
    bool formLoaded_ = false;
};

} // namespace platform
