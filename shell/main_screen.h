// The main screen: the clip of 13 frames that is the whole shell. Frame 1 plays the logo, frames 2 to
// 8 are the timed start-up chain, then the home page, the game page and the language page. Its
// fields and save files are those of ShellCore; its methods are split by role over shell/,
// catalogue/, economy/ and services/.
#pragma once

#include "contract/common_ui.h"
#include "contract/hosted_level.h"
#include "contract/level_module.h"
#include "economy/reward_offers.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/sound.h"
#include "platform/runtime/text_field.h"
#include "platform/runtime/tween.h"
#include "platform/services/adverts.h"
#include "platform/services/connectivity.h"
#include "platform/services/module_loader.h"
#include "platform/services/xml.h"
#include "services/promotion.h"
#include "base/shell_core.h"
#include "base/shell_environment.h"
#include "base/shell_frames.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

class ShellHandleImpl;
class CoinEconomy;
class MainScreenCoinHost;
class MainScreenCatalogueHost;
class NewReleaseBanner;
class LevelVersionList;
class PromoLinks;
class LevelCompletePages;
class LevelExit;
class SettingsMenu;
class MainScreenSettingsHost;
class LanguageChoice;
class MainScreenLanguageHost;
class Adverts;
class MainScreenAdvertHost;
class MainScreenOfferHost;
class NewsPanel;
class MainScreenNewsHost;
class UpdateOffer;
class MainScreenUpdateOfferHost;
class NewGamePromotion;
class MainScreenPromotionHost;
class OnlineServices;
class MainScreenOnlineHost;
class ShellSounds;
class SupportContact;
class ExitPanel;
class RateUsPanel;
class PrivacyPages;
class SocialPopup;
class LevelLoader;
class RunningLevel;
class MainScreenLevelHost;
class HomePage;
class MainScreenHomeHost;
class LevelCompletion;
class MainScreenCompletionHost;
class PauseResume;
class MainScreenPauseHost;
class StartupChain;
class MainScreenStartupHost;

class MainScreen : public platform::Clip, public ShellCore, public OfferOwner {
public:
    // The main screen with its art, ready to be added to the stage (its frame 1 then runs); null when
    // the shell's art cannot be read, with the reason in error.
    static std::shared_ptr<MainScreen> create(ShellEnvironment& env, std::string* error = nullptr);

    // Without art; create() is the way to a working main screen.
    explicit MainScreen(ShellEnvironment& env);
    ~MainScreen() override;

    // Debug sinks: callers pass their diagnostics here and the app logs nothing.
    using DisplayObject::notify;
    void notify(std::string_view) {}

    // The logo frame and the timed start-up chain (shell/startup_chain.h).
    StartupChain& startupChain();

    // Background and foreground, the continue and pause popups: forwards to pausing and resuming
    // (shell/pause_resume.h).
    PauseResume& pauseResume();
    void deActivate();
    void Activate();
    void continueFun();
    void resetpause();

    // New-release banner: forwards to the banner (catalogue/new_release_banner.h).
    void outertrue();
    void outerfalse();
    // A level on its score page brings the banner back when its id is one of `promoARR`.
    void promouter();

    // Advert slots and their events: forwards to the adverts (economy/adverts.h).
    Adverts& adverts();
    void ShowInterstitials();
    bool interstitialLoaded();
    void displayIncentivizedAd();

    // The shell's sounds (shell/shell_sounds.h); the music, the click and the stop that other
    // areas' hosts reach by name forward to them.
    ShellSounds& sounds();
    void bgSoundFun();
    void ClickSoundFun();
    void stopAllSounds();

    // --- Online services (services/online_services.h) ----------------------------------------
    // Analytics, the game-services account and its sign-in prompt, the cloud copy and its popups;
    // the start-up chain's set-ups and the members other areas reach forward to them.
    OnlineServices& online();
    void initAnalytics();
    void CheckPlayGamesServices();
    void setUpPushNotifications();
    void requestTrackingAuthorisation();
    void consentInformation_checked();
    void ContactDetails();
    void checkNetworkAvailable() {}
    void logLevelStartEvent(const std::string& name);
    void logLevelEndEvent(const std::string& name);
    void logSpendCoinsEvent(const std::string& count, const std::string& id);
    void logPlayerEntryEvent();
    void logLanguageEvent(const std::string& key);
    void logRatingEvent(const std::string& what);
    void logNewReleaseEvent(const std::string& name);
    void logMoreGameCongEvent(const std::string& name);
    void logMoreGameNewsEvent(const std::string& name);
    void logMoreGameTitlePage(const std::string& what);
    void logRewardVideoOpenedEvent(const std::string& placement);
    void logFullVideoRequestEvent();
    void logFullVideoRequestFailed();
    void logFullVideoSuccessEvent();
    void submitScore();
    // The settings panel's account buttons (shell/settings_panel.h).
    void setoverridefun();
    void CheckNetBeforeSave();
    // Each entry of the home page: a sync popup or adoption that waited for the level comes now.
    void cloudHomePage();

