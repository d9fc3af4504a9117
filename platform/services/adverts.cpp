/*
 * Simulates an advert service, including tracking and consent questions, with outcomes and delays
 * read from a set of behaviours. The service creates slots; each slot loads and shows one advert
 * at a time, and the service remembers which slot is showing, so that two are not open at once.
 * Results reach the listeners through scheduler steps and not inside the call that asked for them.
 * Each step is owned by the slot or service it uses, so destroying the owner cancels it. Calls and
 * outcomes are also written to the recorder. For consent, a successful update must come first,
 * then loading the form, then showing it.
 */
#include "platform/services/adverts.h"

#include <algorithm>

namespace platform {

const char* advertKindName(AdvertKind kind) {
    switch (kind) {
    case AdvertKind::Interstitial:
        return "interstitial";
    case AdvertKind::RewardedVideo:
        return "rewardedVideo";
    case AdvertKind::RewardedInterstitial:
        return "rewardedInterstitial";
    }
    return "advert";
}

namespace {

constexpr int kNoFill = 3;

bool rewarded(AdvertKind kind) {
    return kind != AdvertKind::Interstitial;
}

// Handlers are copied before they run: one may replace the listener or drop the slot.
void call(const std::function<void()>& handler) {
    if (handler) {
        auto copy = handler;
        copy();
    }
}

} // namespace

// A slot goes from Empty to Loading to Loaded to Showing and back to Empty. A load without fill,
// or a failed showing of a loaded advert, also ends in Empty, from where it can load again.
class LocalAdvertSlot final : public AdvertSlot {
public:
    LocalAdvertSlot(LocalAdvertService& service, AdvertKind kind, std::string unitId)
        : service_(service), kind_(kind), unitId_(std::move(unitId)) {}

    ~LocalAdvertSlot() override {
        // Pending steps capture this slot, so they must go with it. A slot destroyed while showing
        // also frees the service for other slots, and its listener hears no closed event.
        service_.scheduler_.cancelOwnedBy(this);
        if (service_.showingSlot_ == this) {
            service_.showingSlot_ = nullptr;
        }
    }

    AdvertKind kind() const override { return kind_; }
    const std::string& unitId() const override { return unitId_; }
    bool isLoaded() const override { return state_ == State::Loaded; }

    void load() override {
        // Recorded before the state check, so the log also holds requests that are then ignored.
        record("load");
        if (state_ != State::Empty) {
            return; // one request at a time; a loaded advert stays loaded
        }
        state_ = State::Loading;
        // For a rewarded video the key is "adverts.rewardedVideo.fills".
        const std::string fills = std::string("adverts.") + advertKindName(kind_) + ".fills";
        scheduler().after(
            service_.behaviours_.integer("adverts.loadMs"),
            [this, fills] {
                // Read when the loading time is over, so a change made to the behaviour while
                // loading still counts.
                if (service_.behaviours_.flag(fills)) {
                    state_ = State::Loaded;
                    record("loaded");
                    call(listener.loaded);
                } else {
                    // Back to Empty before the handler runs, so the handler can call load again at
                    // once.
                    state_ = State::Empty;
                    record("error " + std::to_string(kNoFill));
                    if (listener.error) {
                        auto error = listener.error;
                        error(kNoFill);
                    }
                }
            },
            this);
    }

