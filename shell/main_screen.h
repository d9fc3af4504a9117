// The main screen: the clip of 13 frames that is the whole shell. Frame 1 plays the logo, frames 2 to
// 8 are the timed start-up chain, then the home page, the game page and the language page. Its
// fields and save files are those of ShellCore. Each area of it is a class of its own behind a host
// interface, reached by its accessor below; beside each accessor stay only the forwards that levels,
// the front-ends, saves or the other areas' code reach by name.
#pragma once

#include "base/shell_core.h"
#include "base/shell_environment.h"
#include "base/shell_frames.h"
#include "contract/hosted_level.h"
#include "contract/level_module.h"
#include "economy/reward_offers.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"
#include "platform/services/module_loader.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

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
class HomePage;
class LevelCompletion;
class PauseResume;
class StartupChain;

class MainScreen : public platform::Clip, public ShellCore, public OfferOwner {
public:
    // The main screen with its art, ready to be added to the stage (its frame 1 then runs); null when
    // the shell's art cannot be read, with the reason in error.
    static std::shared_ptr<MainScreen> create(ShellEnvironment& env, std::string* error = nullptr);

    // Without art; create() is the way to a working main screen.
    explicit MainScreen(ShellEnvironment& env);
    ~MainScreen() override;

    // The debug sink: it takes a text and does nothing, since the app logs nothing.
    using DisplayObject::notify;
    void notify(std::string_view) {}

    // The logo frame and the timed start-up chain (shell/startup_chain.h).
    StartupChain& startupChain();

    // Background and foreground, the continue and pause popups, the common UI's resume hook and the
    // quit: forwards to pausing and resuming (shell/pause_resume.h).
    PauseResume& pauseResume();
    void deActivate();
    void Activate();
    void continueFun();
    void resetpause();
    void UrateusFun();
    void quitFun();

    // New-release banner (catalogue/new_release_banner.h).
    void outertrue();
    void outerfalse();

    // Adverts (economy/adverts.h).
    Adverts& adverts();

    // The shell's sounds (shell/shell_sounds.h).
    ShellSounds& sounds();
    void bgSoundFun();
    void ClickSoundFun();
    void stopAllSounds();

    // Online services: analytics, the game-services account, the cloud copy (services/online_services.h).
    OnlineServices& online();
    void initAnalytics();
    void CheckPlayGamesServices();
    void setUpPushNotifications();
    void requestTrackingAuthorisation();
    void consentInformation_checked();
    void logLevelEndEvent(const std::string& name);
    void logSpendCoinsEvent(const std::string& count, const std::string& id);
    void logPlayerEntryEvent();
    void submitScore();
    void CheckNetBeforeSave();
    // Each entry of the home page: a sync popup or adoption that waited for the level comes now.
    void cloudHomePage();

    // Language page and panel (shell/language_choice.h).
    LanguageChoice& language();
    void Titlecontinuefun15();
    void LangChange();
    // The shell's art classes: labels and panels (shell/language.cpp), small clips (shell/small_clips.cpp).
    static void addLanguageClasses(platform::ClassSpace& classes);
    static void addSmallClipClasses(platform::ClassSpace& classes);
    // The main screen that object lies in, or null.
    static MainScreen* above(const platform::DisplayObject& object);

    // Settings panel `settMC` and the help page (shell/settings_panel.h).
    SettingsMenu& settings();
    void settingmcfun();
    void setoverridefun();
    bool helpPageBackKey();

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
    // A downloaded level's link: the confirm shows, and yes opens nothing.
    void exlink();

    // New-game promotion, offers list and update reward, news (services/new_game_promotion.h,
    // services/update_offer.h, services/news_panel.h).
    NewGamePromotion& promotion();
    UpdateOffer& updateOffer();
    NewsPanel& newsPanel();
    void newGamePromotionNew();
    void newGamePromotion1();
    void LoadExternalOffers();
    void showUpdateReward();
    // The promotion icon, none until one has loaded.
    std::shared_ptr<platform::DisplayObject> iconmc;