    // The level version list request: forwards to the list (catalogue/version_check.h).
    void levelVersionCheckFun();
    // The common-UI module has loaded: forwards to the level host.
    void sndgraphicsLoaded();

    // --- Language page and panel, settings panel, pause and resume ---------------------------
    // (shell/language_choice.cpp, shell/settings_panel.cpp, shell/pause_resume.cpp; the forwards in
    // shell/main_screen_language.cpp and shell/main_screen_settings.cpp)

    // Language page and panel (shell/language_choice.h); the continue buttons and the captions
    // others relabel forward to it.
    LanguageChoice& language();
    void Titlecontinuefun1();
    void Titlecontinuefun15();
    void LLLangFun();
    void LangChange();
    // The shell's label clips, language panel and settings panel as classes of the shell's art;
    // every localised class of the art folder becomes a label that picks the language when shown.
    static void addLanguageClasses(platform::ClassSpace& classes);
    // The shell's small clips (shell/small_clips.cpp): decorations that take no input, popups that
    // their close button hides, and the main-menu button used inside a level's display.
    static void addSmallClipClasses(platform::ClassSpace& classes);
    // The main screen that object lies in, or null.
    static MainScreen* above(const platform::DisplayObject& object);

    // Settings panel `settMC` and the help page (shell/settings_panel.h); the presses levels, the
    // common UI and the home page reach by name forward to it.
    SettingsMenu& settings();
    void settingmcfun();
    void languagfun();
    void playfun();
    void helplayfun();
    void skipfun();
    bool helpPageBackKey();
    void mutefun();
    void bgmutefun();
    void mutefunBgSound();
    void privacyfun();
    void Ratingfun1();

    // Pause and resume of a running level (with deActivate above).
    void UrateusFun();
    void quitFun();

    // --- Home page and level grid, promo links ----------------------------------------------
    // (catalogue/home_page.cpp, catalogue/promo_links.cpp)

    // The home page and its grid (catalogue/home_page.h); the members others reach by name forward
    // to it.
    HomePage& homePage();
    void closeHomePanels();
    void loadnext();
    void setFframe();
    void shareGameFun();
    void moregamesvisibleFun();

    // The new-release button and the promo-link confirm for the code in `promoval`: forwards to the
    // promo links (catalogue/promo_links.h).
    PromoLinks& promoLinks();
    void ReleasedGame();
    void promoyesfun();
    void yesfun2();
    void nofun2();
    void DontShowLink();
    // A downloaded level's link: the confirm shows, and yes opens nothing.
    void exlink();

    // --- New-game promotion, offers list and update reward, news ------------------------------
    // The new-game promotion (services/new_game_promotion.h).
    NewGamePromotion& promotion();
    void newGamePromotionNew();
    void newGamePromotion1();
    void newGamePromotion();
    void remindFun();
    void dontmcFun();
    void newgamenavigate();
    // The offers list and the update reward (services/update_offer.h).
    UpdateOffer& updateOffer();
    void LoadExternalOffers();
    void showUpdateReward();
    void ClaimBonus();
    // The news panel (services/news_panel.h).
    NewsPanel& newsPanel();
    // The promotion icon, none until one has loaded.
    std::shared_ptr<platform::DisplayObject> iconmc;

    // --- Level loading road, hosting, shell handle, version check ---------------------------
    // The game page's load road (catalogue/level_loading.h) and the level host
    // (catalogue/level_hosting.h); the forwards in shell/main_screen_levels.cpp.
    LevelLoader& levelLoader();
    RunningLevel& runningLevel();
    void DeleteFile(int id);
    std::shared_ptr<platform::DisplayObject> getClass(const std::string& name);
    void EarnFun1();
    contract::GameClip* runningGameClip();
    // The shell as levels and the common UI reach it (shell/shell_handle.h).
    contract::ModuleShellHandle& shellHandle();

    // The level version list (catalogue/version_check.h).
    LevelVersionList& versionList();

