// The main screen's side of the online services: the members named for them forward to the service
// classes, and the popups those classes ask for (sync popup, retrieve popup, notice banner, saving
// indicator) are shown here.
#include "catalogue/display_helpers.h"
#include "platform/runtime/stage.h"
#include "shell/main_screen.h"

namespace shell {

namespace {

using platform::Clip;
using platform::Pointer;
using platform::TweenProperty;

constexpr platform::Millis kSlide = 500;
// Counted from the end of the slide in. One notice therefore takes 500 + 1800 + 500 = 2800 ms from
// leaving its hidden place to being back there.
constexpr platform::Millis kNoticeShown = 1800;
// The longest the saving indicator waits for savingEnded before CheckTimeToSave()'s timer puts it
// away by itself.
constexpr platform::Millis kSavingSafety = 9000;
// Where the notice banner and the saving indicator rest while hidden and while shown.
constexpr double kNoticeHiddenY = -120;
constexpr double kNoticeShownY = 20;
constexpr double kSavingHiddenX = -80;
constexpr double kSavingShownX = 20;

// Takes a null parent and then gives null, so callers can pass on the result of a lookup unchecked
// and test only the final clip.
std::shared_ptr<Clip> clipIn(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path) {
    return in ? in->child<Clip>(path) : nullptr;
}

} // namespace

// --- Analytics events ------------------------------------------------------------------------------

void MainScreen::logLevelStartEvent(const std::string& name) {
    analytics_.logLevelStartEvent(name);
}
void MainScreen::logLevelEndEvent(const std::string& name) {
    analytics_.logLevelEndEvent(name);
}
void MainScreen::logSpendCoinsEvent(const std::string& count, const std::string& id) {
    analytics_.logSpendCoinsEvent(count, id);
}
void MainScreen::logPlayerEntryEvent() {
    analytics_.logPlayerEntryEvent();
}
void MainScreen::logLanguageEvent(const std::string& key) {
    analytics_.logLanguageEvent(key);
}
void MainScreen::logRatingEvent(const std::string& what) {
    analytics_.logRatingEvent(what);
}
void MainScreen::logNewReleaseEvent(const std::string& name) {
    analytics_.logNewReleaseEvent(name);
}
void MainScreen::logMoreGameCongEvent(const std::string& name) {
    analytics_.logMoreGameCongEvent(name);
}
void MainScreen::logMoreGameNewsEvent(const std::string& name) {
    analytics_.logMoreGameNewsEvent(name);
}
void MainScreen::logMoreGameTitlePage(const std::string& what) {
    analytics_.logMoreGameTitlePage(what);
}
void MainScreen::logRewardVideoOpenedEvent(const std::string& placement) {
    analytics_.logRewardVideoOpenedEvent(placement);
}
void MainScreen::logFullVideoRequestEvent() {
    analytics_.logFullVideoRequestEvent();
}
void MainScreen::logFullVideoRequestFailed() {
    analytics_.logFullVideoRequestFailed();
}
void MainScreen::logFullVideoSuccessEvent() {
    analytics_.logFullVideoSuccessEvent();
}

// --- Game-services account -------------------------------------------------------------------------

void MainScreen::login() {
    // The flag is set before the call, so it already stands if the account answers at once. A
    // direct signIn() leaves it as it is.
    MailSignIn = true; // asked for by the player
    signIn();
}
void MainScreen::signIn() {
    // account_ is filled by startOnlineServices(). While it is empty, this call and the other
    // account calls below do nothing, so buttons may lead here at any time.
    if (account_)
        account_->signIn();
}
void MainScreen::SwitchBetweenAccounts() {
    if (account_)
        account_->SwitchBetweenAccounts();
}
void MainScreen::submitScore() {
    if (account_)
        account_->submitScore();
}
void MainScreen::showLeaderBoard() {
    if (account_)
        account_->showLeaderBoard();
}

// --- Cloud copy --------------------------------------------------------------------------------------

void MainScreen::CheckNetBeforeSave() {
    // The cloud calls are dropped in the same way while cloud_ is empty, which is also the case
    // for a short while inside startOnlineServices().
    if (cloud_)
        cloud_->CheckNetBeforeSave();
}
void MainScreen::CheckNetBeforeAutoSave() {
    if (cloud_)
        cloud_->CheckNetBeforeAutoSave();
}
void MainScreen::ShowSyncPop(int mode) {
    if (cloud_)
        cloud_->ShowSyncPop(mode);
}
void MainScreen::cloudHomePage() {
    if (cloud_)
        cloud_->levelLeft();
}

// Builds the account and the cloud copy and hands each a table of callbacks. The services never
// touch a clip through these tables directly: they call back, and the methods below find and
// change the clips. The callbacks capture this, which holds both services.
void MainScreen::startOnlineServices() {
    Lead_ID = env_.settings.text("Lead_ID");
    GameAccount::Screen account;
    account.notice = [this] { ShowNotiPop(); };
    account.buttons = [this](bool signedIn) { accountButtons(signedIn); };
    account.signedInPrompt = [this] {
        // Up to and including the frame kNative, a sign-in leaves the popup alone.
        if (currentFrame() > kNative) {
            showObject(placedClip("loginpopup"), false);
        }
    };
    account.signInPrompt = [this] { showSignInPrompt(); };
    account.clickSound = [this] { ClickSoundFun(); };
    account.firstSignInCheck = [this] { CheckNetBeforeAutoSave(); };
    // On a repeated start the former cloud copy goes first. A firstSignInCheck raised while the
    // new account is being built then finds cloud_ empty and is dropped, instead of reaching a
    // copy about to be replaced.
    cloud_.reset();
    account_ = std::make_unique<GameAccount>(*this, env_.scheduler, env_.services.gameServices, Lead_ID,
                                             std::move(account));

    CloudSave::Screen cloud;
    cloud.savingShown = [this] { CheckTimeToSave(); };
    cloud.savingEnded = [this] { CheckTimeToSaveEnd(); };
    cloud.syncPopup = [this](int mode) { showSyncPopup(mode); };
    cloud.retrieveFailed = [this] { ShowRetrievePopErr(); };
    cloud.retrieveEnded = [this] { showObject(placedClip("RT_POP"), false); };
    cloud.restored = [this] { RestoreSuccess(); };
    // Either sign is enough: a loaded level, or the main timeline standing on the game page.
    cloud.levelRunning = [this] { return levelLoaded() || currentFrame() == kGamePage; };
    cloud.report = env_.report;
    // The monitors are passed as plain pointers, so they must stay alive for as long as cloud_ may
    // use them.
    cloud_ = std::make_unique<CloudSave>(*this, env_.scheduler, env_.services.gameServices,
                                         CloudMonitor.get(), CloudMonitor2.get(), std::move(cloud));

    // Both clips are parked at their hidden places without a tween, so that the first slide starts
    // from there.
    if (const auto saving = placedClip("saveMc")) {
        saving->setX(kSavingHiddenX);
    }
    if (const auto notice = placedClip("RS_POP")) {
        notice->setY(kNoticeHiddenY);
    }
}

void MainScreen::CheckSnapShots() {
    // Cleared before the tests, so the request counts as handled even when the services are not
    // supported or the player is sent to the sign-in prompt.
    clouchecknew = false;
    if (!gameServicesSupported()) {
        return;
    }
    if (!account_->signedIn()) {
        showSignInPrompt();
        return;
    }
    // The waiting popup must be up before the request. If the answer came at once and the popup
    // were shown afterwards, it would wait for an end already reported, with its close button
    // hidden.
    ShowRetrievePop();
    cloud_->CheckSnapShots();
}

// --- Sync popup --------------------------------------------------------------------------------------

void MainScreen::showSyncPopup(int mode) {
    // Fills the popup from both sides, the cloud's counts beside the local ones, then attaches,
    // labels and wires it. This is done at each showing because the counts and the language may
    // have changed, and because proceed() removes the handlers and detaches the popup.
    if (!SYNC_POP) {
        return;
    }
    setText(SYNC_POP, "lvl_count", std::to_string(CloudLevelCount));
    setText(SYNC_POP, "lvl_count_local", std::to_string(levels_completed_totally));
    setText(SYNC_POP, "coin_count", std::to_string(CloudCoinCount));
    setText(SYNC_POP, "coin_count_local", std::to_string(totalCoins));
    if (const auto holder = placedClip("SyMc")) {
        holder->addChild(SYNC_POP);
    }
    SYNC_POP->setVisible(true);
    if (const auto alert = clipIn(SYNC_POP, "cloud_alert")) {
        // The mode is the frame number of the alert. Its text is labelled after the jump, so the
        // label lands on the text of that frame.
        alert->gotoAndStop(mode);
        labelChild(alert, "txt2", languge);
    }
    for (const char* label :
         {"txt1", "txt3", "txt4", "txt5", "txt6", "txt7", "txt8", "LoadcloudSave", "LoadlocalSave"}) {
        labelChild(SYNC_POP, label, languge);
    }
    // The waiting popup offers no way out of its own, so it has to be taken away once the choice
    // is on screen.
    showObject(placedClip("RT_POP"), false);
    wireSyncPopup(true);
    if (const auto close = clipIn(SYNC_POP, "btnClose")) {
        // The close button is wired apart from wireSyncPopup(), so proceed() does not unwire it.
        close->on(Pointer::Click, "synclosefun", [this] {
            ClickSoundFun();
            synclosefun();
        });
    }
}

// Adds or removes the four choice handlers from one list, which keeps each key the same for on and
// off; a key that differed would leave its handler in place.
void MainScreen::wireSyncPopup(bool wired) {
    const auto wire = [&](std::string_view path, const char* key, void (MainScreen::*handler)()) {
        if (const auto button = clipIn(SYNC_POP, path)) {
            if (wired) {
                button->on(Pointer::Click, key, [this, handler] { (this->*handler)(); });
            } else {
                button->off(Pointer::Click, key);
            }
        }
    };
    wire("LoadcloudSave", "loadMyProgressFromCloud", &MainScreen::loadMyProgressFromCloud);
    wire("LoadlocalSave", "loadMyProgressFromLocal", &MainScreen::loadMyProgressFromLocal);
    wire("alert.yes", "proceed", &MainScreen::proceed);
    wire("alert.no", "abort", &MainScreen::abort);
}

// Opens the "are you sure" step without applying anything. The choice, 1 for the local copy and 2
// for the cloud copy, is also the frame of sure_txt, so the question matches it. Pressing
// LoadcloudSave gives 2, shows frame 2, and a later proceed() calls adoptCloudCopy().
void MainScreen::confirmChoice(int choice) {
    ClickSoundFun();
    const auto alert = clipIn(SYNC_POP, "alert");
    if (!alert) {
        return;
    }
    alert->setVisible(true);
    // Stored only once the alert is known to exist, since without it the player could not confirm.
    CloudOrLocal = choice;
    if (const auto sure = clipIn(alert, "sure_txt")) {
        sure->gotoAndStop(choice);
        labelChild(sure, "txt2", languge);
    }
    for (const char* label : {"txt1", "yes.txt1", "no.txt1"}) {
        labelChild(alert, label, languge);
    }
}

void MainScreen::loadMyProgressFromLocal() {
    confirmChoice(1);
}
void MainScreen::loadMyProgressFromCloud() {
    confirmChoice(2);
}

void MainScreen::abort() {
    // Only the question is withdrawn. The sync popup stays open and wired, so the player can pick
    // the other copy.
    CloudOrLocal = 0;
    showObject(clipIn(SYNC_POP, "alert"), false);
}

// Carries out the confirmed choice and then puts the popup away. It is hidden before the cloud
// copy is called, so whatever the service shows in answer does not appear beneath it.
void MainScreen::proceed() {
    showObject(clipIn(SYNC_POP, "alert"), false);
    if (SYNC_POP) {
        SYNC_POP->setVisible(false);
    }
    if (cloud_) {
        if (CloudOrLocal == 2) {
            cloud_->adoptCloudCopy();
        } else if (CloudOrLocal == 1) {
            cloud_->keepLocalCopy();
        }
    }
    // Reset only after the branches above have read it. With 0 a further proceed() touches neither
    // copy.
    CloudOrLocal = 0;
    wireSyncPopup(false);
    if (SYNC_POP) {
        // SYNC_POP keeps its own reference, so the detached popup survives and showSyncPopup() can
        // attach it again.
        SYNC_POP->removeFromParent();
    }
}

// Leaves without a decision: neither copy is adopted or kept through this path.
void MainScreen::synclosefun() {
    if (SYNC_POP) {
        SYNC_POP->setVisible(false);
        SYNC_POP->removeFromParent();
    }
}

// --- Retrieve popup, notice banner, saving indicator ---------------------------------------------------

void MainScreen::ShowRetrievePop() {
    showRetrievePop(false);
}
void MainScreen::ShowRetrievePopErr() {
    showRetrievePop(true);
}

// One popup serves both states, so each setting is written for both. A failure normally follows a
// wait, and the close button and the texts must swap from what the wait left behind.
void MainScreen::showRetrievePop(bool failed) {
    const auto popup = placedClip("RT_POP");
    if (!popup) {
        return;
    }
    // Waiting: the spinner plays and there is no way out; failed: the close button leaves it.
    if (const auto close = clipIn(popup, "btnClose")) {
        close->setVisible(failed);
        close->on(Pointer::Click, "hideRetrievePop", [this] { showObject(placedClip("RT_POP"), false); });
    }
    labelChild(popup, "txt1", languge);
    labelChild(popup, "txt2", languge);
    popup->setVisible(true);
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

// Without an object or a stage nothing moves and done is never called, so work placed in done must
// be work that may be skipped.
void MainScreen::slide(const std::shared_ptr<platform::DisplayObject>& object, TweenProperty property,
                       double to, std::function<void()> done) {
    platform::Stage* stage = this->stage();
    if (!object || stage == nullptr) {
        return;
    }
    stage->tweens().to(object, {{property, to}}, kSlide, platform::Ease::QuadOut, std::move(done));
}

void MainScreen::ShowNotiPop() {
    const auto notice = placedClip("RS_POP");
    // A notice still waiting from an earlier call is cancelled. Otherwise, with a second call 1000
    // ms into the wait, the old timer would take the banner away 800 ms later.
    cancelTimer(noticeWait_);
    slide(notice, TweenProperty::Y, kNoticeShownY, [this, notice] {
        noticeWait_ = after(kNoticeShown, [this, notice] {
            // The timer has fired, so its number is forgotten and a later cancel does not aim at
            // it.
            noticeWait_ = 0;
            slide(notice, TweenProperty::Y, kNoticeHiddenY);
        });
    });
}

void MainScreen::RestoreSuccess() {
    ShowNotiPop();
}

// Slides the indicator in for a signed-in player and starts its animation on arrival. The safety
// timer is started in either case.
void MainScreen::CheckTimeToSave() {
    const auto saving = placedClip("saveMc");
    if (account_ && account_->signedIn()) {
        slide(saving, TweenProperty::X, kSavingShownX, [saving] {
            if (const auto mc = clipIn(saving, "mc")) {
                mc->gotoAndPlay(2);
            }
        });
    }
    // A new save restarts the limit, so the 9000 ms count from the latest one.
    cancelTimer(SaveDrive);
    SaveDrive = after(kSavingSafety, [this, saving] {
        SaveDrive = 0;
        if (const auto mc = clipIn(saving, "mc")) {
            mc->gotoAndStop(1);
        }
        if (saving) {
            if (platform::Stage* stage = this->stage()) {
                // A slide still running would overwrite the position on its next step, so it is
                // cancelled before the indicator is put back.
                stage->tweens().cancelFor(*saving);
            }
            saving->setX(kSavingHiddenX);
        }
    });
}

void MainScreen::CheckTimeToSaveEnd() {
    const auto saving = placedClip("saveMc");
    if (account_ && account_->signedIn()) {
        if (const auto mc = clipIn(saving, "mc")) {
            mc->gotoAndStop(1);
        }
        slide(saving, TweenProperty::X, kSavingHiddenX);
    }
    // The save has ended in time, so the safety timer must not fire later and cut into the
    // indicator of a following save.
    cancelTimer(SaveDrive);
    SaveDrive = 0;
}

} // namespace shell
