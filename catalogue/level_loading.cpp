// The game page: from a level tile to a loaded module. A packaged level loads by name behind the
// animated loader; a cached one from app storage behind the percent bar; any other is downloaded
// (module and signature) into app storage first. Events of the advert, the download and the loader
// come on later turns; each visit keeps its own loader, download and retry actions.
#include "catalogue/display_helpers.h"
#include "catalogue/level_families.h"
#include "catalogue/level_ranges.h"
#include "catalogue/version_check.h"
#include "shell/main_screen.h"

#include <algorithm>
#include <cmath>

namespace shell {

namespace {

constexpr platform::Millis kAdsFlagDelay = 600;
constexpr platform::Millis kHomeButtonDelay = 1600;
constexpr platform::Millis kSlowLoadDelay = 25000;
constexpr platform::Millis kLeaveDelay = 500;
constexpr int kLoaderStartFrame = 70; // the animated loader starts the module load here
constexpr int kLoaderEndFrame = 81;
constexpr int kFullBarFrame = 101;

const platform::ModuleRegistry& noModules() {
    static const platform::ModuleRegistry none;
    return none;
}

} // namespace

void MainScreen::gamePageAction() {
    stop();
    outerfalse();
    stopAllSounds();
    closeHomePanels();

    // The loading clips are new at each entry: their frame actions are wired here.
    const auto bar = placedClip("LoaderBar");
    const auto animated = placedClip("LoaderBar1");
    // The end of a loader hides the texts of a load that went well; a failure's notice stays until
    // Retry or Home.
    const auto hideTexts = [this] {
        const auto notice = placedClip("txtInfo1");
        if (notice && notice->visible()) {
            return;
        }
        showObject(placedClip("loadTxt"), false);
        showObject(notice, false);
    };
    if (bar) {
        bar->frameAction(kFullBarFrame, [bar = bar.get(), hideTexts] {
            bar->stop();
            hideTexts();
        });
        bar->setVisible(true);
    }
    if (animated) {
        animated->frameAction(kLoaderStartFrame, [this] { Llod(); });
        animated->frameAction(kLoaderEndFrame, [animated = animated.get(), hideTexts] {
            animated->stop();
            hideTexts();
        });
    }
    armLoader();
    showObject(placedClip("refresBtn"), false);
    showObject(placedClip("txtInfo1"), false);
    showObject(placedClip("Homebtn"), false);
    showObject(placedClip("weak"), false);
    showObject(placedClip("loadTxt"), true);
    if (auto home = placedClip("Homebtn")) {
        home->on(platform::Pointer::Click, "onclikeFun", [this] { onclikeFun(); });
    }
    strUrl = urlstr;
    downloadLoader = signatureLoader_ = 0;
    visitDownloaded_ = followDownloadProgress_ = cachedLoad_ = waitingForAdvert_ = false;
    downloadedBytes_.clear();
    setFframe();

    after(kAdsFlagDelay, [this] {
        if ((ssst == 1 || ssst == 291) && ssstAdsINew == 0) {
            ssstAdsINew = ssst;
            sharedobj3.set("ssstAdsINew", ssstAdsINew);
        }
    });

    // The record of the range object itself, not a copy; a level without one gets a new record.
    Value record = Value::record();
    if (const auto index = rangeIndexOf(ssst); index && isLevelId(ssst)) {
        const Value stored = rangeObjects[*index].get(levelRecordName(ssst));
        if (stored.isRecord()) {
            record = stored;
        }
    }
    if (isLevelId(ssst)) {
        levelRecords[ssst] = record;
    }

    const auto holder = levelHolder();
    if (interstitialLoaded() && (adsshow || ssst != 1)) {
        showInterstitialFirst();
    } else if (!holder || holder->numChildren() == 0) {
        CheckFileValidate();
    }

    loader->handlers.error = [this](const std::string& error) { ErrorOnLoading(error); };
    loader->handlers.complete = [this] { loadComple(); };
    showHomeButtonAfter();
    obj = Value::record();
    if (holder) {
        // The holder lies over the loading clips: only its level takes presses, not the holder.
        holder->setMouseEnabled(false);
        holder->setVisible(true);
        if (ssst == 1 || (Updateagain && saveUpdategame == ssst)) {
            holder->setY(0);
        }
    }
}

void MainScreen::armLoader() {
    const platform::ModuleRegistry& modules = env_.modules != nullptr ? *env_.modules : noModules();
    loader = std::make_unique<platform::ModuleLoader>(env_.scheduler, modules,
                                                      platform::publisherKey(env_.settings));
}

void MainScreen::showInterstitialFirst() {
    // The advert's end, a failed request or a failed show starts the waiting load.
    waitingForAdvert_ = true;
    ShowInterstitials();
}

void MainScreen::advertDone() {
    const auto holder = levelHolder();
    if (currentFrame() == kGamePage && waitingForAdvert_ && (!holder || holder->numChildren() == 0)) {
        waitingForAdvert_ = false;
        CheckFileValidate();
    }
}

void MainScreen::showHomeButtonAfter() {
    cancelTimer(homeButtonTimer_);
    homeButtonTimer_ = after(kHomeButtonDelay, [this] { showObject(placedClip("Homebtn"), true); });
}

void MainScreen::CheckFileValidate() {
    adsshow = true;
    sharedobj3.set("adsshow", true);
    const auto name = levelModuleName(ssst);
    const auto file = levelModuleFile(ssst);
    if (!name || !file) {
        ErrorOnLoading("no level has the id " + std::to_string(ssst));
        return;
    }
    const auto bar = placedClip("LoaderBar");
    const auto animated = placedClip("LoaderBar1");
    if (isPackagedLevel(ssst, offcount)) {
        // The packaged address is the id's module name, whatever the tile left in urlstr.
        strUrl = *name;
        cachedLoad_ = false;
        showObject(animated, true);
        showObject(bar, false);
        if (animated) {
            animated->gotoAndPlay(2);
        } else {
            Llod();
        }
        return;
    }
    if (storage().exists(*file)) {
        showObject(animated, false);
        showObject(bar, true);
        strUrl = (storage().directory() / *file).string();
        cachedLoad_ = true;
        Llod();
        loader->handlers.progress = [this](platform::HttpProgress progress) { progressListener(progress); };
        cancelTimer(drive);
        drive = after(kSlowLoadDelay, [this] { myDelayedFunction(); });
        return;
    }
    DownloadFile();
}

void MainScreen::Llod() {
    if (!loader) {
        return;
    }
    if (cachedLoad_) {
        loader->loadFile(strUrl);
    } else {
        loader->loadPackaged(strUrl);
    }
}

void MainScreen::showPercent(platform::HttpProgress progress) {
    const double total = progress.total == 0 ? 1.0 : static_cast<double>(progress.total);
    const double percent = std::floor(100.0 * static_cast<double>(progress.loaded) / total);
    const int frame = static_cast<int>(std::clamp(percent, 1.0, static_cast<double>(kFullBarFrame)));
    if (auto bar = placedClip("LoaderBar")) {
        bar->gotoAndStop(frame);
    }
}

void MainScreen::progressListener(platform::HttpProgress progress) {
    showPercent(progress);
}

void MainScreen::myDelayedFunction() {
    drive = 0;
    if (currentFrame() == kGamePage) {
        showObject(placedClip("weak"), true);
    }
}

void MainScreen::hideLoadingParts() {
    // A level's art need not cover the stage: nothing of the loading may show through it, and the
    // home button's delayed showing is for a load still under way.
    cancelTimer(homeButtonTimer_);
    homeButtonTimer_ = 0;
    for (const char* name :
         {"LoaderBar", "LoaderBar1", "loadTxt", "txtInfo1", "weak", "refresBtn", "Homebtn"}) {
        showObject(placedClip(name), false);
    }
}

void MainScreen::showErrorNotice() {
    // No loader goes on beside a failure.
    showObject(placedClip("LoaderBar"), false);
    showObject(placedClip("LoaderBar1"), false);
    showObject(placedClip("txtInfo1"), true);
    showObject(placedClip("refresBtn"), true);
    showObject(placedClip("Homebtn"), true);
    showObject(placedClip("loadTxt"), false);
}

void MainScreen::ErrorOnLoading(const std::string& error) {
    notify(error);
    // A packaged level that the app has and that fails anyway is a fault of the game; a missing one
    // and a cached module are not.
    const auto name = levelModuleName(ssst);
    const bool packaged = !cachedLoad_ && isPackagedLevel(ssst, offcount) && name &&
                          env_.modules != nullptr && env_.modules->contains(*name);
    if (packaged && env_.fault) {
        env_.fault("level " + std::to_string(ssst) + " cannot be loaded: " + error);
    }
    cancelTimer(drive);
    drive = 0;
    // A cached module that cannot be loaded (unreadable, refused by its signature, not a module of
    // its family) would fail on every visit: it goes, and the retry downloads it afresh.
    if (cachedLoad_) {
        DeleteFile(ssst);
    }
    showErrorNotice();
    if (auto retry = placedClip("refresBtn")) {
        retry->on(platform::Pointer::Click, "refFun", [this] { refFun(); });
    }
}

void MainScreen::refFun() {
    ClickSoundFun();
    const auto file = levelModuleFile(ssst);
    if (cachedLoad_ && file && !storage().exists(*file)) {
        cachedLoad_ = false;
        DownloadFile();
    } else {
        showObject(placedClip(cachedLoad_ ? "LoaderBar" : "LoaderBar1"), true);
        Llod();
    }
    showObject(placedClip("txtInfo1"), false);
    showObject(placedClip("refresBtn"), false);
    showObject(placedClip("loadTxt"), true);
    showObject(placedClip("Homebtn"), false);
    showHomeButtonAfter();
    if (auto retry = placedClip("refresBtn")) {
        retry->off(platform::Pointer::Click, "refFun");
    }
}

void MainScreen::DownloadFile() {
    const auto file = levelModuleFile(ssst);
    platform::Http* http = env_.services.http;
    visitDownloaded_ = true;
    if (!file || http == nullptr) {
        jusDownloadDisplayError({0, "no download possible"});
        return;
    }
    followDownloadProgress_ = true;
    std::weak_ptr<DisplayObject> alive = weak_from_this();
    auto request = std::make_shared<platform::HttpRequestId>(0);
    // Only the visit's current download is followed; the home button and a retry forget the others.
    const auto current = [this, alive, request] { return !alive.expired() && *request == downloadLoader; };
    *request = downloadLoader =
        http->getBytes(serverURL + *file, {.progress =
                                               [this, current](platform::HttpProgress progress) {
                                                   if (current()) {
                                                       displayDownloadprogress(progress);
                                                   }
                                               },
                                           .complete =
                                               [this, current](platform::Bytes bytes) {
                                                   if (current()) {
                                                       DownloadComplete_handler(std::move(bytes));
                                                   }
                                               },
                                           .error =
                                               [this, current](const platform::HttpError& error) {
                                                   if (current()) {
                                                       jusDownloadDisplayError(error);
                                                   }
                                               }});
}

void MainScreen::displayDownloadprogress(platform::HttpProgress progress) {
    if (!followDownloadProgress_) {
        return;
    }
    showObject(placedClip("LoaderBar1"), false);
    showObject(placedClip("LoaderBar"), true);
    showPercent(progress);
    if (const auto bar = placedClip("LoaderBar"); bar && bar->currentFrame() >= 100) {
        followDownloadProgress_ = false;
    }
}

void MainScreen::DownloadComplete_handler(platform::Bytes bytes) {
    downloadLoader = 0;
    downloadedBytes_ = std::move(bytes);
    downloadSignature();
}

void MainScreen::downloadSignature() {
    // The loader opens a downloaded module only with its publisher's signature beside it.
    const auto file = levelModuleFile(ssst);
    platform::Http* http = env_.services.http;
    if (!file || http == nullptr) {
        jusDownloadDisplayError({0, "no download possible"});
        return;
    }
    std::weak_ptr<DisplayObject> alive = weak_from_this();
    auto request = std::make_shared<platform::HttpRequestId>(0);
    const auto current = [this, alive, request] { return !alive.expired() && *request == signatureLoader_; };
    *request = signatureLoader_ = http->getBytes(serverURL + *file + kSignatureExtension,
                                                 {.progress = nullptr,
                                                  .complete =
                                                      [this, current](platform::Bytes signature) {
                                                          if (current()) {
                                                              signatureLoader_ = 0;
                                                              storeDownload(signature);
                                                          }
                                                      },
                                                  .error =
                                                      [this, current](const platform::HttpError& error) {
                                                          if (current()) {
                                                              jusDownloadDisplayError(error);
                                                          }
                                                      }});
}

void MainScreen::storeDownload(const platform::Bytes& signature) {
    const auto file = levelModuleFile(ssst);
    const platform::Bytes module = std::move(downloadedBytes_);
    downloadedBytes_.clear();
    // Bytes that cannot be written would send the next start of the load back to the download, and
    // so on without end: that is a failed download, with its notice and retry.
    if (!file || !storage().write(*file, module).ok() ||
        !storage().write(*file + kSignatureExtension, signature).ok()) {
        jusDownloadDisplayError({0, "the downloaded module cannot be written to app storage"});
        return;
    }
    CheckFileValidate();
    versionList().adoptListedVersion(ssst);
}

void MainScreen::jusDownloadDisplayError(const platform::HttpError& error) {
    notify(error.message);
    cancelTimer(drive);
    drive = 0;
    DeleteFile(ssst);
    showErrorNotice();
    if (auto retry = placedClip("refresBtn")) {
        retry->on(platform::Pointer::Down, "refDownloadFun", [this] { refDownloadFun(); });
    }
    downloadLoader = signatureLoader_ = 0;
}

void MainScreen::refDownloadFun() {
    ClickSoundFun();
    DownloadFile();
    showObject(placedClip("txtInfo1"), false);
    showObject(placedClip("refresBtn"), false);
    showObject(placedClip("Homebtn"), false);
    showObject(placedClip("loadTxt"), true);
    if (auto retry = placedClip("refresBtn")) {
        retry->off(platform::Pointer::Down, "refDownloadFun");
    }
    showHomeButtonAfter();
}

void MainScreen::homebtn_fun() {
    stopAllSounds();
    if (loader) {
        loader->unload();
        loader->handlers = {};
    }
    cancelTimer(drive);
    drive = 0;
    for (const char* name : {"LoaderBar", "LoaderBar1"}) {
        if (auto clip = placedClip(name)) {
            clip->gotoAndStop(1);
        }
    }
    armLoader();
    if (auto retry = placedClip("refresBtn")) {
        retry->off(platform::Pointer::Click, "refFun");
        retry->off(platform::Pointer::Down, "refDownloadFun");
    }
    waitingForAdvert_ = false;
    if (visitDownloaded_) {
        if (platform::Http* http = env_.services.http) {
            http->cancel(downloadLoader);
            http->cancel(signatureLoader_);
        }
        downloadLoader = signatureLoader_ = 0;
        DeleteFile(ssst);
    }
    goAfter(kLeaveDelay, "gameselection");
}

void MainScreen::DeleteFile(int id) {
    const auto file = levelModuleFile(id);
    if (!file || isPackagedLevel(id, offcount)) {
        return;
    }
    for (const std::string& name : {*file, *file + kSignatureExtension}) {
        if (storage().exists(name)) {
            (void)storage().remove(name);
        }
    }
}

} // namespace shell