    // --- Leaving a level, completion, reward box, level-complete pages ----------------------
    // (catalogue/level_exit.cpp, catalogue/completion.cpp, catalogue/complete_pages.cpp)

    // Leaves the running level for the home page: forwards to the level exit (catalogue/level_exit.h).
    LevelExit& levelExit();
    void MainMenu();
    // Opens the next level of the order after `ssst` when `nextFin` is set, else `ssst` again.
    void NextLevell();
    void ClearShar();
    void coinPanel();

    // Completion of the current level, in its fixed order: forwards to the completion
    // (catalogue/completion.h).
    LevelCompletion& levelCompletion();
    void shared_object(int ignoredId);

    // The reward box, the gift button and the gift box, and the rewarded video's grant: forwards to
    // the offers (economy/reward_offers.h).
    RewardOffers& rewardOffers() override;
    void newrewardfun();
    void WatchVideoSuccess();
    void InitDailyBonus();
    void CheckGiftAvailability();
    void DailyGift();
    void showWaitingGiftBox();
    void ClaimYourGift1();
    void DoubleUp1();
    // The reward box's and the gift box's clips as classes of the shell's art.
    static void addRewardClasses(platform::ClassSpace& classes);
    // Every coin display that exists, then the wallet saved.
    void updateCoins() override;
    void CoinFun();

    // Wallet, spend panels and the earn-coins panel: forwards to the coin economy
    // (economy/coin_economy.cpp, shell/main_screen_coins.cpp).
    CoinEconomy& coins();
    void deductHint1PuzzleCoins(contract::SpendCallback callback, int hintNumber, int kind);
    void deductHintPuzzleCoins(contract::SpendCallback callback);
    void reduceHint(contract::SpendCallback callback);
    void deductSkipPuzzleCoinsAsk(int puzzle);
    void deductSkipPuzzleCoins(int puzzle, contract::SpendCallback callback);
    void deductskipvideoCoins(int video);
    void deductWalkthroughCoins();
    void earnCoins(int code = JUST_EARN_COINS);
    void checkYouHaveEnoughCoins();
    void showCoinsPanel(bool shown);

    // Level-complete pages per id family: forwards to the pages (catalogue/complete_pages.h).
    LevelCompletePages& completePages();
    void More_object();
    void earnstore();
    void onclickNextFun();
    // The completion's support and social popups.
    void contactfn();
    void socialPop();

    // --- Engagement pages: support mail, exit panel, rate-us, privacy and social ----------------
    // (services/support_contact.h, services/exit_panel.h, services/rate_us.h,
    // services/privacy_pages.h, services/social_popup.h; the forwards in
    // shell/main_screen_engagement.cpp)
    SupportContact& supportContact();
    ExitPanel& exitPanel();
    RateUsPanel& rateUs();
    PrivacyPages& privacyPages();
    SocialPopup& socialPopup();
    void wireContactPanel(const std::shared_ptr<platform::Clip>& panel, std::function<void()> onClose);
    // The back key, from the start-up page "purchase" on; false before it (the platform's default).
    bool buttonPressed();
    void postFun();

    // A placed clip of the current page by instance name, or null.
    std::shared_ptr<platform::Clip> placedClip(std::string_view name) const;

protected:
    int shellFrame() const override { return currentFrame(); }

private:
    // A clip of one of the shell's library classes.
    std::shared_ptr<platform::Clip> makeKeptClip(std::string_view className) const;
    void registerPageActions();
    void goAfter(platform::Millis delay, std::string_view label);

    friend class MainScreenStartupHost;
    std::shared_ptr<MainScreenStartupHost> startupHost_;
    std::shared_ptr<StartupChain> startup_;

    ShellEnvironment& env_;
    std::shared_ptr<platform::ClassSpace> shellClasses_;

    friend class MainScreenAdvertHost;
    std::shared_ptr<MainScreenAdvertHost> advertHost_;
    std::shared_ptr<Adverts> adverts_;

    std::shared_ptr<ShellSounds> sounds_;


    // The common-UI module's loader; the level host keeps what it loaded.
    std::unique_ptr<platform::ModuleLoader> sndloader;

    // Kept clips made once at start.
    std::shared_ptr<platform::Clip> mcEarnCoins;
    std::shared_ptr<platform::Clip> BonusBox;
    std::shared_ptr<platform::Clip> RewardBox;
    std::shared_ptr<platform::Clip> exit_panel;
    std::shared_ptr<platform::Clip> SYNC_POP;

