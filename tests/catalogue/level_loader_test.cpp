// The game page's load road without a stage: the main screen is a small host that holds the page's
// loading clips and records what the road asks of it when a module has loaded.
#include "base/level_families.h"
#include "catalogue/level_loading.h"
#include "platform/services/module.h"
#include "tests/support/shell_core_on.h"
#include "tests/support/storage_folder.h"

#include <gtest/gtest.h>
#include <map>

namespace shell {
namespace {

using Core = run::ShellCoreOn<kGamePage>;

constexpr const char* kLoadingParts[] = {"LoaderBar", "LoaderBar1", "loadTxt", "txtInfo1",
                                         "weak",      "refresBtn",  "Homebtn"};

class Host : public LevelLoaderHost {
public:
    explicit Host(ShellEnvironment& env) : env_(env) {
        for (const char* name : kLoadingParts) {
            placed_[name] = std::make_shared<platform::Clip>();
            placed_[name]->setTotalFrames(101);
        }
        placed_["MC1"] = std::make_shared<platform::Clip>();
    }

    ShellEnvironment& environment() override { return env_; }
    std::shared_ptr<platform::Clip> placed(std::string_view name) override {
        const auto found = placed_.find(std::string(name));
        return found == placed_.end() ? nullptr : found->second;
    }
    bool onGamePage() override { return onPage; }
    platform::TimerId after(platform::Millis, platform::Scheduler::Task) override { return 0; }
    void cancelTimer(platform::TimerId) override {}
    void enterGamePage() override {}
    void homePageAfter(platform::Millis) override {}
    void selectionPageOfLevel() override {}
    bool interstitialLoaded() override { return false; }
    void showInterstitial() override {}
    void clickSound() override {}
    void stopAllSounds() override {}
    void adoptListedVersion(int) override {}
    bool placeLevel(const std::shared_ptr<platform::DisplayObject>&) override {
        ++placeRequests;
        return acceptLevel;
    }
    void startLevel() override {
        ++starts;
        for (const char* name : kLoadingParts) {
            shownAtStart = shownAtStart || placed_[name]->visible();
        }
    }

    bool onPage = true;
    bool acceptLevel = true;
    int placeRequests = 0;
    int starts = 0;
    bool shownAtStart = false;

private:
    ShellEnvironment& env_;
    std::map<std::string, std::shared_ptr<platform::Clip>> placed_;
};

// One visit of the game page for a level over a scratch folder, with the modules the app has
// registered (none: no registry).
struct Visit {
    Visit(int level, bool packaged, platform::ModuleRegistry* modules = nullptr)
        : env{scheduler, folder.storage(), settings, {}, nullptr, modules, {}} {
        core.ssst = level;
        core.offcount = packaged ? 1 : 0; // a packaged level's load waits for the animated loader
    }

    run::StorageFolder folder;
    platform::Scheduler scheduler;
    const platform::Settings settings;
    ShellEnvironment env;
    Core core{env.storage};
    Host host{env};
    std::shared_ptr<LevelLoader> loader = std::make_shared<LevelLoader>(core, host);
};

TEST(LevelLoaderHost, ACompletedLoadIsPlacedThenStartedWithNothingOfTheLoadingShowing) {
    const struct {
        const char* what;
        bool onPage, accept;
        int placeRequests, starts;
        bool notice; // the error notice with its retry
    } cases[] = {
        {"placed", true, true, 1, 1, false},
        {"not of its family", true, false, 1, 0, true},
        {"page left", false, true, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Visit visit(1, true);
        Host& host = visit.host;
        LevelLoader& loader = *visit.loader;
        loader.gamePage();
        host.onPage = c.onPage;
        host.acceptLevel = c.accept;
        loader.loadComple();
        EXPECT_EQ(host.placeRequests, c.placeRequests);
        EXPECT_EQ(host.starts, c.starts);
        EXPECT_FALSE(host.shownAtStart);
        EXPECT_EQ(host.placed("txtInfo1")->visible(), c.notice);
        EXPECT_EQ(host.placed("refresBtn")->hasListener(platform::Pointer::Click, "refFun"), c.notice);
    }
}

TEST(LevelLoaderHost, ARetryThatFailsAtOnceLeavesItsNoticeAndRetryShowing) {
    // Without an HTTP service a download fails inside the call that starts it.
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "cached module that fails to load" : "download");
        Visit visit(50, false); // neither packaged nor a starter level
        Host& host = visit.host;
        LevelLoader& loader = *visit.loader;
        if (cached) {
            ASSERT_TRUE(visit.env.storage.write(*levelModuleFile(50), std::string_view("not a module")).ok());
        }
        loader.gamePage();
        visit.scheduler.runDue();
        const auto retry = host.placed("refresBtn");
        ASSERT_TRUE(host.placed("txtInfo1")->visible());
        if (cached) {
            loader.refFun(); // the failed module was deleted: the retry downloads it
        } else {
            loader.refDownloadFun();
        }
        EXPECT_TRUE(host.placed("txtInfo1")->visible());
        EXPECT_TRUE(retry->visible());
        EXPECT_FALSE(host.placed("loadTxt")->visible());
        EXPECT_TRUE(retry->hasListener(platform::Pointer::Down, "refDownloadFun"));
        EXPECT_FALSE(retry->hasListener(platform::Pointer::Click, "refFun"));
    }
}

// A module whose root is a bare clip: whether it follows its family's contract is the host's answer.
class BareModule : public platform::ModuleDefinition {
public:
    void registerClasses(platform::ClassSpace&) override {}
    std::shared_ptr<platform::DisplayObject> createRoot() override {
        return std::make_shared<platform::Clip>();
    }
};

TEST(LevelLoaderHost, ARetryAfterARefusedModuleIsPlacedWhenItsLoadCompletes) {
    platform::ModuleRegistry modules;
    modules.add(*levelModuleName(1), [] { return std::make_unique<BareModule>(); });
    Visit visit(1, true, &modules);
    Host& host = visit.host;
    LevelLoader& loader = *visit.loader;
    loader.gamePage();
    host.acceptLevel = false;
    loader.Llod(); // what the animated loader's frame starts
    visit.scheduler.runDue();
    ASSERT_EQ(host.placeRequests, 1);
    ASSERT_TRUE(host.placed("txtInfo1")->visible());

    host.acceptLevel = true;
    loader.refFun();
    visit.scheduler.runDue();
    EXPECT_EQ(host.placeRequests, 2);
    EXPECT_EQ(host.starts, 1);
    EXPECT_FALSE(host.placed("txtInfo1")->visible());
}

} // namespace
} // namespace shell
