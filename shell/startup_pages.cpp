// The page actions of the logo frame and the start-up chain, each in its stated order.
#include "catalogue/display_helpers.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/text_field.h"
#include "platform/services/device.h"
#include "shell/main_screen.h"

namespace shell {

namespace {

// Does nothing for a null clip, so a page can hide a placed clip by name without first testing
// that it is there.
void hide(const std::shared_ptr<platform::Clip>& clip) {
    if (clip) {
        clip->setVisible(false);
    }
}

// Null is allowed here too, which covers optional children such as "cloud_alert" and "mc".
void stopAt(const std::shared_ptr<platform::Clip>& clip, int frame) {
    if (clip) {
        clip->gotoAndStop(frame);
    }
}

// Gives an empty string when there is no app service. declarationPage and coremobPage both use it,
// so the two get the version by the same rule.
std::string appVersion(const ShellServices& services) {
    return services.app != nullptr ? services.app->version() : "";
}

} // namespace

// Nothing here schedules the next page. The logo is set playing from its frame 2 while the main
// screen itself stays stopped, and the popups are hidden with their buttons armed for later.
void MainScreen::logoFrame() {
    stop();
    serverURL = env_.settings.text("serverURL");
    // The app delivers its deactivate and activate events to deActivate() and Activate().
    if (auto popup = placedClip("popupMc")) {
        popup->setVisible(false);
        if (auto continu = popup->child("continu")) {
            // The handler captures the main screen as a plain pointer, so it must not be run after
            // the screen is destroyed.
            continu->on(platform::Pointer::Down, "continueFun", [this] { continueFun(); });
        }
    }
    old_f = kMainSaveFile;
    if (auto logo = placedClip("Tamsel")) {
        logo->gotoAndPlay(2);
    }
    if (auto pause = placedClip("pauseMc")) {
        pause->setVisible(false);
        if (auto mc = pause->child("MC")) {
            mc->on(platform::Pointer::Click, "resetpause", [this] { resetpause(); });
        }
    }
}

void MainScreen::declarationPage() {
    stop();
    const auto& settings = env_.settings;
    // Has to precede readSavedState below, or the initial values could replace what was loaded
    // from the save files.
    applyInitialValues(
        {.appVersion = appVersion(env_.services),
         .appIdentifier = env_.services.app != nullptr ? env_.services.app->identifier() : "",
         .storeAppIdPrefix = settings.text("appStorePrefix"),
         .walkthroughPageA = settings.text("walkthroughURLTo101"),
         .walkthroughPageB = settings.text("walkthroughURLFrom102"),
         .newGamePromotionUrl = settings.text("promotionFolderURL") + "newGamepromotionsize1new"});
    mcEarnCoins = makeKeptClip("store_mc");
    if (auto vtxt = child<platform::TextField>("vtxt")) {
        lightText(vtxt);
        // A CurrentVer of "1.2" is shown as "v1.2". The label is filled before the saved state is
        // read.
        vtxt->setText("v" + CurrentVer);
    }

    readSavedState();
    // The report callback may be unset; this one test covers both kinds of message below. The
    // saved state has been read by then, so leaving the messages out changes nothing about the
    // files.
    if (env_.report) {
        if (!keptAsideFile().empty()) {
            env_.report("the main save file could not be read: it was kept aside as '" + keptAsideFile() +
                        "' in the data folder, and the game starts afresh");
        }
        // One message for each range file set aside, naming both the file and what it was kept as,
        // so the player can find it.
        for (const auto& [file, keptAs] : keptAsideRangeFiles()) {
            env_.report("the range file '" + file + "' could not be read: it was kept aside as '" + keptAs +
                        "' in the data folder, and the levels in progress it held start afresh");
        }
    }

    PromoRange = 6;
    CheckPromoNum();
    outerfalse();
    BonusBox = makeKeptClip("giftboxMc");
    RewardBox = makeKeptClip("rewardMc");
    if (env_.modules != nullptr) {
        // Its classes join the shell's; a failed load has no handler, and getClass then finds the
        // shell's own classes only.
        sndloader = std::make_unique<platform::ModuleLoader>(env_.scheduler, *env_.modules, std::nullopt);
        // The handler is attached before the load begins, so a completion cannot arrive with
        // nobody to take it. The loader is held in a member because it must live on after this
        // function returns.
        sndloader->handlers.complete = [this] { sndgraphicsLoaded(); };
        sndloader->loadPackaged("TCommonui");
    }
    // This only starts a 200 ms timer; the logo below is still on the current page when it is
    // stopped.
    goAfter(kDeclarationStep, "purchase");
    stopAt(placedClip("titlelogo"), 1);
}

void MainScreen::purchasePage() {
    stop();
    // This service is a factory that may be unset. Each run of the page makes a new monitor, and
    // its status callback goes in before start so that the first report is not lost.
    if (env_.services.connectivity) {
        monitor = env_.services.connectivity(env_.settings.text("connectivityProbeURL"));
        monitor->status = [this](bool available) { onConnection(available); };
        monitor->start();
    }
    IWantToSeeVideoNow = BannerAdFailed = isBannerAdLoaded = false;
    videoads = env_.settings.text("videoads");
    Rewaredvideoads = env_.settings.text("Rewaredvideoads");
    RewaredInterstitialAd = env_.settings.text("RewaredInterstitialAd");
    // Both advert set-ups follow the settings read above, so the texts are already in the members
    // when they run.
    InitAdverts();
    InitAdIronSource();
    isNetworkFailed = false;
    _urlStr = env_.settings.text("_urlStr");
    goAfter(kChainStep, "ganalytics");
    exit_panel = makeKeptClip("exit_mc");
    exit_panel->setVisible(false);
    // Armed once exit_panel exists and is hidden, so a back key press has a panel to show.
    exitKeyArmed_ = true;

    MyFrame = Fframe;
    sharedobj3.set("MyFrame", MyFrame);
    MainStorage();

    hide(placedClip("mailpop"));
    // The callback finds "mailpop" again when it runs, and hide allows for its absence. It
    // therefore holds no shared pointer that would keep the clip alive.
    wireContactPanel(placedClip("mailpop"), [this] { hide(placedClip("mailpop")); });
    hide(placedClip("rateuspanel"));
    // Resetting the array first means a repeated run replaces the list and does not double it.
    CmoreArr1 = Value::array();
    for (const auto& game : env_.settings.json("otherGames")) {
        Value entry = Value::record();
        // value() falls back to an empty string when the key is absent, so an entry with a name
        // but no storeURL still yields a complete record.
        entry.set("name", game.value("name", ""));
        entry.set("storeURL", game.value("storeURL", ""));
        CmoreArr1.push(entry);
    }
    moreArr = CmoreArr1;
    _morestr1 = _morestr2 = "";
    nextvar = More_var = nextFin = previewcheck = startlevel = commenEnter = false;
    outertrue();
    if (auto button = placedClip("newReleaseButton")) {
        if (auto caption = button->child<platform::Clip>("txt1")) {
            // languge is used as the frame to stop on, so the caption clip needs a frame for each
            // value it can take.
            caption->gotoAndStop(languge);
        }
        button->on(platform::Pointer::Click, "ReleasedGame", [this] { ReleasedGame(); });
    }
    bgSoundFun();
    levelVersionCheckFun();
}

void MainScreen::ganalyticsPage() {
    stop();
    initAnalytics();
    // These starting values are set ahead of startOnlineServices. Placed after it, they could undo
    // an answer that came back during the call.
    isSignInFailed = true;
    isConnectedToGames = isAutoCheck = LoadAndSave = false;
    startOnlineServices();
    CheckPlayGamesServices();
    MailSignIn = isSaving = isLoading = false;
    CloudCoinCount = CloudLevelCount = 0;
    sharedobj2 = Value::record();
    goAfter(kChainStep, "admob");
    SYNC_POP = makeKeptClip("syncpop_mc");
    // SYNC_POP is used without a test, so makeKeptClip must have returned a clip; its alert child
    // may be missing.
    stopAt(SYNC_POP->child<platform::Clip>("cloud_alert"), 1);
    showreterr = false;
    CloudOrLocal = 0;
    if (auto save = placedClip("saveMc")) {
        // Only an indicator: presses go to whatever lies beneath it.
        save->setPointerInput(false);
        stopAt(save->child<platform::Clip>("mc"), 1);
    }
    outertrue();
    hide(placedClip("settMC"));
}

void MainScreen::admobPage() {
    setUpPushNotifications();
    goAfter(kChainStep, "promote");
    outertrue();
}

void MainScreen::promotePage() {
    stop();
    goAfter(kChainStep, "coremob");
    outertrue();
    // With no clock service the month and day texts are left as they were. Otherwise they are
    // plain numbers: day 7 becomes "7", not "07".
    if (env_.services.clock != nullptr) {
        const platform::DeviceDate today = env_.services.clock->today();
        NowMonth = std::to_string(today.month);
        NowDate = std::to_string(today.day);
    }
    if (IEntered) {
        LoadExternalOffers();
    }
    // Emptied before the two promotion calls below, so neither starts with a version from an
    // earlier run.
    FullPromotionVersion = "";
    newGamePromotionNew();
    newGamePromotion1();
}

void MainScreen::coremobPage() {
    requestTrackingAuthorisation();
    consentInformation_checked();
    version = appVersion(env_.services);
    MyOS = MyManufacturer = MyModel = MyMess = GameName = subj = MySpecs = "";
    ContactDetails();
    goAfter(kChainStep, "native");
    outertrue();
}

void MainScreen::nativePage() {
    ++SessionNumber;
    sharedobj3.set("SessionNumber", SessionNumber);
    MainStorage();
    // Keeps the counter in the range 0 to 3: 0 becomes 1, and 3 wraps back to 0.
    Loadstaticcount = (Loadstaticcount + 1) % 4;
    sharedobj3.set("Loadstaticcount", Loadstaticcount);
    checkNetworkAvailable();
    noPromotion = onetime = false;
    logPlayerEntryEvent();
    hide(placedClip("promoyes"));
    // Goes to the chosen page directly, with no timer, so it must stay the last step: "promoyes"
    // above is looked up while this page is still showing.
    gotoAndStop(LangEnter ? "gameselection" : "lang");
}

void MainScreen::pageWithoutSetUp() {
    // Sets no timer for a following page, so the screen stays where it is.
    stop();
    outerfalse();
}

} // namespace shell
