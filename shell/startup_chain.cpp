// The page actions of the logo frame and the start-up chain, each in its fixed order.
#include "shell/startup_chain.h"

#include "base/display_helpers.h"

namespace shell {

namespace {

// Passes over a null clip, so callers can hand in the result of a lookup unchecked.
void stopAt(const std::shared_ptr<platform::Clip>& clip, int frame) {
    if (clip) {
        clip->gotoAndStop(frame);
    }
}

} // namespace

// Hides the two popups and arms their buttons before any pause can bring them up. Each placed clip
// is looked up and tested, so a logo frame without one of them still completes the rest.
void StartupChain::logoFrame() {
    host_.stop();
    s_.serverURL = host_.settings().text("serverURL");
    // The app delivers its deactivate and activate events to deActivate() and Activate().
    if (auto popup = host_.placed("popupMc")) {
        popup->setVisible(false);
        if (auto continu = popup->child("continu")) {
            // The handler holds a plain this pointer, so the chain has to outlive the button's
            // handler.
            continu->on(platform::Pointer::Down, "continueFun", [this] { host_.continueFromBackground(); });
        }
    }
    // declarationPage compares the names of held files with old_f to tell the main save file from
    // a range file, so it needs its value before that page runs.
    s_.old_f = kMainSaveFile;
    if (auto logo = host_.placed("Tamsel")) {
        logo->gotoAndPlay(2);
    }
    if (auto pause = host_.placed("pauseMc")) {
        pause->setVisible(false);
        if (auto mc = pause->child("MC")) {
            mc->on(platform::Pointer::Click, "resetpause", [this] { host_.resumeFromPause(); });
        }
    }
}

void StartupChain::declarationPage() {
    host_.stop();
    const auto& settings = host_.settings();
    // The initial values go in before readSavedState is called further down. In the reverse order
    // they could overwrite what was read from the player's files.
    s_.applyInitialValues(
        {.appVersion = host_.appVersion(),
         .appIdentifier = host_.appIdentifier(),
         .storeAppIdPrefix = settings.text("appStorePrefix"),
         .walkthroughPageA = settings.text("walkthroughURLTo101"),
         .walkthroughPageB = settings.text("walkthroughURLFrom102"),
         .newGamePromotionUrl = settings.text("promotionFolderURL") + "newGamepromotionsize1new"});
    host_.keep(KeptClip::EarnPanel, host_.makeClip("store_mc"));
    if (auto vtxt = host_.placedText("vtxt")) {
        lightText(vtxt);
        vtxt->setText("v" + s_.CurrentVer);
    }

    s_.readSavedState();
    // An empty name means the main save file was not set aside, so there is nothing to tell the
    // player about it.
    if (!s_.keptAsideFile().empty()) {
        host_.report("the main save file could not be read: it was kept aside as '" + s_.keptAsideFile() +
                     "' in the data folder, and the game starts afresh");
    }
    for (const std::string& note : s_.restoreNotes()) {
        host_.report(note);
    }
    for (const auto& [file, keptAs] : s_.keptAsideRangeFiles()) {
        host_.report("the range file '" + file + "' could not be read: it was kept aside as '" + keptAs +
                     "' in the data folder, and the levels in progress it held start afresh");
    }
    // These files could neither be read nor moved, so each message carries both reasons. A file
    // named as old_f gets the main save wording about a fresh record; any other name gets the
    // range file wording about levels in progress.
    for (const auto& [file, unreadable, notMoved] : s_.heldFiles()) {
        const bool main = file == s_.old_f;
        host_.report(
            std::string(main ? "the main save file '" : "the range file '") + file + "' could not be read (" +
            unreadable + ") nor kept aside (" + notMoved + "): " +
            (main ? "the game runs on a fresh record" : "the levels in progress it held start afresh") +
            " and saves nothing over it until it can be kept aside");
    }

    s_.PromoRange = 6;
    s_.CheckPromoNum();
    host_.hideNewRelease();
    host_.keep(KeptClip::GiftBox, host_.makeClip("giftboxMc"));
    host_.keep(KeptClip::RewardBox, host_.makeClip("rewardMc"));
    host_.loadCommonUi();
    // The move to the next page waits 200 ms, so the lines after this call still run on the
    // current page and find its placed clips.
    host_.showPageAfter(kDeclarationStep, "purchase");
    stopAt(host_.placed("titlelogo"), 1);
}

void StartupChain::purchasePage() {
    host_.stop();
    // Assigning here destroys a monitor left from an earlier run of this page. A null result means
    // there is no connectivity service, and the page carries on without one.
    advertWatch_ = host_.connectivityMonitor();
    if (advertWatch_) {
        // The callback is set before start, so that even a report made at once has somewhere to
        // go.
        advertWatch_->status = [this](bool available) { host_.networkChanged(available); };
        advertWatch_->start();
    }
    s_.IWantToSeeVideoNow = s_.BannerAdFailed = s_.isBannerAdLoaded = false;
    const auto& settings = host_.settings();
    s_.videoads = settings.text("videoads");
    s_.Rewaredvideoads = settings.text("Rewaredvideoads");
    s_.RewaredInterstitialAd = settings.text("RewaredInterstitialAd");
    // Comes after the three advert settings are in the state, so the adverts' set-up can find them
    // there.
    host_.initAdverts();
    s_.isNetworkFailed = false;
    s_._urlStr = settings.text("_urlStr");
    host_.showPageAfter(kChainStep, "ganalytics");
    // The panel is hidden while this function still holds it. The std::move below gives the
    // pointer away, so nothing may use exitPanel after keep. makeClip has to return a clip here,
    // as the result is used untested.
    auto exitPanel = host_.makeClip("exit_mc");
    exitPanel->setVisible(false);
    host_.keep(KeptClip::ExitPanel, std::move(exitPanel));
    host_.armExitKey();

    s_.MyFrame = s_.Fframe;
    // The record takes the new value before MainStorage is called; nativePage does the same with
    // the session number.
    s_.sharedobj3.set("MyFrame", s_.MyFrame);
    s_.MainStorage();

    showObject(host_.placed("mailpop"), false);
    // The close callback looks the panel up again by name instead of capturing its shared pointer,
    // so the callback itself does not keep the clip alive.
    host_.wireContactPanel(host_.placed("mailpop"), [this] { showObject(host_.placed("mailpop"), false); });
    showObject(host_.placed("rateuspanel"), false);
    // Starts from an empty array, so running the page again rebuilds the list instead of adding
    // the same games twice. Two configured games give two records, each holding just a name and a
    // storeURL.
    s_.CmoreArr1 = Value::array();
    for (const auto& game : settings.json("otherGames")) {
        Value entry = Value::record();
        entry.set("name", platform::entryText(game, "name"));
        entry.set("storeURL", platform::entryText(game, "storeURL"));
        s_.CmoreArr1.push(entry);
    }
    // Assigned after the loop, when the list is complete.
    s_.moreArr = s_.CmoreArr1;
    s_._morestr1 = s_._morestr2 = "";
    s_.nextvar = s_.More_var = s_.nextFin = s_.previewcheck = s_.startlevel = s_.commenEnter = false;
    host_.showNewRelease();
    if (auto button = host_.placed("newReleaseButton")) {
        labelChild(button, "txt1", s_.languge);
        button->on(platform::Pointer::Click, "ReleasedGame", [this] { host_.releasedGame(); });
    }
    host_.shellMusic();
    host_.checkLevelVersions();
}

void StartupChain::ganalyticsPage() {
    host_.stop();
    host_.initAnalytics();
    // Sign-in counts as failed until something reports otherwise. These flags are set before the
    // online services start, because setting them afterwards could wipe out a result already
    // delivered.
    s_.isSignInFailed = true;
    s_.isConnectedToGames = s_.isAutoCheck = s_.LoadAndSave = false;
    host_.startOnlineServices();
    host_.checkGameServices();
    s_.MailSignIn = s_.isSaving = s_.isLoading = false;
    s_.CloudCoinCount = s_.CloudLevelCount = 0;
    s_.sharedobj2 = Value::record();
    host_.showPageAfter(kChainStep, "admob");
    auto syncPopup = host_.makeClip("syncpop_mc");
    // The alert child may be missing, which stopAt allows, but the popup itself must exist. This
    // has to come before the move into keep, which empties syncPopup.
    stopAt(syncPopup->child<platform::Clip>("cloud_alert"), 1);
    host_.keep(KeptClip::SyncPopup, std::move(syncPopup));
    s_.showreterr = false;
    s_.CloudOrLocal = 0;
    if (auto save = host_.placed("saveMc")) {
        // Only an indicator: presses go to whatever lies beneath it.
        save->setPointerInput(false);
        stopAt(save->child<platform::Clip>("mc"), 1);
    }
    host_.showNewRelease();
    showObject(host_.placed("settMC"), false);
}

void StartupChain::admobPage() {
    host_.setUpPushNotifications();
    host_.showPageAfter(kChainStep, "promote");
    host_.showNewRelease();
}

void StartupChain::promotePage() {
    host_.stop();
    host_.showPageAfter(kChainStep, "coremob");
    host_.showNewRelease();
    // Without a clock both texts keep their former values. With one, month 3 and day 5 become "3"
    // and "5", with no leading zero.
    if (const auto today = host_.today()) {
        s_.NowMonth = std::to_string(today->month);
        s_.NowDate = std::to_string(today->day);
    }
    if (s_.IEntered) {
        host_.loadExternalOffers();
    }
    // Cleared before the promotion load starts, so a version left from an earlier load is not
    // mistaken for the new one.
    s_.FullPromotionVersion = "";
    host_.loadNewGamePromotion();
}

void StartupChain::coremobPage() {
    host_.requestTrackingAuthorisation();
    host_.checkAdvertConsent();
    s_.version = host_.appVersion();
    s_.MyOS = s_.MyManufacturer = s_.MyModel = s_.MyMess = s_.GameName = s_.subj = s_.MySpecs = "";
    host_.refreshContactDetails();
    host_.showPageAfter(kChainStep, "native");
    host_.showNewRelease();
}

void StartupChain::nativePage() {
    ++s_.SessionNumber;
    s_.sharedobj3.set("SessionNumber", s_.SessionNumber);
    s_.MainStorage();
    // Counts round through 0, 1, 2 and 3: a stored 2 becomes 3, and a stored 3 becomes (3 + 1) % 4
    // = 0.
    s_.Loadstaticcount = (s_.Loadstaticcount + 1) % 4;
    s_.sharedobj3.set("Loadstaticcount", s_.Loadstaticcount);
    s_.noPromotion = s_.onetime = false;
    host_.logPlayerEntry();
    showObject(host_.placed("promoyes"), false);
    // Ends the chain. Unlike the earlier pages it moves on at once, not after a timer step, so it
    // stands last and the work above is done while this page is still current.
    host_.showPage(s_.LangEnter ? "gameselection" : "lang");
}

// Schedules no further page, so the main screen rests here until something else moves it.
void StartupChain::pageWithoutSetUp() {
    host_.stop();
    host_.hideNewRelease();
}

} // namespace shell
