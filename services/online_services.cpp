// The account and the cloud copy as the player sees them: the service classes behind the popups they
// ask for (sync popup, retrieve popup, notice banner, saving indicator) and the sign-in prompt.
#include "services/online_services.h"

#include "base/display_helpers.h"
#include "platform/runtime/stage.h"

namespace shell {

namespace {

using platform::Pointer;
using platform::TweenProperty;

constexpr platform::Millis kSlide = 500;
// The wait begins when the slide in has finished, so the banner is on its way or in place for 500
// + 1800 = 2300 ms before it starts to leave.
constexpr platform::Millis kNoticeShown = 1800;
// Bounds the wait for savingEnded; after it the indicator is put back without a slide.
constexpr platform::Millis kSavingSafety = 9000;
// Where the notice banner and the saving indicator rest while hidden and while shown.
constexpr double kNoticeHiddenY = -120;
constexpr double kNoticeShownY = 20;
constexpr double kSavingHiddenX = -80;
constexpr double kSavingShownX = 20;

} // namespace

// Only ties the object to the shared state and its host; the services themselves come with
// startOnlineServices(). The host's environment is already read here, so it must be ready before
// this object is built.
OnlineServices::OnlineServices(ShellCore& state, OnlineHost& host)
    : s_(state), host_(host), analytics_(host.environment().services.analytics) {}

// Defined here because deleting the account and the cloud copy needs their complete types.
OnlineServices::~OnlineServices() = default;

// --- Game-services account -------------------------------------------------------------------------

bool OnlineServices::gameServicesSupported() const {
    // False before the start as well as on a device without the services. A true result also
    // proves that account_ is set, which CheckSnapShots() relies on.
    return account_ && account_->supported();
}

bool OnlineServices::signedIn() const {
    return account_ && account_->signedIn();
}

void OnlineServices::login() {
    // Kept in the shared state and set first, so it is in place however soon the account answers.
    s_.MailSignIn = true; // asked for by the player
    signIn();
}
void OnlineServices::signIn() {
    if (account_)
        account_->signIn();
}
void OnlineServices::SwitchBetweenAccounts() {
    if (account_)
        account_->SwitchBetweenAccounts();
}
void OnlineServices::submitScore() {
    if (account_)
        account_->submitScore();
}
void OnlineServices::showLeaderBoard() {
    if (account_)
        account_->showLeaderBoard();
}

// Reached from the account's own request and from CheckSnapShots(). Captions are set at each
// showing, so they follow a language changed since the last one.
void OnlineServices::showSignInPrompt() {
    const auto popup = host_.placed("loginpopup");
    if (!popup) {
        return;
    }
    for (const char* caption : {"txt1", "txt2", "loginBtn.txt"}) {
        labelChild(popup, caption, s_.languge);
    }
    if (const auto button = popup->child("loginBtn")) {
        // Goes through login(), not signIn(), so the attempt is marked as the player's own. The
        // press does not hide the popup; the account's signedInPrompt callback does that.
        button->on(Pointer::Click, "login", [this] { login(); });
    }
    if (const auto close = popup->child("clbtn")) {
        close->on(Pointer::Click, "closeLoginPopup", [this] { closeLoginPopup(); });
    }
    popup->setVisible(true);
}

void OnlineServices::closeLoginPopup() {
    host_.clickSound();
    showObject(host_.placed("loginpopup"), false);
}

// --- Cloud copy --------------------------------------------------------------------------------------

void OnlineServices::CheckNetBeforeSave() {
    // cloud_ is empty until startOnlineServices() has built it; until then the cloud calls have no
    // effect.
    if (cloud_)
        cloud_->CheckNetBeforeSave();
}
void OnlineServices::CheckNetBeforeAutoSave() {
    if (cloud_)
        cloud_->CheckNetBeforeAutoSave();
}
void OnlineServices::ShowSyncPop(int mode) {
    if (cloud_)
        cloud_->ShowSyncPop(mode);
}
void OnlineServices::cloudHomePage() {
    if (cloud_)
        cloud_->levelLeft();
}

// Sets up the services in a fixed order: the settings value the account needs, the account, the
// connectivity monitors, then the cloud copy that uses them. The callbacks are the services' way
// back to the screen, and whatever belongs to the main screen itself is passed on to host_.
void OnlineServices::startOnlineServices() {
    ShellEnvironment& env = host_.environment();
    s_.Lead_ID = env.settings.text("Lead_ID");
    GameAccount::Screen account;
    account.notice = [this] { ShowNotiPop(); };
    account.buttons = [this](bool signedIn) { host_.accountButtons(signedIn); };
    account.signedInPrompt = [this] {
        // During start-up the popup is left as it is, even when a sign-in succeeds.
        if (host_.startUpEnded()) {
            showObject(host_.placed("loginpopup"), false);
        }
    };
    account.signInPrompt = [this] { showSignInPrompt(); };
    account.clickSound = [this] { host_.clickSound(); };
    account.firstSignInCheck = [this] { CheckNetBeforeAutoSave(); };
    // The former cloud copy holds plain pointers to the monitors replaced below, so it has to go
    // before them; in the other order it would be left with pointers to deleted objects.
    cloud_.reset();
    account_ = std::make_unique<GameAccount>(s_, env.scheduler, env.services.gameServices, s_.Lead_ID,
                                             std::move(account));

    // The factory is optional. Without it no monitors are made, and on a first start the cloud
    // copy receives null for both.
    if (env.services.connectivity) {
        CloudMonitor = env.services.connectivity(env.settings.text("connectivityProbeURL"));
        // A second, separate monitor on the same address, so the cloud copy is given two
        // independent objects and not one shared between both uses.
        CloudMonitor2 = env.services.connectivity(env.settings.text("connectivityProbeURL"));
    }
    CloudSave::Screen cloud;
    cloud.savingShown = [this] { CheckTimeToSave(); };
    cloud.savingEnded = [this] { CheckTimeToSaveEnd(); };
    cloud.syncPopup = [this](int mode) { showSyncPopup(mode); };
    cloud.retrieveFailed = [this] { ShowRetrievePopErr(); };
    cloud.retrieveEnded = [this] { showObject(host_.placed("RT_POP"), false); };
    cloud.restored = [this] { RestoreSuccess(); };
    cloud.levelRunning = [this] { return host_.levelRunning(); };
    cloud.report = env.report;
    // Takes the monitors without owning them, so this object must keep them as long as cloud_
    // exists.
    cloud_ = std::make_unique<CloudSave>(s_, env.scheduler, env.services.gameServices, CloudMonitor.get(),
                                         CloudMonitor2.get(), std::move(cloud));

    // Start positions are set directly, with no tween, as nothing should be seen moving at the
    // start.
    if (const auto saving = host_.placed("saveMc")) {
        saving->setX(kSavingHiddenX);
    }
    if (const auto notice = host_.placed("RS_POP")) {
        notice->setY(kNoticeHiddenY);
    }
}

void OnlineServices::CheckSnapShots() {
    // Falls on every path, including the early returns, so the same request is not taken up again.
    s_.clouchecknew = false;
    if (!gameServicesSupported()) {
        return;
    }
    // account_ may be used without a test here, because gameServicesSupported() has already ruled
    // out an empty one.
    if (!account_->signedIn()) {
        showSignInPrompt();
        return;
    }
    // Shown before the request so that an immediate answer finds the popup up and can end it or
    // turn it into the failed state.
    ShowRetrievePop();
    cloud_->CheckSnapShots();
}

// --- Sync popup --------------------------------------------------------------------------------------

void OnlineServices::showSyncPopup(int mode) {
    // The host owns the popup and is asked for it each time; with none there is nothing to choose
    // on and the call ends.
    const auto popup = host_.syncPopup();
    if (!popup) {
        return;
    }
    setText(popup, "lvl_count", std::to_string(s_.CloudLevelCount));
    setText(popup, "lvl_count_local", std::to_string(s_.levels_completed_totally));
    setText(popup, "coin_count", std::to_string(s_.CloudCoinCount));
    setText(popup, "coin_count_local", std::to_string(s_.totalCoins));
    if (const auto holder = host_.placed("SyMc")) {
        // proceed() and synclosefun() take the popup out of the display, so it has to be attached
        // anew each time.
        holder->addChild(popup);
    }
    popup->setVisible(true);
    if (const auto alert = clipIn(popup, "cloud_alert")) {
        // The frame comes first and the caption second, because the text to label is looked up on
        // the frame just chosen.
        alert->gotoAndStop(mode);
        labelChild(alert, "txt2", s_.languge);
    }
    for (const char* label :
         {"txt1", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "LoadcloudSave", "LoadlocalSave"}) {
        labelChild(popup, label, s_.languge);
    }
    showObject(host_.placed("RT_POP"), false);
    // Needed at every showing, since a completed choice removes these handlers.
    wireSyncPopup(true);
    if (const auto close = clipIn(popup, "btnClose")) {
        close->on(Pointer::Click, "synclosefun", [this] {
            host_.clickSound();
            synclosefun();
        });
    }
}

// The keys are shared by both directions, so each off finds the handler that its on added. The
// handler is passed as a member pointer, which lets one lambda serve all four buttons.
void OnlineServices::wireSyncPopup(bool wired) {
    const auto popup = host_.syncPopup();
    const auto wire = [&](std::string_view path, const char* key, void (OnlineServices::*handler)()) {
        if (const auto button = clipIn(popup, path)) {
            if (wired) {
                button->on(Pointer::Click, key, [this, handler] { (this->*handler)(); });
            } else {
                button->off(Pointer::Click, key);
            }
        }
    };
    wire("LoadcloudSave", "loadMyProgressFromCloud", &OnlineServices::loadMyProgressFromCloud);
    wire("LoadlocalSave", "loadMyProgressFromLocal", &OnlineServices::loadMyProgressFromLocal);
    wire("alert.yes", "proceed", &OnlineServices::proceed);
    wire("alert.no", "abort", &OnlineServices::abort);
}

// First of two steps: it records the choice and asks, and proceed() acts on it. The number also
// selects the frame of sure_txt: LoadlocalSave gives 1, shows frame 1, and after "yes"
// keepLocalCopy() runs.
void OnlineServices::confirmChoice(int choice) {
    host_.clickSound();
    const auto alert = clipIn(host_.syncPopup(), "alert");
    if (!alert) {
        return;
    }
    alert->setVisible(true);
    // Placed after the test for the alert, so no choice is left pending when the question cannot
    // be shown.
    s_.CloudOrLocal = choice;
    if (const auto sure = clipIn(alert, "sure_txt")) {
        sure->gotoAndStop(choice);
        labelChild(sure, "txt2", s_.languge);
    }
    for (const char* label : {"txt1", "yes.txt1", "no.txt1"}) {
        labelChild(alert, label, s_.languge);
    }
}

void OnlineServices::loadMyProgressFromLocal() {
    confirmChoice(1);
}
void OnlineServices::loadMyProgressFromCloud() {
    confirmChoice(2);
}

void OnlineServices::abort() {
    // Back to no choice, while the popup beneath stays open for another pick.
    s_.CloudOrLocal = 0;
    showObject(clipIn(host_.syncPopup(), "alert"), false);
}

void OnlineServices::proceed() {
    // Held for the whole method, so the popup stays alive until it is detached at the end,
    // whatever the cloud copy does in between.
    const auto popup = host_.syncPopup();
    showObject(clipIn(popup, "alert"), false);
    if (popup) {
        popup->setVisible(false);
    }
    if (cloud_) {
        // Any value other than 1 or 2 changes nothing, so a press without a recorded choice only
        // closes the popup.
        if (s_.CloudOrLocal == 2) {
            cloud_->adoptCloudCopy();
        } else if (s_.CloudOrLocal == 1) {
            cloud_->keepLocalCopy();
        }
    }
    s_.CloudOrLocal = 0;
    // The buttons are unwired once the choice is carried out, so they cannot start a second one
    // until showSyncPopup() wires them again.
    wireSyncPopup(false);
    if (popup) {
        popup->removeFromParent();
    }
}

void OnlineServices::synclosefun() {
    // Closing is not a choice: cloud_ is not called.
    takeOut(host_.syncPopup());
}

// --- Retrieve popup, notice banner, saving indicator ---------------------------------------------------

void OnlineServices::ShowRetrievePop() {
    showRetrievePop(false);
}
void OnlineServices::ShowRetrievePopErr() {
    showRetrievePop(true);
}

void OnlineServices::showRetrievePop(bool failed) {
    const auto popup = host_.placed("RT_POP");
    if (!popup) {
        return;
    }
    // Waiting: the spinner plays and there is no way out; failed: the close button leaves it.
    if (const auto close = clipIn(popup, "btnClose")) {
        close->setVisible(failed);
        // The popup is looked up again at the press, so the handler holds no reference to the clip
        // it sits in.
        close->on(Pointer::Click, "hideRetrievePop", [this] { showObject(host_.placed("RT_POP"), false); });
    }
    labelChild(popup, "txt1", s_.languge);
    labelChild(popup, "txt2", s_.languge);
    popup->setVisible(true);
    // txt1 is the waiting text and txt2 the failure text; both are set so that exactly one shows,
    // whichever state came before.
    showObject(popup->child("txt1"), !failed);
    showObject(popup->child("txt2"), failed);
    if (const auto spinner = clipIn(popup, "pros")) {
        if (failed) {
            spinner->stop();
        } else {
            spinner->gotoAndPlay(2);
        }
    }
}

void OnlineServices::slide(const std::shared_ptr<platform::DisplayObject>& object, TweenProperty property,
                           double to, std::function<void()> done) {
    platform::Stage* stage = host_.stage();
    if (!object || stage == nullptr) {
        // done is dropped together with the slide, so ShowNotiPop() starts no timer when the
        // banner or the stage is missing.
        return;
    }
    stage->tweens().to(object, {{property, to}}, kSlide, platform::Ease::QuadOut, std::move(done));
}

void OnlineServices::ShowNotiPop() {
    const auto notice = host_.placed("RS_POP");
    // Stops the hiding planned by an earlier notice, so a repeated one stays for its full 1800 ms
    // after arriving.
    host_.cancelTimer(noticeWait_);
    slide(notice, TweenProperty::Y, kNoticeShownY, [this, notice] {
        // Started from the end of the slide, not beside it, so the time of the slide is not taken
        // from the reading time.
        noticeWait_ = host_.after(kNoticeShown, [this, notice] {
            noticeWait_ = 0;
            slide(notice, TweenProperty::Y, kNoticeHiddenY);
        });
    });
}

void OnlineServices::RestoreSuccess() {
    ShowNotiPop();
}

void OnlineServices::CheckTimeToSave() {
    const auto saving = host_.placed("saveMc");
    if (signedIn()) {
        // The animation starts only once the indicator has arrived. The lambda holds the clip
        // itself and needs nothing from this object.
        slide(saving, TweenProperty::X, kSavingShownX, [saving] {
            if (const auto mc = clipIn(saving, "mc")) {
                mc->gotoAndPlay(2);
            }
        });
    }
    // The timer's number lives in the shared state. The earlier timer is cancelled before its
    // number is overwritten, or it could no longer be stopped and would hide the indicator of the
    // new save.
    host_.cancelTimer(s_.SaveDrive);
    s_.SaveDrive = host_.after(kSavingSafety, [this, saving] {
        s_.SaveDrive = 0;
        if (const auto mc = clipIn(saving, "mc")) {
            mc->gotoAndStop(1);
        }
        if (saving) {
            if (platform::Stage* stage = host_.stage()) {
                // The tween must end before the position is set, or its next step would move the
                // indicator again.
                stage->tweens().cancelFor(*saving);
            }
            saving->setX(kSavingHiddenX);
        }
    });
}

void OnlineServices::CheckTimeToSaveEnd() {
    const auto saving = host_.placed("saveMc");
    if (signedIn()) {
        if (const auto mc = clipIn(saving, "mc")) {
            mc->gotoAndStop(1);
        }
        slide(saving, TweenProperty::X, kSavingHiddenX);
    }
    // Cancelled whether or not the player is signed in, just as CheckTimeToSave() starts it in
    // both cases.
    host_.cancelTimer(s_.SaveDrive);
    s_.SaveDrive = 0;
}

} // namespace shell
