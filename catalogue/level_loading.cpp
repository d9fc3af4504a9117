// The game page's load road: from a level tile to a loaded module in the level holder.
#include "catalogue/level_loading.h"

#include "base/display_helpers.h"
#include "base/level_families.h"
#include "base/level_ranges.h"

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

void LevelLoader::gamePage() {
    host_.enterGamePage();

    // The loading clips are new at each entry: their frame actions are wired here.
    const auto bar = host_.placed("LoaderBar");
    const auto animated = host_.placed("LoaderBar1");
    // The end of a loader hides the texts of a load that went well; a failure's notice stays until
    // Retry or Home.
    const auto hideTexts = [this] {
        const auto notice = host_.placed("txtInfo1");
        if (notice && notice->visible()) {
            return;
        }
        showObject(host_.placed("loadTxt"), false);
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
    showObject(host_.placed("refresBtn"), false);
    showObject(host_.placed("txtInfo1"), false);
    showObject(host_.placed("Homebtn"), false);
    showObject(host_.placed("weak"), false);
    showObject(host_.placed("loadTxt"), true);
    if (auto home = host_.placed("Homebtn")) {
        home->on(platform::Pointer::Click, "onclikeFun", [this] { homebtn_fun(); });
    }
    s_.strUrl = s_.urlstr;
    downloadLoader = signatureLoader_ = 0;
    visitDownloaded_ = followDownloadProgress_ = cachedLoad_ = waitingForAdvert_ = false;
    downloadedBytes_.clear();
    host_.selectionPageOfLevel();

    host_.after(kAdsFlagDelay, [this] {
        if ((s_.ssst == 1 || s_.ssst == 291) && s_.ssstAdsINew == 0) {
            s_.ssstAdsINew = s_.ssst;
            s_.sharedobj3.set("ssstAdsINew", s_.ssstAdsINew);
        }
    });

    // The record of the range object itself, not a copy; a level without one gets a new record.
    Value record = Value::record();
    if (const auto index = rangeIndexOf(s_.ssst); index && isLevelId(s_.ssst)) {
        const Value stored = s_.rangeObjects[*index].get(levelRecordName(s_.ssst));
        if (stored.isRecord()) {
            record = stored;
        }
    }
    if (isLevelId(s_.ssst)) {
        s_.levelRecords[s_.ssst] = record;
    }

    const auto holder = levelHolder();
    if (host_.interstitialLoaded() && (s_.adsshow || s_.ssst != 1)) {
        showInterstitialFirst();
    } else if (!holder || holder->numChildren() == 0) {
        CheckFileValidate();
    }

    loader_->handlers.error = [this](const std::string& error) { ErrorOnLoading(error); };
    showHomeButtonAfter();
    s_.obj = Value::record();
    if (holder) {
        // The holder lies over the loading clips: only its level takes presses, not the holder.
        holder->setMouseEnabled(false);
        holder->setVisible(true);
        if (s_.ssst == 1 || (s_.Updateagain && s_.saveUpdategame == s_.ssst)) {
            holder->setY(0);
        }
    }
}

void LevelLoader::armLoader() {
    ShellEnvironment& env = host_.environment();
    const platform::ModuleRegistry& modules = env.modules != nullptr ? *env.modules : noModules();
    loader_ = std::make_unique<platform::ModuleLoader>(env.scheduler, modules,
                                                       platform::publisherKey(env.settings));
}

void LevelLoader::showInterstitialFirst() {
    // The advert's end, a failed request or a failed show starts the waiting load.
    waitingForAdvert_ = true;
    host_.showInterstitial();
}

void LevelLoader::advertDone() {
    const auto holder = levelHolder();
    if (host_.onGamePage() && waitingForAdvert_ && (!holder || holder->numChildren() == 0)) {
        waitingForAdvert_ = false;
        CheckFileValidate();
    }
}

void LevelLoader::showHomeButtonAfter() {
    host_.cancelTimer(homeButtonTimer_);
    homeButtonTimer_ = host_.after(kHomeButtonDelay, [this] { showObject(host_.placed("Homebtn"), true); });
}

void LevelLoader::CheckFileValidate() {
    s_.adsshow = true;
    s_.sharedobj3.set("adsshow", true);
    const auto name = levelModuleName(s_.ssst);
    const auto file = levelModuleFile(s_.ssst);
    if (!name || !file) {
        ErrorOnLoading("no level has the id " + std::to_string(s_.ssst));
        return;
    }
    const auto bar = host_.placed("LoaderBar");
    const auto animated = host_.placed("LoaderBar1");
    if (isPackagedLevel(s_.ssst, s_.offcount)) {
        // The packaged address is the id's module name, whatever the tile left in urlstr.
        s_.strUrl = *name;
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
        s_.strUrl = (storage().directory() / *file).string();
        cachedLoad_ = true;
        Llod();
        loader_->handlers.progress = [this](platform::HttpProgress progress) { progressListener(progress); };
        host_.cancelTimer(s_.drive);
        s_.drive = host_.after(kSlowLoadDelay, [this] { myDelayedFunction(); });
        return;
    }
    DownloadFile();
}

void LevelLoader::Llod() {
    if (!loader_) {
        return;
    }
    // Each load reports its completion once: loadComple takes the handler off, and a retry after a
    // refused module needs it back.
    loader_->handlers.complete = [this] { loadComple(); };
    if (cachedLoad_) {
        loader_->loadFile(s_.strUrl);
    } else {
        loader_->loadPackaged(s_.strUrl);
    }
}

void LevelLoader::showPercent(platform::HttpProgress progress) {
    const double total = progress.total == 0 ? 1.0 : static_cast<double>(progress.total);
    const double percent = std::floor(100.0 * static_cast<double>(progress.loaded) / total);
    const int frame = static_cast<int>(std::clamp(percent, 1.0, static_cast<double>(kFullBarFrame)));
    if (auto bar = host_.placed("LoaderBar")) {
        bar->gotoAndStop(frame);
    }
}

void LevelLoader::progressListener(platform::HttpProgress progress) {
    showPercent(progress);
}

void LevelLoader::stopSlowNotice() {
    host_.cancelTimer(s_.drive);
    s_.drive = 0;
}

void LevelLoader::myDelayedFunction() {
    s_.drive = 0;
    if (host_.onGamePage()) {
        showObject(host_.placed("weak"), true);
    }
}

void LevelLoader::hideLoadingParts() {
    // A level's art need not cover the stage: nothing of the loading may show through it, and the
    // home button's delayed showing is for a load still under way.
    host_.cancelTimer(homeButtonTimer_);
    homeButtonTimer_ = 0;
    for (const char* name :
         {"LoaderBar", "LoaderBar1", "loadTxt", "txtInfo1", "weak", "refresBtn", "Homebtn"}) {
        showObject(host_.placed(name), false);
    }
}

void LevelLoader::showErrorNotice() {
    // No loader goes on beside a failure.
    showObject(host_.placed("LoaderBar"), false);
    showObject(host_.placed("LoaderBar1"), false);
    showObject(host_.placed("txtInfo1"), true);
    showObject(host_.placed("refresBtn"), true);
    showObject(host_.placed("Homebtn"), true);
    showObject(host_.placed("loadTxt"), false);
}

void LevelLoader::ErrorOnLoading(const std::string& error) {
    // A packaged level that the app has and that fails anyway is a fault of the game; a missing one
    // and a cached module are not.
    const auto name = levelModuleName(s_.ssst);
    ShellEnvironment& env = host_.environment();
    const bool packaged = !cachedLoad_ && isPackagedLevel(s_.ssst, s_.offcount) && name &&
                          env.modules != nullptr && env.modules->contains(*name);
    if (packaged && env.fault) {
        env.fault("level " + std::to_string(s_.ssst) + " cannot be loaded: " + error);
    } else if (!packaged && env.report) {
        // A downloaded module refused (its signature, its family) is told as well as shown.
        env.report("the module of level " + std::to_string(s_.ssst) + " was not opened: " + error);
    }
    stopSlowNotice();
    // A cached module that cannot be loaded (unreadable, refused by its signature, not a module of
    // its family) would fail on every visit: it goes, and the retry downloads it afresh.
    if (cachedLoad_) {
        DeleteFile(s_.ssst);
    }
    showErrorNotice();
    if (auto retry = host_.placed("refresBtn")) {
        retry->on(platform::Pointer::Click, "refFun", [this] { refFun(); });
    }
}

void LevelLoader::hideErrorNotice(platform::Pointer press, const char* retryKey) {
    showObject(host_.placed("txtInfo1"), false);
    showObject(host_.placed("refresBtn"), false);
    showObject(host_.placed("loadTxt"), true);
    showObject(host_.placed("Homebtn"), false);
    if (auto retry = host_.placed("refresBtn")) {
        retry->off(press, retryKey);
    }
    showHomeButtonAfter();
}

void LevelLoader::refFun() {
    host_.clickSound();
    // The notice goes before the retry starts: a retry that fails at once shows it again.
    hideErrorNotice(platform::Pointer::Click, "refFun");
    const auto file = levelModuleFile(s_.ssst);
    if (cachedLoad_ && file && !storage().exists(*file)) {
        cachedLoad_ = false;
        DownloadFile();
    } else {
        showObject(host_.placed(cachedLoad_ ? "LoaderBar" : "LoaderBar1"), true);
        Llod();
    }
}

void LevelLoader::DownloadFile() {
    const auto file = levelModuleFile(s_.ssst);
    platform::Http* http = host_.environment().services.http;
    visitDownloaded_ = true;
    if (!file || http == nullptr) {
        jusDownloadDisplayError({0, "no download possible"});
        return;
    }
    followDownloadProgress_ = true;
    followedGet(
        *http, s_.serverURL + *file, platform::kModuleDownload, downloadLoader,
        [this](platform::HttpProgress progress) { displayDownloadprogress(progress); },
        [this](platform::Bytes bytes) { DownloadComplete_handler(std::move(bytes)); });
}

void LevelLoader::followedGet(platform::Http& http, const std::string& url,
                              const platform::HttpLimits& limits, platform::HttpRequestId& slot,
                              std::function<void(platform::HttpProgress)> progress,
                              std::function<void(platform::Bytes)> complete) {
    std::weak_ptr<LevelLoader> alive = weak_from_this();
    auto request = std::make_shared<platform::HttpRequestId>(0);
    // Only the visit's current request is followed; the home button and a retry forget the others.
    const auto current = [alive, request, &slot] { return !alive.expired() && *request == slot; };
    platform::BytesHandlers handlers;
    if (progress) {
        handlers.progress = [current, progress = std::move(progress)](platform::HttpProgress loaded) {
            if (current()) {
                progress(loaded);
            }
        };
    }
    handlers.complete = [current, complete = std::move(complete)](platform::Bytes bytes) {
        if (current()) {
            complete(std::move(bytes));
        }
    };
    handlers.error = [this, current](const platform::HttpError& error) {
        if (current()) {
            jusDownloadDisplayError(error);
        }
    };
    *request = slot = http.getBytes(url, limits, std::move(handlers));
}

void LevelLoader::displayDownloadprogress(platform::HttpProgress progress) {
    if (!followDownloadProgress_) {
        return;
    }
    showObject(host_.placed("LoaderBar1"), false);
    showObject(host_.placed("LoaderBar"), true);
    showPercent(progress);
    if (const auto bar = host_.placed("LoaderBar"); bar && bar->currentFrame() >= 100) {
        followDownloadProgress_ = false;
    }
}

void LevelLoader::DownloadComplete_handler(platform::Bytes bytes) {
    downloadLoader = 0;
    downloadedBytes_ = std::move(bytes);
    downloadSignature();
}

void LevelLoader::downloadSignature() {
    // The loader opens a downloaded module only with its publisher's signature beside it.
    const auto file = levelModuleFile(s_.ssst);
    platform::Http* http = host_.environment().services.http;
    if (!file || http == nullptr) {
        jusDownloadDisplayError({0, "no download possible"});
        return;
    }
    followedGet(*http, s_.serverURL + *file + kSignatureExtension, platform::kSignatureDownload,
                signatureLoader_, nullptr, [this](platform::Bytes signature) {
                    signatureLoader_ = 0;
                    storeDownload(signature);
                });
}

void LevelLoader::storeDownload(const platform::Bytes& signature) {
    const auto file = levelModuleFile(s_.ssst);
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
    host_.adoptListedVersion(s_.ssst);
}

void LevelLoader::jusDownloadDisplayError(const platform::HttpError& /*error*/) {
    stopSlowNotice();
    DeleteFile(s_.ssst);
    showErrorNotice();
    if (auto retry = host_.placed("refresBtn")) {
        retry->on(platform::Pointer::Down, "refDownloadFun", [this] { refDownloadFun(); });
    }
    downloadLoader = signatureLoader_ = 0;
}

void LevelLoader::refDownloadFun() {
    host_.clickSound();
    hideErrorNotice(platform::Pointer::Down, "refDownloadFun");
    DownloadFile();
}

void LevelLoader::homebtn_fun() {
    host_.stopAllSounds();
    if (loader_) {
        loader_->unload();
        loader_->handlers = {};
    }
    stopSlowNotice();
    for (const char* name : {"LoaderBar", "LoaderBar1"}) {
        if (auto clip = host_.placed(name)) {
            clip->gotoAndStop(1);
        }
    }
    armLoader();
    if (auto retry = host_.placed("refresBtn")) {
        retry->off(platform::Pointer::Click, "refFun");
        retry->off(platform::Pointer::Down, "refDownloadFun");
    }
    waitingForAdvert_ = false;
    if (visitDownloaded_) {
        if (platform::Http* http = host_.environment().services.http) {
            http->cancel(downloadLoader);
            http->cancel(signatureLoader_);
        }
        downloadLoader = signatureLoader_ = 0;
        DeleteFile(s_.ssst);
    }
    host_.homePageAfter(kLeaveDelay);
}

void LevelLoader::loadComple() {
    host_.stopAllSounds();
    stopSlowNotice();
    if (loader_) {
        loader_->handlers.complete = nullptr;
    }
    // A load that completes after the player left the page is dropped.
    if (!host_.onGamePage() || !loader_) {
        return;
    }
    if (!host_.placeLevel(loader_->root())) {
        // A module that does not follow its family's contract is a module that failed to load.
        ErrorOnLoading("the module of level " + std::to_string(s_.ssst) +
                       " does not follow its family's contract");
        return;
    }
    hideLoadingParts();
    host_.startLevel();
}

void LevelLoader::DeleteFile(int id) {
    const auto file = levelModuleFile(id);
    if (!file || isPackagedLevel(id, s_.offcount)) {
        return;
    }
    for (const std::string& name : {*file, *file + kSignatureExtension}) {
        if (storage().exists(name)) {
            (void)storage().remove(name);
        }
    }
}

} // namespace shell
