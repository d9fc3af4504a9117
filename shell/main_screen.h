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
#include "services/analytics_events.h"
#include "services/cloud_save.h"
#include "services/game_account.h"
#include "services/promotion.h"
#include "shell/shell_core.h"
#include "shell/shell_environment.h"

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
class PauseResume;
class MainScreenPauseHost;
class StartupChain;
class MainScreenStartupHost;

// Frame numbers are part of the contract: other code compares the current frame with them.
enum ShellFrame : int {
    kLogoFrame = 1,
    kDeclaration = 2,
    kPurchase = 3,
    kGanalytics = 4,
    kAdmob = 5,
    kPromote = 6,
    kCoremob = 7,
    kNative = 8,
    kHelpPage = 9,
    kGameSelection = 10,
    kGamePage = 11,
    kLangPage = 12,
    kUnusedPage = 13,
};
inline constexpr int kMainScreenFrames = 13;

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

    // Sound helpers (shell/sound_helpers.cpp).
    void bgSoundFun();
    void ClickSoundFun();
    void Playsound(const std::string& name);
    void stopAllSounds();
    void congSoundFun();
    void FinishSound();
    void Alertsound();
    void giftSoundFun();
    void PlayClapSound();

    // --- Online services (services/) --------------------------------------------------------
    // Start-up set-ups (services/startup_services.cpp): analytics, the game-services account, push
    // notifications, tracking and advert consent, offers and promotion requests.
    void initAnalytics();
    void CheckPlayGamesServices();
    void setUpPushNotifications();
    void requestTrackingAuthorisation();
    void consentInformation_checked();
    void ContactDetails();
    void checkNetworkAvailable() {}

    // Analytics events (services/analytics_events.h); silent without the service.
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
    void GAnalytics_Ad_Reward_Requested(int) {}
    void GAnalytics_MoreGamesClicked(int, const std::string&) {}

    // Game-services account (services/game_account.h) and the settings panel's account buttons.
    void login();
    void signIn();
    void SwitchBetweenAccounts();
    void submitScore();
    void showLeaderBoard();
    void setoverridefun();

    // The cloud copy (services/cloud_save.h) and its popups (services/cloud_popups.cpp).
    void CheckNetBeforeSave();
    void CheckNetBeforeAutoSave();
    void CheckSnapShots();
    void ShowSyncPop(int mode);
    void loadMyProgressFromLocal();
    void loadMyProgressFromCloud();
    void proceed();
    void abort();
    void synclosefun();
    void ShowRetrievePop();
    void ShowRetrievePopErr();
    void RestoreSuccess();
    void ShowNotiPop();
    void CheckTimeToSave();
    void CheckTimeToSaveEnd();
    // Each entry of the home page: a sync popup or adoption that waited for the level comes now.
    void cloudHomePage();

    // The level version list request: forwards to the list (catalogue/version_check.h).
    void levelVersionCheckFun();
    // The common-UI module has loaded.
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

    // Level grid presses and paging; handlers of the home page's controls.
    void fun(platform::PointerEvent& event);
    void nextFun();
    void prevFun();
    void checkfun();
    // Opens the current level `ssst` on the game page without a press on the grid.
    void loadnext();
    // `Fframe` to the selection page of `ssst`, kept in the main record without writing it.
    void setFframe();
    // Completed levels per id group into Tlevels1..Tlevels5 (added to what they hold).
    void counttotalLevels();
    void moreTFun();
    void news_btnFun();
    void shareGameFun();
    void onEarnFun();
    void serverfun();
    // For downloaded levels, through the shell handle.
    void moregameFun() {}
    void moregameFun1();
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
    // (catalogue/level_loading.cpp, catalogue/level_hosting.cpp, catalogue/version_check.cpp)

    // The game page's roads to a loaded module: packaged (animated loader), cached and downloaded
    // (percent bar), with the slow notice, the error notices, their retries and the home button.
    void CheckFileValidate();
    void Llod();
    void progressListener(platform::HttpProgress progress);
    void myDelayedFunction();
    void ErrorOnLoading(const std::string& error);
    void refFun();
    void DownloadFile();
    void displayDownloadprogress(platform::HttpProgress progress);
    void DownloadComplete_handler(platform::Bytes bytes);
    void jusDownloadDisplayError(const platform::HttpError& error);
    void refDownloadFun();
    void homebtn_fun();
    void onclikeFun() { homebtn_fun(); }
    // Deletes the cached module file (and its signature) of a level id that is not packaged.
    void DeleteFile(int id);

    // The level host: the hand-over per id family and what belongs to it.
    void loadComple();
    void responseFun();
    // A new instance of the named class: the common-UI module's first, then the shell's and the
    // running level's; a "Scrollbar" is given the stage. Null when no loaded module has the class.
    std::shared_ptr<platform::DisplayObject> getClass(const std::string& name);
    void commonfun(platform::PointerEvent& press);
    void onclcikCont12();
    void onclcikbtnPlay12();
    void EarnFun1();
    void Earnfun2();
    void main_langfun();
    void langfun();
    // The language panel's continue over a running level: the new language handed to the level
    // by its id family.
    void handLanguageToLevel();
    // The running level's game clip (`gameMc`, or `gamecontainer` for the container-hosted
    // families); null while no level is loaded.
    contract::GameClip* runningGameClip();
    // The shell as levels and the common UI reach it.
    contract::ModuleShellHandle& shellHandle();
    // The common-UI singleton once its module has loaded, else null.
    const std::shared_ptr<contract::CommonUi>& commonSingleton() const { return commonObj; }

    // The version the level version list gives an id (none when the list lacks the id or its text
    // is not a whole number).
    std::optional<int> listedVersion(int id);

    // --- Leaving a level, completion, reward box, level-complete pages ----------------------
    // (catalogue/level_exit.cpp, catalogue/completion.cpp, catalogue/complete_pages.cpp)

    // Leaves the running level for the home page: forwards to the level exit (catalogue/level_exit.h).
    LevelExit& levelExit();
    void MainMenu();
    // Opens the next level of the order after `ssst` when `nextFin` is set, else `ssst` again.
    void NextLevell();
    void ClearShar();
    void coinPanel();
    // The exit panel's way out of a level: leaves it and takes the reward box away.
    void quitFun22();

    // Completion of the current level, in its fixed order (catalogue/completion.cpp).
    void shared_object(int ignoredId);
    void Calc_total_levels();
    void CalculateCoinsSpent(int coins);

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
    // The completion's rate-us offer, support and social popups.
    void mrate();
    void contactfn();
    void rateuspanell();
    void socialPop();
    void socialclosefun();

    // --- Engagement pages: support mail, exit panel, rate-us, privacy and social ----------------
    // Hands the support mail, as last built by ContactDetails, to the mail composer.
    void sendContactMail();
    // A contact panel's mail and social links, and its close (click sound, then onClose).
    void wireContactPanel(const std::shared_ptr<platform::Clip>& panel, std::function<void()> onClose);
    // The back key, from the start-up page "purchase" on; false before it (the platform's default).
    bool buttonPressed();
    void Enter_in();
    void quitFun2();
    void ratefunnn(int star);
    void closefun();
    void emailfun();
    void ratfunnn();
    void RateMe();
    void ShowPrivacyPop();
    void NextPage();
    void PrevPage();
    void ClsPopup();
    void PrivacyCtFun();
    void socialLink(const char* button);
    void postFun();
    void postFun1() {}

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

    // The music's channel (its sound transform is the volume it is looped at).
    platform::Channel mySoundChanel = 0;

    // Connectivity monitors for the cloud saves.
    std::unique_ptr<platform::ConnectivityMonitor> CloudMonitor;
    std::unique_ptr<platform::ConnectivityMonitor> CloudMonitor2;

    // The common-UI module's loader and, once loaded, its class space and root.
    std::unique_ptr<platform::ModuleLoader> sndloader;
    std::shared_ptr<platform::ClassSpace> sndAD;
    std::shared_ptr<platform::DisplayObject> commonUiRoot;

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
    void closeLoginPopup();
    void accountButtons(bool signedIn);
    void startOnlineServices();
    void showSyncPopup(int mode);
    void showRetrievePop(bool failed);
    void wireSyncPopup(bool wired);
    void confirmChoice(int choice);
    void slide(const std::shared_ptr<platform::DisplayObject>& object, platform::TweenProperty property,
               double to, std::function<void()> done = {});
    AnalyticsEvents analytics_;
    std::unique_ptr<GameAccount> account_;
    std::unique_ptr<CloudSave> cloud_;
    platform::TimerId noticeWait_ = 0;

    // --- Home page and level grid: private members ------------------------------------------
    void gameselectionPage();
    // The panels and popups opened over the home page, hidden when the page changes.
    void closeHomePanels();
    void selectionPageSetUp(int page);
    void moreGamesPageSetUp();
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

    // Children of the home page clip, taken anew at each visit.
    std::shared_ptr<platform::Clip> mcgameSelect;
    std::shared_ptr<platform::Clip> TotalLevel;
    std::shared_ptr<platform::Clip> prevBtn;
    std::shared_ptr<platform::Clip> nextBtn;
    std::shared_ptr<platform::Clip> moregames;
    std::shared_ptr<platform::Clip> news_btn;
    std::shared_ptr<platform::Clip> sharebtn;
    std::shared_ptr<platform::Clip> settingmc;
    std::shared_ptr<platform::Clip> earnbtn;
    std::shared_ptr<platform::Clip> mcGiftBox;
    std::shared_ptr<platform::Clip> GiftTimer;
    std::shared_ptr<platform::TextField> coinTxt;

    // Panels made anew, hidden, at each visit of the home page; the previous visit's are dropped.
    std::shared_ptr<platform::Clip> privacy;
    std::shared_ptr<platform::Clip> socialPopUps;
    std::shared_ptr<platform::Clip> mcSkipPuzzleContainer;
    std::shared_ptr<platform::Clip> mcHint11PuzzleContainer;
    std::shared_ptr<platform::Clip> mcHintPuzzleContainer;

    // --- Level loading and hosting: private members -----------------------------------------
    // The loaded module's root, kept until the next load completes (`MainRefMc`).
    struct HostedRoot {
        std::shared_ptr<platform::DisplayObject> object; // keeps the module's root alive
        contract::LevelRoot* engine = nullptr;           // the engine family
        contract::ModuleLevelRoot* module = nullptr;     // the other families
        int id = 0;
    };

    void gamePageAction();
    void armLoader();
    void showInterstitialFirst();
    void advertDone();
    void showPercent(platform::HttpProgress progress);
    void showErrorNotice();
    // The level is in its holder: the loader, its notices and the home button go.
    void hideLoadingParts();
    void showHomeButtonAfter();
    void downloadSignature();
    void storeDownload(const platform::Bytes& signature);
    void keepRunningLevel();
    void handOver();
    void handOverEngine(contract::LevelRoot& root);
    void handOverModule(contract::ModuleLevelRoot& root);
    std::shared_ptr<platform::Clip> levelHolder() const { return placedClip("MC1"); }
    void labelChild(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                    const std::string& label);

    friend class ShellHandleImpl;
    friend class MainScreenCoinHost;
    friend class MainScreenCatalogueHost;
    MainScreenCatalogueHost& catalogueHost();
    std::shared_ptr<MainScreenCatalogueHost> catalogueHost_;
    NewReleaseBanner& banner();
    std::shared_ptr<NewReleaseBanner> banner_;
    LevelVersionList& versionList();
    std::shared_ptr<LevelVersionList> versionList_;
    std::shared_ptr<PromoLinks> promoLinks_;
    std::shared_ptr<LevelCompletePages> completePages_;
    std::shared_ptr<LevelExit> levelExit_;
    std::shared_ptr<MainScreenCoinHost> coinHost_;
    std::shared_ptr<CoinEconomy> coins_;
    std::shared_ptr<ShellHandleImpl> shellHandle_;
    std::unique_ptr<platform::ModuleLoader> loader;
    // The visit's download: the module request, then its signature's; 0 when none runs.
    platform::HttpRequestId downloadLoader = 0;
    platform::HttpRequestId signatureLoader_ = 0;
    bool visitDownloaded_ = false; // the visit started a download
    bool followDownloadProgress_ = false;
    platform::Bytes downloadedBytes_;
    bool waitingForAdvert_ = false;
    bool cachedLoad_ = false; // the visit's module load reads app storage
    platform::TimerId homeButtonTimer_ = 0;
    HostedRoot MainRefMc;
    std::shared_ptr<contract::CommonUi> commonObj;
    std::shared_ptr<contract::CommonUi> objCommon;
    std::shared_ptr<platform::Clip> mcGameIndication;

    // --- Leaving and completion: private members --------------------------------------------
    friend class MainScreenOfferHost;
    std::shared_ptr<MainScreenOfferHost> offerHost_;
    std::shared_ptr<RewardOffers> offers_;
    void label(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
               const std::string& key);
    bool exitKeyArmed_ = false;                      // the page "purchase" was reached
    std::string socialPage(std::size_t index) const; // the maker's social pages, in the popup's order
};

} // namespace shell