    // Level version list, load road and level host (catalogue/version_check.h, level_loading.h,
    // level_hosting.h).
    LevelVersionList& versionList();
    LevelLoader& levelLoader();
    RunningLevel& runningLevel();
    void levelVersionCheckFun();
    void DeleteFile(int id);
    std::shared_ptr<platform::DisplayObject> getClass(const std::string& name);
    void EarnFun1();
    contract::GameClip* runningGameClip();
    void sndgraphicsLoaded();
    // The shell as levels and the common UI reach it (shell/shell_handle.h).
    contract::ModuleShellHandle& shellHandle();

    // Leaving a level (catalogue/level_exit.h).
    LevelExit& levelExit();
    void MainMenu();

    // Completion of the current level, in its fixed order: forwards to the completion
    // (catalogue/completion.h).
    LevelCompletion& levelCompletion();
    void shared_object(int ignoredId);

    // Reward box and gift offers (economy/reward_offers.h).
    RewardOffers& rewardOffers() override;
    void newrewardfun();
    void InitDailyBonus();
    void showWaitingGiftBox();
    // Every coin display that exists, then the wallet saved.
    void updateCoins() override;

    // Wallet, spend panels and the earn-coins panel (economy/coin_economy.h).
    CoinEconomy& coins();
    void earnCoins(int code = JUST_EARN_COINS);

    // Level-complete pages (catalogue/complete_pages.h).
    LevelCompletePages& completePages();
    void More_object();

    // Support mail, exit panel, rate-us, privacy pages, social popup (services/support_contact.h,
    // exit_panel.h, rate_us.h, privacy_pages.h, social_popup.h).
    SupportContact& supportContact();
    ExitPanel& exitPanel();
    RateUsPanel& rateUs();
    PrivacyPages& privacyPages();
    SocialPopup& socialPopup();
    void ContactDetails();
    void socialPop();
    // The back key, from the start-up page "purchase" on; false before it (the platform's default).
    bool buttonPressed();

    // A placed clip of the current page by instance name, or null.
    std::shared_ptr<platform::Clip> placedClip(std::string_view name) const;

protected:
    int shellFrame() const override { return currentFrame(); }

private:
    // A clip of one of the shell's library classes.
    std::shared_ptr<platform::Clip> makeKeptClip(std::string_view className) const;
    void registerPageActions();
    void goAfter(platform::Millis delay, std::string_view label);

    ShellEnvironment& env_;
    std::shared_ptr<platform::ClassSpace> shellClasses_;
    // The common-UI module's loader; the level host keeps what it loaded.
    std::unique_ptr<platform::ModuleLoader> sndloader;

    // Kept clips made once at start.
    std::shared_ptr<platform::Clip> mcEarnCoins;
    std::shared_ptr<platform::Clip> BonusBox;
    std::shared_ptr<platform::Clip> RewardBox;
    std::shared_ptr<platform::Clip> exit_panel;
    std::shared_ptr<platform::Clip> SYNC_POP;

    // The lifecycle tests hand a level over as the level host does.
    friend struct LifecycleTestAccess;

    // The running level as the level host hands it over, for pausing, the banner and a language
    // change: the root of an engine or common-UI family level, or the `gamecontainer` and its page
    // clip (`gameMc` of `gamecontainer`) of the other families. A level is running while `MC1` has
    // a child.
    std::shared_ptr<contract::LevelRoot> hostedLevel_;
    std::shared_ptr<contract::GameClip> hostedContainer_;
    std::shared_ptr<contract::GameClip> hostedPageClip_;
    bool levelLoaded() const;
    // A language change applied to the running level; the hand-over side completes it.
    void relabelRunningLevel();

    // An outside address through the URL opener; nothing for "" or without the service.
    void openOutside(const std::string& address);

    // The home page's news badge, for the promotion and the news panel.
    void showNewsBadge(bool visible);

    friend class ShellHandleImpl;
    NewReleaseBanner& banner();
    bool exitKeyArmed_ = false; // the page "purchase" was reached

    // The areas and their hosts (shell/main_screen_areas.h); last, so they go first.
    struct Areas;
    std::unique_ptr<Areas> areas_;
};

} // namespace shell
