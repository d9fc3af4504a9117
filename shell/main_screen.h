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
#include "shell/shell_core.h"
#include "shell/shell_environment.h"
#include "shell/shell_frames.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

class ShellHandleImpl;
class CoinEconomy;
class NewReleaseBanner;
class LevelVersionList;
class PromoLinks;
class LevelCompletePages;
class LevelExit;
class SettingsMenu;
class LanguageChoice;
class Adverts;
class NewsPanel;
class UpdateOffer;
class NewGamePromotion;
class OnlineServices;
class ShellSounds;
class SupportContact;
class ExitPanel;
class RateUsPanel;
class PrivacyPages;
class SocialPopup;
class LevelLoader;
class RunningLevel;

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
    void notifyuaa(std::string_view) {}
    void notifyuaa1(std::string_view) {}
    void notifyuaa2(std::string_view) {}
    void notifyAd(std::string_view) {}
    void notifyAD(std::string_view) {}
    void notify2(std::string_view) {}
    void notify4(std::string_view) {}
    void notifyFCM(std::string_view) {}
    void notifyPIXEL(std::string_view) {}

    // Background and foreground (shell/lifecycle.cpp).
    void deActivate();
    void Activate();
    void continueFun();
    void resetpause();

    // New-release banner: forwards to the banner (catalogue/new_release_banner.h).
    void outertrue();
    void outerfalse();
    // A level on its score page brings the banner back when its id is one of `promoARR`.

    // Advert slots and their events: forwards to the adverts (economy/adverts.h); the second ad
    // network is empty.
    Adverts& adverts();
    void InitAdverts();
    void InitAdIronSource() {}
    void onConnection(bool reachable);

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
    void logLevelEndEvent(const std::string& name);
    void logSpendCoinsEvent(const std::string& count, const std::string& id);
    void logPlayerEntryEvent();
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
    // (shell/language_choice.cpp, shell/settings_panel.cpp, shell/lifecycle.cpp; the forwards in
    // shell/main_screen_language.cpp and shell/main_screen_settings.cpp)

    // Language page and panel (shell/language_choice.h); the continue buttons and the captions
    // others relabel forward to it.
    LanguageChoice& language();
    void Titlecontinuefun15();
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
    bool helpPageBackKey();

    // Pause and resume of a running level (shell/lifecycle.cpp, with deActivate above).
    void UrateusFun();
    void quitFun();
    void clean1() {}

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
    // The offers list and the update reward (services/update_offer.h).
    UpdateOffer& updateOffer();
    void LoadExternalOffers();
    void showUpdateReward();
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

    // Completion of the current level, in its fixed order (catalogue/completion.cpp).
    void shared_object(int ignoredId);
    void Calc_total_levels();
    void CalculateCoinsSpent(int coins);

    // The reward box, the gift button and the gift box, and the rewarded video's grant: forwards to
    // the offers (economy/reward_offers.h).
    RewardOffers& rewardOffers() override;
    void newrewardfun();
    void InitDailyBonus();
    void showWaitingGiftBox();
    // The reward box's and the gift box's clips as classes of the shell's art.
    static void addRewardClasses(platform::ClassSpace& classes);
    // Every coin display that exists, then the wallet saved.
    void updateCoins() override;

    // Wallet, spend panels and the earn-coins panel: forwards to the coin economy
    // (economy/coin_economy.cpp, shell/main_screen_coins.cpp).
    CoinEconomy& coins();
    void earnCoins(int code = JUST_EARN_COINS);

    // Level-complete pages per id family: forwards to the pages (catalogue/complete_pages.h).
    LevelCompletePages& completePages();
    void More_object();
    // The completion's support and social popups.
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

    // A placed clip of the current page by instance name, or null.
    std::shared_ptr<platform::Clip> placedClip(std::string_view name) const;

    ShellEnvironment& environment() const { return env_; }

protected:
    int shellFrame() const override { return currentFrame(); }

private:
    // A clip of one of the shell's library classes.
    std::shared_ptr<platform::Clip> makeKeptClip(std::string_view className) const;
    void registerPageActions();
    void goAfter(platform::Millis delay, std::string_view label);

    // Page actions (shell/startup_pages.cpp).
    void logoFrame();
    void declarationPage();
    void purchasePage();
    void ganalyticsPage();
    void admobPage();
    void promotePage();
    void coremobPage();
    void nativePage();
    void pageWithoutSetUp();

    ShellEnvironment& env_;
    std::shared_ptr<platform::ClassSpace> shellClasses_;

    // The advert reload watch.
    std::unique_ptr<platform::ConnectivityMonitor> monitor;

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
    void pauseLevel();
    void resumeLevel();
    // A language change applied to the running level; the hand-over side completes it.
    void relabelRunningLevel();

    // --- Online services: private members ---------------------------------------------------
    bool gameServicesSupported() const;
    void showSignInPrompt();
    void startOnlineServices();

    // --- Home page and level grid: private members ------------------------------------------
    void gameselectionPage();
    // The panels and popups opened over the home page, hidden when the page changes.
    void closeHomePanels();
    void selectionPageSetUp(int page);
    void moreGamesPageSetUp();
    void openOutside(const std::string& address);

    // New-game promotion, update reward and news: private members.
    void showNewsBadge(bool visible);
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

    friend class ShellHandleImpl;
    NewReleaseBanner& banner();

    // --- Leaving and completion: private members --------------------------------------------
    bool exitKeyArmed_ = false; // the page "purchase" was reached

    // --- Engagement pages: private members --------------------------------------------------

    // The areas and their hosts (shell/main_screen_areas.h); last, so they go first.
    struct Areas;
    std::unique_ptr<Areas> areas_;
};

} // namespace shell
