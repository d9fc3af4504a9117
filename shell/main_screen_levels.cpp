// The main screen as the game page's load road and the level host see it, and the main screen's
// members that forward to them.
#include "catalogue/level_hosting.h"
#include "catalogue/level_loading.h"
#include "catalogue/version_check.h"
#include "economy/adverts.h"
#include "services/online_services.h"
#include "shell/main_screen_areas.h"
#include "shell/shell_handle.h"

namespace shell {

// Serves two areas with one host: the loader that brings in a level and the running level that
// hosts it. The loader hands a root over by placeLevel and sets it going by startLevel, both of
// which end in RunningLevel. That in turn looks up classes in the loader's class space and leaves
// the level, its container and its page clip on the main screen through keepRunningLevel, where
// pausing and relabelling find them.
class MainScreen::Areas::MainScreenLevelHost final : public LevelLoaderHost, public RunningLevelHost {
public:
    explicit MainScreenLevelHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }

    // --- LevelLoaderHost --------------------------------------------------------------------------
    ShellEnvironment& environment() override { return m_.env_; }
    bool onGamePage() override { return m_.currentFrame() == kGamePage; }
    platform::TimerId after(platform::Millis delay, platform::Scheduler::Task task) override {
        return m_.after(delay, std::move(task));
    }
    void cancelTimer(platform::TimerId id) override { m_.cancelTimer(id); }
    void enterGamePage() override {
        // Halts the main screen on its frame, then hides the new release, silences the shell and
        // closes the home panels, so that none of these carries over into the level.
        m_.stop();
        m_.outerfalse();
        m_.stopAllSounds();
        m_.closeHomePanels();
    }
    // The page is named by its label here, while the page tests elsewhere compare currentFrame
    // with kGameSelection; the two have to stay in step.
    void homePageAfter(platform::Millis delay) override { m_.goAfter(delay, "gameselection"); }
    void selectionPageOfLevel() override { m_.setFframe(); }
    bool interstitialLoaded() override { return m_.adverts().interstitialLoaded(); }
    void showInterstitial() override { m_.adverts().ShowInterstitials(); }
    void clickSound() override { m_.ClickSoundFun(); }
    void stopAllSounds() override { m_.stopAllSounds(); }
    void adoptListedVersion(int id) override { m_.versionList().adoptListedVersion(id); }
    // The result is RunningLevel::place's own answer, passed back unchanged to the loader.
    bool placeLevel(const std::shared_ptr<platform::DisplayObject>& root) override {
        return m_.runningLevel().place(root);
    }
    void startLevel() override { m_.runningLevel().start(); }

    // --- RunningLevelHost -------------------------------------------------------------------------
    contract::ModuleShellHandle& shellHandle() override { return m_.shellHandle(); }
    std::shared_ptr<platform::Clip> shellClass(const std::string& name) override {
        const auto& classes = m_.shellClasses_;
        // The class set may be null and may lack the name. Asking has first turns both cases into
        // a null clip, and create is called only for a name that is there.
        return classes && classes->has(name) ? classes->create(name) : nullptr;
    }
    std::shared_ptr<platform::ClassSpace> levelClasses() override {
        const platform::ModuleLoader* loader = m_.levelLoader().loader();
        // Null as long as the level loader has no module loader, so a class lookup must allow for
        // having no level classes.
        return loader != nullptr ? loader->classSpace() : nullptr;
    }
    platform::Stage* stage() override { return m_.stage(); }
    void keepRunningLevel(std::shared_ptr<contract::LevelRoot> level,
                          std::shared_ptr<contract::GameClip> container,
                          std::shared_ptr<contract::GameClip> page) override {
        // The main screen shares ownership of all three from here on. The pause host hands out raw
        // pointers to them, which can go stale when a later call replaces what is held.
        m_.hostedLevel_ = std::move(level);
        m_.hostedContainer_ = std::move(container);
        m_.hostedPageClip_ = std::move(page);
    }
    void logLevelStartEvent(const std::string& name) override {
        m_.online().analytics().logLevelStartEvent(name);
    }

private:
    MainScreen& m_;
};

LevelLoader& MainScreen::levelLoader() {
    return madeWithHost(areas_->levelLoader, areas_->levelHost, *this);
}

RunningLevel& MainScreen::runningLevel() {
    // Names the same levelHost slot as levelLoader does, so both areas share one host, whichever
    // of them is asked for first.
    return madeWithHost(areas_->runningLevel, areas_->levelHost, *this);
}

contract::ModuleShellHandle& MainScreen::shellHandle() {
    return made(areas_->shellHandle, *this);
}

void MainScreen::DeleteFile(int id) {
    levelLoader().DeleteFile(id);
}
// The pointer does not own the clip and can be null, so updateCoins tests it even after
// levelLoaded has said yes.
contract::GameClip* MainScreen::runningGameClip() {
    return runningLevel().runningGameClip();
}
std::shared_ptr<platform::DisplayObject> MainScreen::getClass(const std::string& name) {
    return runningLevel().getClass(name);
}
void MainScreen::EarnFun1() {
    runningLevel().EarnFun1();
}
void MainScreen::sndgraphicsLoaded() {
    // Dereferences sndloader without a test, so it must run only after loadCommonUi has made the
    // loader; that loader's complete handler is what calls it.
    runningLevel().commonUiLoaded(*sndloader);
}

} // namespace shell
