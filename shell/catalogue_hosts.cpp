// The main screen as the catalogue's areas see it, and the main screen's members that forward to them.
#include "catalogue/complete_pages.h"
#include "catalogue/level_exit.h"
#include "catalogue/level_hosting.h"
#include "catalogue/level_loading.h"
#include "catalogue/new_release_banner.h"
#include "catalogue/promo_links.h"
#include "catalogue/version_check.h"
#include "economy/coin_economy.h"
#include "platform/services/url_opener.h"
#include "services/online_services.h"
#include "services/privacy_pages.h"
#include "services/rate_us.h"
#include "services/social_popup.h"
#include "services/support_contact.h"
#include "shell/main_screen_areas.h"
#include "shell/shell_sounds.h"

namespace shell {

// One object stands behind all five areas, so an override here answers each of the interfaces that
// declares that method, and changing it changes the behaviour for all of those areas. As a class
// nested in MainScreen it may use the screen's private members.
class MainScreen::Areas::MainScreenCatalogueHost final : public NewReleaseBannerHost,
                                                         public LevelVersionHost,
                                                         public PromoLinksHost,
                                                         public LevelCompleteHost,
                                                         public LevelExitHost {
public:
    explicit MainScreenCatalogueHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }

    // The running level as pausing reaches it: its game clip, or the page clip of its container.
    std::string runningLevelPage() override {
        // The loaded check comes first, so clips are not asked once no level counts as loaded. A
        // hosted level wins over the page clip, and a loaded level with neither gives "" just as
        // no level does.
        if (!m_.levelLoaded()) {
            return {};
        }
        if (m_.hostedLevel_) {
            return m_.hostedLevel_->gameMc().currentLabel();
        }
        return m_.hostedPageClip_ ? m_.hostedPageClip_->currentLabel() : std::string();
    }

    // Handed on unchecked, so a null service reaches the area that asks, which has to test for it.
    platform::Http* http() override { return m_.env_.services.http; }
    void deleteCachedModule(int id) override { m_.DeleteFile(id); }

    void clickSound() override { m_.ClickSoundFun(); }
    std::string settingText(const std::string& key) override { return m_.env_.settings.text(key); }
    // Readiness is judged by position: the kGanalytics frame and every later one count as ready,
    // so the answer depends on the order of the main screen's frames.
    bool analyticsReady() override { return m_.currentFrame() >= kGanalytics; }
    void logNewReleaseEvent(const std::string& name) override {
        m_.online().analytics().logNewReleaseEvent(name);
    }
    // Goes through openOutside, so an empty address is dropped there and areas may pass a
    // setting's text as it is.
    void openAddress(const std::string& address) override { m_.openOutside(address); }

    std::shared_ptr<platform::Clip> makeClip(std::string_view className) override {
        return m_.makeKeptClip(className);
    }
    platform::Scheduler& scheduler() override { return m_.env_.scheduler; }
    bool levelLoaded() override { return m_.levelLoaded(); }
    contract::LevelRoot* engineLevel() override { return m_.runningLevel().engine(); }
    contract::ModuleLevelRoot* moduleLevel() override { return m_.runningLevel().module(); }
    void stopAllSounds() override { m_.stopAllSounds(); }
    void congratulationSound() override { m_.sounds().congSoundFun(); }
    // Passes through the main screen's outerfalse to the banner area, so another area can hide the
    // banner without knowing its class.
    void hideNewRelease() override { m_.outerfalse(); }
    void confirmPromoLink() override { m_.promoyesfun(); }
    void offerRating() override { m_.rateUs().mrate(); }
    void shareGame() override { m_.shareGameFun(); }
    // contactfn plays the click sound itself, so a caller that also asks for clickSound would
    // sound it twice.
    void contactPanel() override { m_.supportContact().contactfn(); }
    void ratingPanel() override { m_.rateUs().RateMe(); }
    void leaveLevel() override { m_.MainMenu(); }
    void rateFromLevel() override { m_.shellHandle().rFun(); }
    void earnCoinsFromLevel() override { m_.shellHandle().earnCoins(0); }
    void logMoreGameCongEvent(const std::string& name) override {
        m_.online().analytics().logMoreGameCongEvent(name);
    }

