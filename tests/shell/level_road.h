// Runs of the shell that host levels: the engine's fixture level packaged as level 7, the common-UI
// module (its singleton logging what the shell sets), and the signed downloaded modules of each id
// family (Game20, Game120, Game210, Game250, Game300) on a loopback level server. Every step the
// shell takes on a module and on the singleton lands in one call log.
#pragma once

#include "commonui/common_code.h"
#include "engine/game_mc.h"
#include "platform/services/connectivity.h"
#include "platform/services/http.h"
#include "platform/services/module.h"
#include "tests/engine/fixture_level.h"
#include "tests/shell/shell_run.h"
#include "tests/support/level_server.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace shell::road {

inline constexpr int kPackagedLevel = 7;
inline constexpr int kEngineDownload = 20;
inline constexpr int kSubGame = 120;
inline constexpr int kContainer = 210;
inline constexpr int kCommonUi = 250;
inline constexpr int kRenumbered = 300;

// The call log of the modules and the singleton, in order.
std::vector<std::string>& calls();
// The entries of the call log that start with prefix.
std::vector<std::string> callsStartingWith(const std::string& prefix);

// Forwards to a connectivity monitor and counts its starts (a cloud save starts one).
class CountingMonitor : public platform::ConnectivityMonitor {
public:
    CountingMonitor(std::unique_ptr<platform::ConnectivityMonitor> inner, int& starts)
        : inner_(std::move(inner)), starts_(starts) {
        inner_->status = [this](bool available) {
            if (status) {
                status(available);
            }
        };
    }
    void start() override {
        ++starts_;
        inner_->start();
    }
    void stop() override { inner_->stop(); }
    bool running() const override { return inner_->running(); }
    bool available() const override { return inner_->available(); }

private:
    std::unique_ptr<platform::ConnectivityMonitor> inner_;
    int& starts_;
};

// The common-UI singleton, logging every field the shell sets.
class RecordingCommonUi : public commonui::CommonCode {
public:
    void setRootAccess(contract::ModuleShellHandle* shell) override;
    void setIsMobilePlatform(bool on) override;
    void setLanguge(const std::string& key) override;
    void setEffctsound(bool on) override;
    void setBgsoundon(bool on) override;
    void setCoins(int coins) override;
    void setPausevar(bool paused) override;
};

// The level server's folder, with the family modules and their signatures copied in.
class ServerFolder {
public:
    ServerFolder();
    const std::filesystem::path& path() const { return folder_.path(); }
    void write(const std::string& name, const std::string& text) const;

private:
    run::TempFolder folder_;
};

class LevelRoad {
public:
    // Without a server the device has no network at all (no HTTP service).
    explicit LevelRoad(run::StorageFolder& storage, test_support::LevelServer* server, bool standIns = true,
                       fixture::Bundle bundle = fixture::Bundle::Down,
                       std::function<void(ShellEnvironment&)> beforeStart = {});
    ~LevelRoad();

    MainScreen& main() { return *run->main; }
    // Through the start-up chain to its end page.
    void start();
    // As a tile does: the id, then the game page.
    void open(int id);
    // Until condition holds, driving the virtual clock while transfers run; false after the limit.
    bool runUntil(const std::function<bool()>& condition, platform::Millis virtualLimit = 60000);
    bool hosted() { return main().runningGameClip() != nullptr; }
    // The placed clip's visibility ("Homebtn", "refresBtn", "txtInfo1", "weak", ...).
    bool shows(const std::string& name);
    // Press and release at the centre of an object of the stage.
    void click(const std::shared_ptr<platform::DisplayObject>& object);
    void press(const std::shared_ptr<platform::DisplayObject>& object);
    bool storageHas(const std::string& name) { return storageFolder.storage().exists(name); }

    // The settings bundle the packaged level 7 runs with; read when its module is made.
    fixture::Bundle packagedBundle = fixture::Bundle::Down;
    // The art folder of the packaged level 7 when set, instead of the fixture's.
    std::filesystem::path packagedArt;
    // What the shell told as faults of the game.
    std::vector<std::string> faults;
    // Set up the device before the main screen is made (a test's own service wrappers).
    std::function<void(ShellEnvironment&)> beforeStart;

    run::StorageFolder& storageFolder;
    test_support::LevelServer* server;
    std::shared_ptr<RecordingCommonUi> singleton = std::make_shared<RecordingCommonUi>();
    platform::ModuleRegistry registry;
    std::unique_ptr<platform::Http> http;
    std::unique_ptr<run::ShellRun> run;
};

// The packaged fixture level (level 7) played through the stage, as a player does.
class FixturePlayer {
public:
    explicit FixturePlayer(LevelRoad& road) : road_(road) {}
    engine::GameMc& game();
    std::string label() { return game().currentLabel(); }
    // Press and release on the centre of the object at path; false when it is missing or hidden.
    bool click(const std::string& path);
    void drag(int slot, const std::string& path);
    void pick(const std::string& path);
    // From the title page through the instructions into the first room.
    void startNewGame();
    // The whole level, from a new game to its score page.
    void playToScorePage();

private:
    LevelRoad& road_;
};

} // namespace shell::road