    // --- Language page and panel, settings panel, pause and resume: private members ---------
    friend struct LifecycleTestAccess;

    // The running level as pause and resume reach it, until the level host keeps it: the root of
    // an engine or common-UI family level, or the `gamecontainer` and its page clip (`gameMc` of
    // `gamecontainer`) of the other families. A level is running while `MC1` has a child.
    std::shared_ptr<contract::LevelRoot> hostedLevel_;
    std::shared_ptr<contract::GameClip> hostedContainer_;
    std::shared_ptr<contract::GameClip> hostedPageClip_;
    bool levelLoaded() const;
    friend class MainScreenPauseHost;
    std::shared_ptr<MainScreenPauseHost> pauseHost_;
    std::shared_ptr<PauseResume> pauseResume_;
    // A language change applied to the running level; the hand-over side completes it.
    void relabelRunningLevel();
    friend class MainScreenLanguageHost;
    std::shared_ptr<MainScreenLanguageHost> languageHost_;
    std::shared_ptr<LanguageChoice> language_;
    friend class MainScreenSettingsHost;
    std::shared_ptr<MainScreenSettingsHost> settingsHost_;
    std::shared_ptr<SettingsMenu> settings_;

    // --- Online services: private members ---------------------------------------------------
    bool gameServicesSupported() const;
    void showSignInPrompt();
    void startOnlineServices();
    friend class MainScreenOnlineHost;
    std::shared_ptr<MainScreenOnlineHost> onlineHost_;
    std::shared_ptr<OnlineServices> online_;

    // --- Home page and level grid: private members ------------------------------------------
    friend class MainScreenHomeHost;
    std::shared_ptr<MainScreenHomeHost> homeHost_;
    std::shared_ptr<HomePage> home_;
    friend class MainScreenCompletionHost;
    std::shared_ptr<MainScreenCompletionHost> completionHost_;
    std::shared_ptr<LevelCompletion> completion_;
    void openOutside(const std::string& address);

    // New-game promotion, update reward and news: private members.
    void showNewsBadge(bool visible);
    friend class MainScreenPromotionHost;
    std::shared_ptr<MainScreenPromotionHost> promotionHost_;
    std::shared_ptr<NewGamePromotion> promotion_;
    friend class MainScreenUpdateOfferHost;
    std::shared_ptr<MainScreenUpdateOfferHost> updateOfferHost_;
    std::shared_ptr<UpdateOffer> updateOffer_;
    friend class MainScreenNewsHost;
    std::shared_ptr<MainScreenNewsHost> newsHost_;
    std::shared_ptr<NewsPanel> news_;
    // Opens a link taken from a downloaded list through the promo-link confirm.
    void confirmDownloadedLink(const std::string& address);

    // --- Level loading and hosting: private members -----------------------------------------
    friend class MainScreenLevelHost;
    MainScreenLevelHost& levelHost();
    std::shared_ptr<MainScreenLevelHost> levelHost_;
    std::shared_ptr<LevelLoader> levelLoader_;
    std::shared_ptr<RunningLevel> runningLevel_;
    void labelChild(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                    const std::string& label);

    friend class ShellHandleImpl;
    friend class MainScreenCoinHost;
    friend class MainScreenCatalogueHost;
    MainScreenCatalogueHost& catalogueHost();
    std::shared_ptr<MainScreenCatalogueHost> catalogueHost_;
    NewReleaseBanner& banner();
    std::shared_ptr<NewReleaseBanner> banner_;
    std::shared_ptr<LevelVersionList> versionList_;
    std::shared_ptr<PromoLinks> promoLinks_;
    std::shared_ptr<LevelCompletePages> completePages_;
    std::shared_ptr<LevelExit> levelExit_;
    std::shared_ptr<MainScreenCoinHost> coinHost_;
    std::shared_ptr<CoinEconomy> coins_;
    std::shared_ptr<ShellHandleImpl> shellHandle_;

    // --- Leaving and completion: private members --------------------------------------------
    friend class MainScreenOfferHost;
    std::shared_ptr<MainScreenOfferHost> offerHost_;
    std::shared_ptr<RewardOffers> offers_;
    void label(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
               const std::string& key);
    bool exitKeyArmed_ = false; // the page "purchase" was reached

    // --- Engagement pages: private members --------------------------------------------------
    friend class MainScreenEngagementHost;
    struct EngagementAreas; // the five panels and their host, made at the first use of one
    EngagementAreas& engagement();
    std::shared_ptr<EngagementAreas> engagement_;
};

} // namespace shell