    // An exact match, unlike the range test in analyticsReady: a frame after kGamePage does not
    // count.
    bool onGamePage() override { return m_.currentFrame() == kGamePage; }
    void backToHomePage() override { m_.prevFrame(); }
    void unloadModule() override {
        // The loader can be null, in which case there is nothing to unload and the call does
        // nothing.
        if (platform::ModuleLoader* loader = m_.levelLoader().loader()) {
            loader->unload();
        }
    }
    void shellMusic() override { m_.bgSoundFun(); }
    void closeCoinPanels() override { m_.coins().levelLeft(); }
    // Closes the popups of two separate areas, the social one first and then the privacy one; a
    // further popup that must not outlive a level would need its own call here.
    void closeLevelPopups() override {
        m_.socialPopup().socialclosefun();
        m_.privacyPages().ClsPopup();
    }
    void dropCompletePages() override { m_.completePages().levelLeft(); }
    void hideEarnPanel() override {
        const auto& panel = m_.mcEarnCoins;
        // A panel already hidden or without a parent is left alone, so a second call has no
        // effect. The main screen's member is not cleared, so it still refers to the panel after
        // the removal.
        if (panel && panel->visible() && panel->parent() != nullptr) {
            panel->setVisible(false);
            panel->removeFromParent();
        }
    }
    void cloudSaveAfterPlay() override { m_.CheckNetBeforeSave(); }
    void selectionPageOfLevel() override { m_.setFframe(); }
    void openLevel() override { m_.loadnext(); }

private:
    // Held by reference, so the main screen must outlive this host.
    MainScreen& m_;
};

// The five area accessors in these definitions pass the same catalogueHost slot and differ only in
// the area's own slot, so the areas work through one shared host. Callers go through the accessor
// instead of reading the slot directly.
NewReleaseBanner& MainScreen::banner() {
    return madeWithHost(areas_->banner, areas_->catalogueHost, *this);
}

LevelVersionList& MainScreen::versionList() {
    return madeWithHost(areas_->versionList, areas_->catalogueHost, *this);
}

void MainScreen::levelVersionCheckFun() {
    versionList().levelVersionCheckFun();
}

PromoLinks& MainScreen::promoLinks() {
    return madeWithHost(areas_->promoLinks, areas_->catalogueHost, *this);
}

void MainScreen::ReleasedGame() {
    promoLinks().ReleasedGame();
}
void MainScreen::promoyesfun() {
    promoLinks().promoyesfun();
}
void MainScreen::yesfun2() {
    promoLinks().yesfun2();
}
void MainScreen::exlink() {
    promoLinks().exlink();
}

// An empty address or a missing URL service makes this a silent no-op; the caller gets no sign
// that nothing was opened.
void MainScreen::openOutside(const std::string& address) {
    if (!address.empty() && env_.services.urls != nullptr) {
        env_.services.urls->open(address);
    }
}

LevelCompletePages& MainScreen::completePages() {
    return madeWithHost(areas_->completePages, areas_->catalogueHost, *this);
}

void MainScreen::More_object() {
    completePages().More_object();
}

LevelExit& MainScreen::levelExit() {
    return madeWithHost(areas_->levelExit, areas_->catalogueHost, *this);
}

// A call to the host's leaveLevel arrives here and goes on to LevelExit, which then works back on
// the main screen through the same host.
void MainScreen::MainMenu() {
    levelExit().MainMenu();
}

void MainScreen::outertrue() {
    banner().outertrue();
}
void MainScreen::outerfalse() {
    banner().outerfalse();
}

} // namespace shell