    void show() override {
        record("show");
        // Three things make a showing fail: nothing loaded, another advert open, or the behaviour
        // that asks for failure.
        if (state_ != State::Loaded || service_.showingSlot_ != nullptr ||
            service_.behaviours_.flag("adverts.showFails")) {
            // When another advert is in the way, a loaded one is kept and can be shown later.
            if (state_ == State::Loaded && service_.showingSlot_ == nullptr) {
                state_ = State::Empty; // a failed showing uses the advert up
            }
            scheduler().post(
                [this] {
                    record("failedToShow");
                    call(listener.failedToShow);
                },
                this);
            return;
        }
        // The state changes at once while the opened event comes on a later turn, so the service
        // already reports this advert as showing before the listener hears of it.
        state_ = State::Showing;
        service_.showingSlot_ = this;
        openedAt_ = scheduler().now();
        scheduler().post(
            [this] {
                record("opened");
                call(listener.opened);
            },
            this);
        // The reward is due first when both fall at the same moment.
        if (rewarded(kind_)) {
            rewardTimer_ = scheduler().after(
                countdown(),
                [this] {
                    // Zero marks the reward as given: countdownLeft then returns 0, and close has
                    // no reward timer left to stop.
                    rewardTimer_ = 0;
                    record("reward");
                    call(listener.reward);
                },
                this);
        }
        const Millis closeAfter = service_.behaviours_.integer("adverts.closeAfterMs");
        // A negative setting sets no timer; the advert then stays open until closeShowing is
        // called or the slot is destroyed.
        if (closeAfter >= 0) {
            closeTimer_ = scheduler().after(
                closeAfter, [this] { close(); }, this);
        }
    }

    // Reached from the close timer and from closeShowing. The state check lets only the first of
    // them through, so one showing gives one closed event. Closing before the countdown ends
    // cancels the reward.
    void close() {
        if (state_ != State::Showing) {
            return;
        }
        // Events already on their way (opened, a due reward) still arrive, before this one.
        scheduler().cancel(rewardTimer_);
        scheduler().cancel(closeTimer_);
        rewardTimer_ = 0;
        closeTimer_ = 0;
        // The slot and the service are free before the closed event is sent, so its handler can
        // load again or show another slot's advert.
        state_ = State::Empty;
        service_.showingSlot_ = nullptr;
        scheduler().post(
            [this] {
                record("closed");
                call(listener.closed);
            },
            this);
    }

    Millis countdownLeft() const {
        if (!rewarded(kind_) || rewardTimer_ == 0) {
            return 0;
        }
        // With a countdown of 5000 ms and the advert opened 2000 ms ago, 3000 is left. The setting
        // is read anew on each call, and the lower bound keeps a late call from going negative.
        return std::max<Millis>(0, countdown() - (scheduler().now() - openedAt_));
    }

private:
    enum class State { Empty, Loading, Loaded, Showing };

    Scheduler& scheduler() const { return service_.scheduler_; }
    Millis countdown() const {
        // A negative setting counts as no countdown.
        return std::max<std::int64_t>(0, service_.behaviours_.integer("adverts.rewardCountdownMs"));
    }
    void record(const std::string& what) {
        service_.recorder_.record(std::string("adverts.") + advertKindName(kind_) + " " + what);
    }

