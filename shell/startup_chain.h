// The logo frame and the timed start-up chain of frames 2 to 8 ("declaration", "purchase",
// "ganalytics", "admob", "promote", "coremob", "native"): each page sets up its share of the shell in
// a fixed order and, after its step, sends the main screen on to the next; "native" ends on the home
// page once a language was confirmed, else on the language page.
//
// It reads and writes the shell state and reaches the rest (the main screen's clip and pages, the
// settings, the device, and every other area's set-up) through StartupHost, so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/core/settings.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/scheduler.h"
#include "platform/runtime/text_field.h"
#include "platform/services/connectivity.h"
#include "platform/services/device.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// Timer steps of the chain.
inline constexpr platform::Millis kDeclarationStep = 200;
inline constexpr platform::Millis kChainStep = 500;

// The clips the chain makes once and the main screen keeps for the areas that show them.
enum class KeptClip {
    EarnPanel, // mcEarnCoins, of "store_mc"
    GiftBox,   // BonusBox, of "giftboxMc"
    RewardBox, // RewardBox, of "rewardMc"
    ExitPanel, // exit_panel, of "exit_mc"
    SyncPopup, // SYNC_POP, of "syncpop_mc"
};

// What the start-up chain needs of the main screen.
class StartupHost : public PageHost {
public:
    virtual ~StartupHost() = default;

    // A placed text field of the current page by instance name, or null.
    virtual std::shared_ptr<platform::TextField> placedText(std::string_view name) = 0;
    // The main screen stays on its frame; goes to a page now, or after a delay while it is staged.
    virtual void stop() = 0;
    virtual void showPage(std::string_view label) = 0;
    virtual void showPageAfter(platform::Millis delay, std::string_view label) = 0;
    // A clip of one of the shell's library classes, and one kept by the main screen.
    virtual std::shared_ptr<platform::Clip> makeClip(std::string_view className) = 0;
    virtual void keep(KeptClip which, std::shared_ptr<platform::Clip> clip) = 0;

    virtual const platform::Settings& settings() = 0;
    // The app's version and identifier, "" without the app service; today, none without a clock.
    virtual std::string appVersion() = 0;
    virtual std::string appIdentifier() = 0;
    virtual std::optional<platform::DeviceDate> today() = 0;
    // Tells the player what became of their files; nothing when the app tells nothing.
    virtual void report(const std::string& text) = 0;

    // The presses the logo frame arms: the continue popup's and the pause popup's.
    virtual void continueFromBackground() = 0;
    virtual void resumeFromPause() = 0;

    // The other areas' set-ups, each called at its place in the chain.
    virtual void loadCommonUi() = 0;
    // A new connectivity monitor on the probe address, none without the service; the adverts'
    // answer to what it reports.
    virtual std::unique_ptr<platform::ConnectivityMonitor> connectivityMonitor() = 0;
    virtual void networkChanged(bool reachable) = 0;
    virtual void initAdverts() = 0;
    // From the page "purchase" on, the back key opens the exit panel.
    virtual void armExitKey() = 0;
    virtual void wireContactPanel(const std::shared_ptr<platform::Clip>& panel,
                                  std::function<void()> onClose) = 0;
    virtual void showNewRelease() = 0;
    virtual void hideNewRelease() = 0;
    virtual void releasedGame() = 0; // the new-release button's press
    virtual void shellMusic() = 0;
    virtual void checkLevelVersions() = 0;
    virtual void initAnalytics() = 0;
    virtual void startOnlineServices() = 0;
    virtual void checkGameServices() = 0;
    virtual void setUpPushNotifications() = 0;
    virtual void loadExternalOffers() = 0;
    virtual void loadNewGamePromotion() = 0;
    virtual void requestTrackingAuthorisation() = 0;
    virtual void checkAdvertConsent() = 0;
    virtual void refreshContactDetails() = 0;
    virtual void logPlayerEntry() = 0;
};

class StartupChain {
public:
    StartupChain(ShellCore& state, StartupHost& host) : s_(state), host_(host) {}

    // The page actions, each in its fixed order.
    void logoFrame();
    void declarationPage();
    void purchasePage();
    void ganalyticsPage();
    void admobPage();
    void promotePage();
    void coremobPage();
    void nativePage();
    // The help page and the unused page: nothing but the banner hidden.
    void pageWithoutSetUp();

private:
    ShellCore& s_;
    StartupHost& host_;
    // Made on "purchase": a missing interstitial is asked for again when the network is back.
    std::unique_ptr<platform::ConnectivityMonitor> advertWatch_;
};

} // namespace shell
