// The main screen as the start-up chain sees it: the chain's page actions reach the other areas'
// set-ups through it.
#include "economy/adverts.h"
#include "platform/services/device.h"
#include "services/online_services.h"
#include "services/support_contact.h"
#include "shell/main_screen_areas.h"
#include "shell/startup_chain.h"

namespace shell {

// Carries out the start-up chain's steps on the main screen and, through it, on adverts, online
// services, mail, sounds and promotions. The order of the steps is the chain's; the host acts only
// when called. Some steps leave things behind for later: keep stores the panels, loadCommonUi the
// loader of the common classes, and armExitKey the flag that lets the exit panel be handed out.
class MainScreen::Areas::MainScreenStartupHost final : public StartupHost {
public:
    explicit MainScreenStartupHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    std::shared_ptr<platform::TextField> placedText(std::string_view name) override {
        return m_.child<platform::TextField>(name);
    }
    void stop() override { m_.stop(); }
    void showPage(std::string_view label) override { m_.gotoAndStop(std::string(label)); }
    void showPageAfter(platform::Millis delay, std::string_view label) override { m_.goAfter(delay, label); }
    std::shared_ptr<platform::Clip> makeClip(std::string_view className) override {
        return m_.makeKeptClip(className);
    }
    // Moves the clip into the field for its kind, which lets go of whatever the field held before.
    // The field names differ from the kinds: KeptClip::GiftBox lands in BonusBox, which the offer
    // host later returns as giftBox.
    void keep(KeptClip which, std::shared_ptr<platform::Clip> clip) override {
        switch (which) {
        case KeptClip::EarnPanel:
            m_.mcEarnCoins = std::move(clip);
            return;
        case KeptClip::GiftBox:
            m_.BonusBox = std::move(clip);
            return;
        case KeptClip::RewardBox:
            m_.RewardBox = std::move(clip);
            return;
        case KeptClip::ExitPanel:
            m_.exit_panel = std::move(clip);
            return;
        case KeptClip::SyncPopup:
            m_.SYNC_POP = std::move(clip);
            return;
        }
    }

    const platform::Settings& settings() override { return m_.env_.settings; }
    std::string appVersion() override {
        // With no app service the version is an empty string, and so is the identifier below;
        // neither reports an error.
        return m_.env_.services.app != nullptr ? m_.env_.services.app->version() : "";
    }
    std::string appIdentifier() override {
        return m_.env_.services.app != nullptr ? m_.env_.services.app->identifier() : "";
    }
    std::optional<platform::DeviceDate> today() override {
        if (m_.env_.services.clock == nullptr) {
            // An empty optional means that there is no clock, so the chain must test the result
            // before it compares dates.
            return std::nullopt;
        }
        return m_.env_.services.clock->today();
    }
    void report(const std::string& text) override {
        // The report function may be unset, and the text is then dropped.
        if (m_.env_.report) {
            m_.env_.report(text);
        }
    }

    void continueFromBackground() override { m_.continueFun(); }
    void resumeFromPause() override { m_.resetpause(); }

    void loadCommonUi() override {
        ShellEnvironment& env = m_.env_;
        // With no module source sndloader is left as it was and sndgraphicsLoaded is not called
        // from here, so start-up goes on without the common classes.
        if (env.modules == nullptr) {
            return;
        }
        // Its classes join the shell's; a failed load has no handler, and getClass then finds the
        // shell's own classes only.
        m_.sndloader = std::make_unique<platform::ModuleLoader>(env.scheduler, *env.modules, std::nullopt);
        // Set before the load begins, so that a load that ends at once still finds its handler.
        // The capture refers to the main screen itself and not to this host; the screen also holds
        // the loader.
        m_.sndloader->handlers.complete = [&main = m_] { main.sndgraphicsLoaded(); };
        m_.sndloader->loadPackaged("TCommonui");
    }
    std::unique_ptr<platform::ConnectivityMonitor> connectivityMonitor() override {
        ShellEnvironment& env = m_.env_;
        // The connectivity service is a function that makes monitors and may be unset. When set,
        // it receives the probe address from the settings, and the monitor it returns belongs to
        // the caller; when unset, the caller gets null.
        if (!env.services.connectivity) {
            return nullptr;
        }
        return env.services.connectivity(env.settings.text("connectivityProbeURL"));
    }
    // Passes each change on to the adverts with its state, true when the network can be reached.
    void networkChanged(bool reachable) override { m_.adverts().onConnection(reachable); }
    void initAdverts() override { m_.adverts().InitAdverts(); }
    void armExitKey() override { m_.exitKeyArmed_ = true; }
    void wireContactPanel(const std::shared_ptr<platform::Clip>& panel,
                          std::function<void()> onClose) override {
        m_.supportContact().wireContactPanel(panel, std::move(onClose));
    }
    void showNewRelease() override { m_.outertrue(); }
    void hideNewRelease() override { m_.outerfalse(); }
    void releasedGame() override { m_.ReleasedGame(); }
    void shellMusic() override { m_.bgSoundFun(); }
    void checkLevelVersions() override { m_.levelVersionCheckFun(); }
    void initAnalytics() override { m_.initAnalytics(); }
    void startOnlineServices() override { m_.online().startOnlineServices(); }
    void checkGameServices() override { m_.CheckPlayGamesServices(); }
    void setUpPushNotifications() override { m_.setUpPushNotifications(); }
    void loadExternalOffers() override { m_.LoadExternalOffers(); }
    void loadNewGamePromotion() override {
        // One step of the chain makes two calls on the promotion, in this fixed order.
        m_.newGamePromotionNew();
        m_.newGamePromotion1();
    }
    void requestTrackingAuthorisation() override { m_.requestTrackingAuthorisation(); }
    void checkAdvertConsent() override { m_.consentInformation_checked(); }
    void refreshContactDetails() override { m_.ContactDetails(); }
    void logPlayerEntry() override { m_.logPlayerEntryEvent(); }

private:
    // Held by reference like the other hosts' m_, so the host must not be used after the main
    // screen has gone.
    MainScreen& m_;
};

StartupChain& MainScreen::startupChain() {
    return madeWithHost(areas_->startupChain, areas_->startupHost, *this);
}

} // namespace shell