    LocalAdvertService& service_;
    AdvertKind kind_;
    std::string unitId_;
    State state_ = State::Empty;
    Millis openedAt_ = 0;
    TimerId rewardTimer_ = 0;
    TimerId closeTimer_ = 0;
};

LocalAdvertService::LocalAdvertService(Scheduler& scheduler, const StandInBehaviours& behaviours,
                                       ServiceRecorder& recorder)
    : scheduler_(scheduler), behaviours_(behaviours), recorder_(recorder) {}

LocalAdvertService::~LocalAdvertService() {
    // Drops the consent and tracking answers still pending, as their callbacks use this object.
    // Slots cancel their own steps.
    scheduler_.cancelOwnedBy(this);
}

bool LocalAdvertService::available() const {
    return behaviours_.flag("adverts.available");
}

// The kind makes no difference: all are supported or none.
bool LocalAdvertService::supports(AdvertKind) const {
    return available();
}

void LocalAdvertService::initialise() {
    recorder_.record("adverts initialise");
}

std::unique_ptr<AdvertSlot> LocalAdvertService::create(AdvertKind kind, const std::string& unitId) {
    // Callers must expect a null slot when adverts are unavailable.
    if (!supports(kind)) {
        recorder_.record(std::string("adverts.") + advertKindName(kind) + " unavailable");
        return nullptr;
    }
    recorder_.record(std::string("adverts.") + advertKindName(kind) + " create " + unitId);
    // The slot keeps a reference to this service and uses it even in its destructor, so the caller
    // has to destroy its slots before the service.
    return std::make_unique<LocalAdvertSlot>(*this, kind, unitId);
}

std::optional<LocalAdvertService::Showing> LocalAdvertService::showing() const {
    if (showingSlot_ == nullptr) {
        return std::nullopt;
    }
    return Showing{showingSlot_->kind(), showingSlot_->unitId(), rewarded(showingSlot_->kind()),
                   showingSlot_->countdownLeft()};
}

void LocalAdvertService::closeShowing() {
    if (showingSlot_ != nullptr) {
        showingSlot_->close();
    }
}

void LocalAdvertService::requestTrackingAuthorisation(std::function<void(TrackingAuthorisation)> answer) {
    recorder_.record("tracking request");
    scheduler_.after(
        behaviours_.integer("consent.answerMs"),
        [this, answer] {
            // Read when the answer is due, not when it was asked for. A text other than the three
            // known ones gives NotDetermined, while the log keeps the text as it was.
            const std::string text = behaviours_.text("tracking.answer");
            const TrackingAuthorisation result = text == "authorised" ? TrackingAuthorisation::Authorised
                                                 : text == "denied"   ? TrackingAuthorisation::Denied
                                                 : text == "restricted"
                                                     ? TrackingAuthorisation::Restricted
                                                     : TrackingAuthorisation::NotDetermined;
            recorder_.record("tracking answer " + text);
            if (answer) {
                answer(result);
            }
        },
        this);
}

void LocalAdvertService::requestUpdate(std::function<void()> success,
                                       std::function<void(const std::string&)> failure) {
    recorder_.record("consent update");
    scheduler_.after(
        behaviours_.integer("consent.answerMs"),
        [this, success, failure] {
            // A failed update leaves the status alone, and an earlier successful update still
            // counts for formAvailable.
            if (!behaviours_.flag("consent.updateSucceeds")) {
                recorder_.record("consent update failed");
                if (failure) {
                    failure("the consent information could not be updated");
                }
                return;
            }
            consentUpdated_ = true;
            // Consent once obtained survives later updates; otherwise the status follows the
            // behaviour each time.
            if (consentStatus_ != ConsentStatus::Obtained) {
                consentStatus_ = behaviours_.flag("consent.required") ? ConsentStatus::Required
                                                                      : ConsentStatus::NotRequired;
            }
            recorder_.record("consent updated");
            call(success);
        },
        this);
}

bool LocalAdvertService::formAvailable() const {
    return consentUpdated_ && behaviours_.flag("consent.formAvailable");
}

void LocalAdvertService::loadForm(std::function<void()> loaded,
                                  std::function<void(const std::string&)> failure) {
    recorder_.record("consent form load");
    scheduler_.after(
        behaviours_.integer("consent.answerMs"),
        [this, loaded, failure] {
            // Checked when the loading time is over, so an update that finishes in the meantime is
            // enough to make the form available.
            if (!formAvailable() || !behaviours_.flag("consent.formLoads")) {
                recorder_.record("consent form load failed");
                if (failure) {
                    failure("the consent form could not be loaded");
                }
                return;
            }
            formLoaded_ = true;
            recorder_.record("consent form loaded");
            call(loaded);
        },
        this);
}

void LocalAdvertService::showForm(std::function<void()> dismissed) {
    // Without a loaded form nothing is scheduled, and dismissed is not called.
    if (!formLoaded_) {
        recorder_.record("consent form not loaded");
        return;
    }
    // One load is good for one showing. Clearing the flag at once also turns away a second call
    // made before the form is dismissed.
    formLoaded_ = false;
    recorder_.record("consent form shown");
    // The stand-in's player agrees at once.
    scheduler_.after(
        behaviours_.integer("consent.answerMs"),
        [this, dismissed] {
            // Set before the handler runs, so the handler already finds the consent obtained.
            consentStatus_ = ConsentStatus::Obtained;
            recorder_.record("consent form dismissed");
            call(dismissed);
        },
        this);
}

} // namespace platform
