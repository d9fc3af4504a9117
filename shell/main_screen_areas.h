// The main screen's areas and the hosts through which each reaches the rest; only the main screen's
// own files in shell/ include this. Each area is made at its first use. The fields go in reverse
// order of declaration when the main screen goes, before its other members: so the running level
// goes before its loader and the common-UI module's results before `sndloader`.
#pragma once

#include "shell/main_screen.h"

#include <memory>

namespace shell {

class ShellHandleImpl;

struct MainScreen::Areas {
    // The hosts, one file of shell/ each; as members they reach the main screen's private side.
    class MainScreenStartupHost;
    class MainScreenPauseHost;
    class MainScreenAdvertHost;
    class MainScreenLanguageHost;
    class MainScreenSettingsHost;
    class MainScreenOnlineHost;
    class MainScreenPromotionHost;
    class MainScreenUpdateOfferHost;
    class MainScreenNewsHost;
    class MainScreenLevelHost;
    class MainScreenCatalogueHost;
    class MainScreenCoinHost;
    class MainScreenOfferHost;
    class MainScreenEngagementHost;
    class MainScreenHomeHost;
    class MainScreenCompletionHost;
    struct EngagementAreas;

    std::shared_ptr<MainScreenStartupHost> startupHost;
    std::shared_ptr<StartupChain> startupChain;
    std::shared_ptr<MainScreenPauseHost> pauseHost;
    std::shared_ptr<PauseResume> pauseResume;
    std::shared_ptr<MainScreenAdvertHost> advertHost;
    std::shared_ptr<Adverts> adverts;
    std::shared_ptr<ShellSounds> sounds;
    std::shared_ptr<MainScreenLanguageHost> languageHost;
    std::shared_ptr<LanguageChoice> language;
    std::shared_ptr<MainScreenSettingsHost> settingsHost;
    std::shared_ptr<SettingsMenu> settings;
    std::shared_ptr<MainScreenOnlineHost> onlineHost;
    std::shared_ptr<OnlineServices> online;
    std::shared_ptr<MainScreenPromotionHost> promotionHost;
    std::shared_ptr<NewGamePromotion> promotion;
    std::shared_ptr<MainScreenUpdateOfferHost> updateOfferHost;
    std::shared_ptr<UpdateOffer> updateOffer;
    std::shared_ptr<MainScreenNewsHost> newsHost;
    std::shared_ptr<NewsPanel> news;
    std::shared_ptr<MainScreenLevelHost> levelHost;
    std::shared_ptr<LevelLoader> levelLoader;
    std::shared_ptr<RunningLevel> runningLevel;
    std::shared_ptr<MainScreenCatalogueHost> catalogueHost;
    std::shared_ptr<NewReleaseBanner> banner;
    std::shared_ptr<LevelVersionList> versionList;
    std::shared_ptr<PromoLinks> promoLinks;
    std::shared_ptr<LevelCompletePages> completePages;
    std::shared_ptr<LevelExit> levelExit;
    std::shared_ptr<MainScreenCoinHost> coinHost;
    std::shared_ptr<CoinEconomy> coins;
    std::shared_ptr<ShellHandleImpl> shellHandle;
    std::shared_ptr<MainScreenOfferHost> offerHost;
    std::shared_ptr<RewardOffers> offers;
    // The five engagement panels and their one host (shell/main_screen_engagement.cpp).
    std::shared_ptr<EngagementAreas> engagement;
    std::shared_ptr<MainScreenHomeHost> homeHost;
    std::shared_ptr<HomePage> homePage;
    std::shared_ptr<MainScreenCompletionHost> completionHost;
    std::shared_ptr<LevelCompletion> completion;
};

// What holder holds, made from args at the first call.
template <class T, class... Args> T& made(std::shared_ptr<T>& holder, Args&... args) {
    if (!holder) {
        holder = std::make_shared<T>(args...);
    }
    return *holder;
}

// The area in holder, made at the first call over its host, which is made from main unless an area
// made before over the same host made it.
template <class Area, class Host>
Area& madeWithHost(std::shared_ptr<Area>& holder, std::shared_ptr<Host>& host, MainScreen& main) {
    if (!holder) {
        holder = std::make_shared<Area>(main, made(host, main));
    }
    return *holder;
}

} // namespace shell
