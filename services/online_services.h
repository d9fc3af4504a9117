// The online services of the shell: the analytics events, the game-services account with its sign-in
// prompt, the cloud copy with its popups (sync popup, retrieve popup, notice banner, saving
// indicator) and the device set-ups of the start-up chain (push notifications, tracking and advert
// consent).
//
// It reads and writes the account and cloud fields in the shell state and reaches the popups' clips,
// the platform's services, sound, timers and the settings panel's account buttons through
// OnlineHost, so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "base/shell_environment.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/tween.h"
#include "platform/services/connectivity.h"
#include "services/analytics_events.h"
#include "services/cloud_save.h"
#include "services/game_account.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform {
class Stage;
}

namespace shell {

// What the online services need of the main screen.
class OnlineHost : public ButtonPageHost {
public:
    virtual ~OnlineHost() = default;

    // The page's clips it asks for: "saveMc", "RS_POP", "RT_POP", "SyMc", "loginpopup".

    // The sync popup, made once at start (SYNC_POP); null before.
    virtual std::shared_ptr<platform::Clip> syncPopup() = 0;
    virtual ShellEnvironment& environment() = 0;
    // Past the last page of the start-up chain.
    virtual bool startUpEnded() = 0;
    // A level runs or the game page loads one: the cloud copy adopts and asks nothing meanwhile.
    virtual bool levelRunning() = 0;

    // The settings panel's account buttons.
    virtual void accountButtons(bool signedIn) = 0;

    // The main screen's timers and its stage's tweens: none run while it is off the stage.
    virtual platform::TimerId after(platform::Millis delay, std::function<void()> task) = 0;
    virtual void cancelTimer(platform::TimerId id) = 0;
    virtual platform::Stage* stage() = 0;
};

class OnlineServices {
public:
    OnlineServices(ShellCore& state, OnlineHost& host);
    ~OnlineServices();
    OnlineServices(const OnlineServices&) = delete;
    OnlineServices& operator=(const OnlineServices&) = delete;

    AnalyticsEvents& analytics() { return analytics_; }

    // --- Set-ups of the start-up chain (services/startup_services.cpp) ----------------------------
    void initAnalytics();
    // The account and the cloud copy made anew, with the cloud saves' connectivity monitors.
    void startOnlineServices();
    void CheckPlayGamesServices();
    void setUpPushNotifications();
    void requestTrackingAuthorisation();
    void consentInformation_checked();

    // --- Game-services account and its sign-in prompt ----------------------------------------------
    // Game services on this device, whatever the sign-in state.
    bool gameServicesSupported() const;
    bool signedIn() const;
    // The sign-in asked for by the player.
    void login();
    void signIn();
    void SwitchBetweenAccounts();
    void submitScore();
    void showLeaderBoard();
    void showSignInPrompt();
    void closeLoginPopup();

    // --- The cloud copy and its popups -------------------------------------------------------------
    void CheckNetBeforeSave();
    void CheckNetBeforeAutoSave();
    // The settings panel's cloud button: the sign-in prompt, or the retrieve popup and the check.
    void CheckSnapShots();
    void ShowSyncPop(int mode);
    // The player is back on the home page: a sync popup or adoption that waited for the level comes.
    void cloudHomePage();

    // The sync popup's buttons.
    void loadMyProgressFromLocal();
    void loadMyProgressFromCloud();
    void proceed();
    void abort();
    void synclosefun();

    void ShowRetrievePop();
    void ShowRetrievePopErr();
    void RestoreSuccess();
    // The notice banner slides down, stays and slides back.
    void ShowNotiPop();
    // The saving indicator slides in while signed in; it is gone 9 s later at the latest.
    void CheckTimeToSave();
    void CheckTimeToSaveEnd();

private:
    void showSyncPopup(int mode);
    void showRetrievePop(bool failed);
    void wireSyncPopup(bool wired);
    void confirmChoice(int choice);
    void slide(const std::shared_ptr<platform::DisplayObject>& object, platform::TweenProperty property,
               double to, std::function<void()> done = {});

    ShellCore& s_;
    OnlineHost& host_;
    AnalyticsEvents analytics_;
    // The cloud saves' monitors: the automatic save's and the first-sign-in check's.
    std::unique_ptr<platform::ConnectivityMonitor> CloudMonitor;
    std::unique_ptr<platform::ConnectivityMonitor> CloudMonitor2;
    std::unique_ptr<GameAccount> account_;
    std::unique_ptr<CloudSave> cloud_;
    platform::TimerId noticeWait_ = 0;
};

} // namespace shell
