// The game page's roads from a level tile to a loaded module: a packaged level loads by name behind
// the animated loader; a cached one from app storage behind the percent bar; any other is downloaded
// (module and signature) into app storage first. The slow notice, the error notices with their
// retries and the home button belong to the road. Events of the advert, the download and the loader
// come on later turns; each visit keeps its own loader, download and retry actions.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "base/shell_environment.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/scheduler.h"
#include "platform/services/http.h"
#include "platform/services/module_loader.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

// What the game page's load road needs of the main screen.
class LevelLoaderHost : public ButtonPageHost {
public:
    virtual ~LevelLoaderHost() = default;

    virtual ShellEnvironment& environment() = 0;
    // The page's clips it asks for: "LoaderBar", "LoaderBar1", "loadTxt", "txtInfo1", "weak", "refresBtn",
    // "Homebtn", "MC1".

    virtual bool onGamePage() = 0;
    // Timers owned by the main screen: none fires once it has left the stage.
    virtual platform::TimerId after(platform::Millis delay, platform::Scheduler::Task task) = 0;
    virtual void cancelTimer(platform::TimerId id) = 0;
    // The game page's entry: the page stopped, the new-release banner hidden, every sound stopped
    // and the home page's panels closed.
    virtual void enterGamePage() = 0;
    // The home page after the delay.
    virtual void homePageAfter(platform::Millis delay) = 0;
    // `Fframe` to the selection page of `ssst`.
    virtual void selectionPageOfLevel() = 0;

    virtual bool interstitialLoaded() = 0;
    // Shows the interstitial; its end, a failed request or a failed show calls advertDone().
    virtual void showInterstitial() = 0;
    virtual void stopAllSounds() = 0;
    // The level version list's version of a freshly downloaded id becomes the one on the device.
    virtual void adoptListedVersion(int id) = 0;

    // The loaded module's root in the level holder as the running level of `ssst`; false, with
    // nothing placed, when it does not follow its family's contract.
    virtual bool placeLevel(const std::shared_ptr<platform::DisplayObject>& root) = 0;
    // The placed level handed its record, language and shell handle.
    virtual void startLevel() = 0;
};

class LevelLoader : public std::enable_shared_from_this<LevelLoader> {
public:
    LevelLoader(ShellCore& state, LevelLoaderHost& host) : s_(state), host_(host) {}

    // The game page's page action: the loading clips wired, a fresh loader, and the load started
    // (after the interstitial when one is ready).
    void gamePage();
    // The interstitial shown before a load has ended (or failed): the waiting load starts.
    void advertDone();

    // The road of `ssst`: packaged, cached or downloaded.
    void CheckFileValidate();
    void Llod();
    void progressListener(platform::HttpProgress progress);
    // The slow notice, while the game page is on.
    void myDelayedFunction();
    void ErrorOnLoading(const std::string& error);
    void refFun();
    void DownloadFile();
    void displayDownloadprogress(platform::HttpProgress progress);
    void DownloadComplete_handler(platform::Bytes bytes);
    void jusDownloadDisplayError(const platform::HttpError& error);
    void refDownloadFun();
    void homebtn_fun();
    // Deletes the cached module file (and its signature) of a level id that is not packaged.
    void DeleteFile(int id);
    // The loader's module is complete: it becomes the running level when the page is still on.
    void loadComple();

    // The visit's loader, null before the first visit.
    platform::ModuleLoader* loader() const { return loader_.get(); }

private:
    void armLoader();
    void showInterstitialFirst();
    void showPercent(platform::HttpProgress progress);
    // The slow notice's timer (`drive`) cancelled: the load it watched has ended.
    void stopSlowNotice();
    void showErrorNotice();
    // A retry: the notice and its retry press give way to the loading text, the home button later.
    void hideErrorNotice(platform::Pointer press, const char* retryKey);
    // The level is in its holder: the loader, its notices and the home button go.
    void hideLoadingParts();
    void showHomeButtonAfter();
    void downloadSignature();
    // A download of the visit: its answers come only while the loader lives and `slot` still holds
    // the request, and its failure is the download's failure.
    void followedGet(platform::Http& http, const std::string& url, const platform::HttpLimits& limits,
                     platform::HttpRequestId& slot, std::function<void(platform::HttpProgress)> progress,
                     std::function<void(platform::Bytes)> complete);
    void storeDownload(const platform::Bytes& signature);
    std::shared_ptr<platform::Clip> levelHolder() { return host_.placed("MC1"); }
    platform::Storage& storage() { return host_.environment().storage; }

    ShellCore& s_;
    LevelLoaderHost& host_;
    std::unique_ptr<platform::ModuleLoader> loader_;
    // The visit's download: the module request, then its signature's; 0 when none runs.
    platform::HttpRequestId downloadLoader = 0;
    platform::HttpRequestId signatureLoader_ = 0;
    bool visitDownloaded_ = false; // the visit started a download
    bool followDownloadProgress_ = false;
    platform::Bytes downloadedBytes_;
    bool waitingForAdvert_ = false;
    bool cachedLoad_ = false; // the visit's module load reads app storage
    platform::TimerId homeButtonTimer_ = 0;
};

} // namespace shell
