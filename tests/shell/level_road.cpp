/*
 * Runs the whole shell for tests, with modules, downloads and clock under the test's control. A
 * LevelRoad sets up the run, its module registry and, given a server, the transfers; start() has
 * to come before open(), and runUntil() moves virtual time until a condition holds. Calls on the
 * common-UI singleton, the packaged level's root and the downloaded fixture modules end up in one
 * shared log, which each new LevelRoad empties. FixturePlayer sits on top of a road and plays
 * level 7 through pointer events at the stage.
 */
#include "tests/shell/level_road.h"

#include "commonui/commonui_module.h"
#include "engine/packaged_level.h"
#include "platform/core/settings.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/stage.h"
#include "tests/engine/fixture_level.h"
#include "tests/shell/press.h"
#include "tests/support/drive.h"

#include <fstream>
#include <iterator>

// The hook the downloaded fixture modules call; this executable exports it.
extern "C" __attribute__((visibility("default"))) void shell_test_module_call(const char* line) {
    // The text is copied into a std::string, so the module may reuse its buffer afterwards, but it
    // must not pass null.
    shell::road::calls().push_back(line);
}

namespace shell::road {

namespace fs = std::filesystem;

// One list for the whole process, created on first use. It has to be reachable without an object
// because the C hook above has none to go through.
std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

// Matches at the start of a line only: "packaged getAccess" finds the packaged root's calls, while
// plain "getAccess" does not match those. The result holds copies, so it stays valid after
// calls().clear().
std::vector<std::string> callsStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& call : calls()) {
        if (call.rfind(prefix, 0) == 0) {
            found.push_back(call);
        }
    }
    return found;
}

// Each override here writes its line first and then lets the base class do the work, so the log
// keeps the order in which the shell made the calls.
void RecordingCommonUi::setRootAccess(contract::ModuleShellHandle* shell) {
    calls().push_back(std::string("singleton rootAccess ") + (shell != nullptr ? "shell" : "none"));
    CommonCode::setRootAccess(shell);
}
void RecordingCommonUi::setIsMobilePlatform(bool on) {
    // to_string turns the bool into a number, so the line ends in 1 or 0 and not in true or false.
    calls().push_back("singleton isMobilePlatform " + std::to_string(on));
    CommonCode::setIsMobilePlatform(on);
}
void RecordingCommonUi::setLanguge(const std::string& key) {
    calls().push_back("singleton languge " + key);
    CommonCode::setLanguge(key);
}
void RecordingCommonUi::setEffctsound(bool on) {
    calls().push_back("singleton effctsound " + std::to_string(on));
    CommonCode::setEffctsound(on);
}
void RecordingCommonUi::setBgsoundon(bool on) {
    calls().push_back("singleton bgsoundon " + std::to_string(on));
    CommonCode::setBgsoundon(on);
}
void RecordingCommonUi::setCoins(int coins) {
    calls().push_back("singleton coins " + std::to_string(coins));
    CommonCode::setCoins(coins);
}
void RecordingCommonUi::setPausevar(bool paused) {
    calls().push_back("singleton pausevar " + std::to_string(paused));
    CommonCode::setPausevar(paused);
}

namespace {

// Strips line ends and spaces from the end only: "abc \r\n" becomes "abc". A file that cannot be
// opened gives an empty string and no error.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// The packaged fixture level, its root wrapped to log the shell's calls on it.
class LoggingRoot : public platform::DisplayObject, public contract::LevelRoot {
public:
    // Shares ownership of the real root. The clip that gameMc() returns by reference comes from
    // it, so it has to live as long as this wrapper.
    explicit LoggingRoot(std::shared_ptr<engine::PackagedRoot> inner) : inner_(std::move(inner)) {}

    void getAccess(contract::ShellHandle& shell, platform::Value record, const std::string& key) override {
        // Logged before the real call, so the line is there even if that call throws.
        calls().push_back("packaged getAccess " + key);
        inner_->getAccess(shell, std::move(record), key);
    }
    // A plain read, passed on without a log line; the setter is the one that leaves a trace.
    int WalkThrough_url_no() const override { return inner_->WalkThrough_url_no(); }
    void setWalkThrough_url_no(int id) override {
        calls().push_back("packaged setWalkThrough_url_no " + std::to_string(id));
        inner_->setWalkThrough_url_no(id);
    }
    // Hands out the real level's clip and not a wrapper, which is why a test can cast the running
    // clip to engine::GameMc.
    contract::GameClip& gameMc() override { return inner_->gameMc(); }
    std::shared_ptr<platform::Clip> display() override { return inner_->display(); }

private:
    std::shared_ptr<engine::PackagedRoot> inner_;
};

class PackagedModule : public platform::ModuleDefinition {
public:
    PackagedModule(platform::Sound& sound, engine::PackagedLevelSource source)
        : inner_(std::move(source), sound) {}
    void registerClasses(platform::ClassSpace& space) override { inner_.registerClasses(space); }
    // The cast relies on the engine's module making a PackagedRoot. With another type it would
    // give null, and the wrapper would have nothing to forward to.
    std::shared_ptr<platform::DisplayObject> createRoot() override {
        return std::make_shared<LoggingRoot>(
            std::dynamic_pointer_cast<engine::PackagedRoot>(inner_.createRoot()));
    }

private:
    engine::PackagedLevelModule inner_;
};

// The common-UI module with one class of the shell's own name, to tell whose class a lookup found.
class CommonUiWithMark : public platform::ModuleDefinition {
public:
    explicit CommonUiWithMark(std::shared_ptr<commonui::CommonCode> singleton)
        : inner_(commonui::makeDefinition(fs::path(GAME_SOURCE_DIR) / "resources", std::move(singleton))) {}
    // The module's own classes go in first, then the marked one. A lookup of exit_mc that ends
    // here yields a clip named "commonui exit_mc", and that name tells a test which side answered.
    // Each creation makes a new clip.
    void registerClasses(platform::ClassSpace& space) override {
        inner_->registerClasses(space);
        space.add("exit_mc", [] {
            auto clip = std::make_shared<platform::Clip>();
            clip->setName("commonui exit_mc");
            return clip;
        });
    }
    std::shared_ptr<platform::DisplayObject> createRoot() override { return inner_->createRoot(); }

private:
    std::unique_ptr<platform::ModuleDefinition> inner_;
};

} // namespace

// Copies the built modules into a temporary folder, so a test can replace or damage what the
// server hands out without touching the build's own files.
ServerFolder::ServerFolder() : folder_("server") {
    for (const auto& entry : fs::directory_iterator(FAMILY_MODULE_DIR)) {
        const std::string name = entry.path().filename().string();
        // Both endings are needed, since a name like Game20.so.sig does not end in .so. Anything
        // else in the folder is left out.
        if (name.ends_with(".so") || name.ends_with(".so.sig")) {
            fs::copy_file(entry.path(), folder_.path() / name);
        }
    }
}

// Replaces a file of the same name. The temporary stream closes with the statement, so the server
// can read the full text right after.
void ServerFolder::write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_.path() / name, std::ios::binary) << text;
}

LevelRoad::LevelRoad(run::StorageFolder& storage, test_support::LevelServer* levelServer, bool standIns,
                     fixture::Bundle bundle, std::function<void(ShellEnvironment&)> setUp)
    : packagedBundle(bundle), beforeStart(std::move(setUp)), storageFolder(storage), server(levelServer) {
    // The log outlives each road, so lines from an earlier test would otherwise count in this one.
    calls().clear();
    // The lambda keeps its own share of the singleton, so each definition it makes works on the
    // one object whose calls are recorded.
    registry.add("TCommonui",
                 [singleton = singleton] { return std::make_unique<CommonUiWithMark>(singleton); });
    run = std::make_unique<run::ShellRun>(
        storage, standIns, [this](platform::Settings& settings, ShellEnvironment& env) {
            // Without a server there is no http object either, and runUntil() takes that as the
            // sign to step the clock by itself.
            if (server != nullptr) {
                (void)settings.set("serverURL", server->baseUrl());
                // Runs on the run's scheduler, so it has to be gone before the run is; the
                // destructor sees to that.
                http = std::make_unique<platform::Http>(env.scheduler);
                env.services.http = http.get();
            }
            (void)settings.set("modulePublicKey", readText(FIXTURE_PUBLIC_KEY_FILE));
            platform::Sound* sound = env.sound;
            // The sound pointer is copied because env is only a parameter of this callback. The
            // bundle and packagedArt are read through this when the module is made, so a test may
            // still set packagedArt after the road is built.
            registry.add(engine::moduleName(kPackagedLevel), [sound, this] {
                engine::PackagedLevelSource source = fixture::packaged(packagedBundle, kPackagedLevel);
                if (!packagedArt.empty()) {
                    source.levelArt = packagedArt;
                }
                return std::make_unique<PackagedModule>(*sound, std::move(source));
            });
            env.modules = &registry;
            env.fault = [this](const std::string& text) { faults.push_back(text); };
            // Comes last, so a test's own set-up can replace anything assigned above.
            if (beforeStart) {
                beforeStart(env);
            }
        });
    // No advert in the way of a load unless a test asks for one.
    run->behaviours.setValue("adverts.interstitial.fills", false);
}

LevelRoad::~LevelRoad() {
    // The main screen first, then the transfers, then the scheduler they run on.
    run->stage().removeChildren();
    run->main.reset();
    // Does nothing for a road without a server, where http was never set.
    http.reset();
    run.reset();
}

// There are two ways the start can end: on the game selection or on the language page. A timeout
// is not reported here, so it shows only in the checks of the calling test.
void LevelRoad::start() {
    runUntil([this] {
        const int frame = main().currentFrame();
        return frame == kGameSelection || frame == kLangPage;
    });
    // Past the chain's timers and the common-UI module's load.
    run->advance(50);
}

void LevelRoad::open(int id) {
    // Leaving first makes each open() a real entry to the page, also when a test opens two levels
    // in a row.
    if (main().currentFrame() == kGamePage) {
        main().gotoAndStop("gameselection");
    }
    // The home page hides the language panel and its continue button on each visit.
    for (const char* panel : {"languagePanel", "Titlecontinue5"}) {
        if (auto clip = main().placedClip(panel)) {
            clip->setVisible(false);
        }
    }
    // Has to be set before the jump, because entering the game page starts the visit for the id
    // held here.
    main().ssst = id;
    main().gotoAndStop("game page");
}

// The limit counts virtual milliseconds, not real ones. The result tells whether the condition
// holds at the end, not whether time ran out.
bool LevelRoad::runUntil(const std::function<bool()>& condition, platform::Millis virtualLimit) {
    if (http) {
        const platform::Millis end = run->now() + virtualLimit;
        // The inner wait also ends when the limit is reached, so the condition is asked once more
        // to tell success from a timeout.
        return test_support::runUntil(run->scheduler(), *http,
                                      [&] { return condition() || run->now() >= end; }) &&
               condition();
    }
    // Steps of 10 ms with the condition asked before each one. A limit that is not a multiple of
    // 10 is overrun: 25 gives three steps, 30 ms.
    for (platform::Millis t = 0; t < virtualLimit; t += 10) {
        if (condition()) {
            return true;
        }
        run->advance(10);
    }
    return condition();
}

// False for a clip that is hidden and also for one that is not placed, so EXPECT_FALSE on it does
// not tell the two apart.
bool LevelRoad::shows(const std::string& name) {
    const auto clip = main().placedClip(name);
    return clip && clip->visible();
}

// Sends the pointer down at the middle of the object and no release; x 100 with width 40 is
// pressed at 120. A null object ends only this helper, and the calling test goes on with a failure
// recorded.
void LevelRoad::press(const std::shared_ptr<platform::DisplayObject>& object) {
    ASSERT_TRUE(object);
    const platform::Rect b = object->bounds();
    run->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
}

void LevelRoad::click(const std::shared_ptr<platform::DisplayObject>& object) {
    ASSERT_TRUE(object);
    // Read once before the press, so the release lands on the same point even if the press moves
    // or hides the object.
    const platform::Rect b = object->bounds();
    run->stage().pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    run->stage().pointerUp(b.x + b.width / 2, b.y + b.height / 2);
}

// Level 7 has to be running before this is called; the reference is valid only as long as that
// level's clip.
engine::GameMc& FixturePlayer::game() {
    auto* game = dynamic_cast<engine::GameMc*>(road_.main().runningGameClip());
    EXPECT_NE(game, nullptr) << "level 7 is not running";
    return *game;
}

// Returns false without sending anything when the child is missing or off the screen, so the
// caller's ASSERT can name the step that got stuck. Dots in the path lead into nested clips, as in
// taskpanel.btclose.
bool FixturePlayer::click(const std::string& path) {
    const auto object = game().child(path);
    if (!object || !run::onScreen(*object)) {
        return false;
    }
    road_.click(object);
    return true;
}

void FixturePlayer::drag(int slot, const std::string& path) {
    const auto from = game().slot(slot);
    const auto to = game().child(path);
    ASSERT_TRUE(from && to) << path;
    // Both places are read before the press, so the release goes to where the target was when the
    // drag began.
    const platform::Rect a = from->bounds();
    const platform::Rect b = to->bounds();
    platform::Stage& stage = road_.run->stage();
    stage.pointerDown(a.x + a.width / 2, a.y + a.height / 2);
    stage.pointerMove(b.x + b.width / 2, b.y + b.height / 2);
    stage.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
}

void FixturePlayer::pick(const std::string& path) {
    ASSERT_TRUE(click(path)) << path;
    // Gives whatever the click set off 2500 ms to finish before the next step.
    road_.run->advance(2500);
}

// Goes from the title through the instructions to the first scene and closes its task panel, which
// leaves the scene ready for clicks.
void FixturePlayer::startNewGame() {
    ASSERT_TRUE(click("playbtn"));
    ASSERT_EQ(label(), "inst");
    ASSERT_TRUE(click("backbtn"));
    road_.run->advance(10);
    ASSERT_EQ(label(), "main1");
    ASSERT_TRUE(click("taskpanel.btclose"));
}

// A fixed walk through the level, in which the order counts: things are picked up before they are
// dragged, and each zoomed view is left before the next is opened. The label checks show how far
// it came. A failed ASSERT inside pick() or drag() ends only that helper, so the first failure
// reported is the one to look at.
void FixturePlayer::playToScorePage() {
    startNewGame();
    pick("key");
    ASSERT_TRUE(click("zoom1"));
    pick("box");
    for (const char* coin : {"coin1", "coin2", "coin3"}) {
        pick(coin);
    }
    ASSERT_TRUE(click("mcContent.mcContainer.i2"));
    pick("gem");
    ASSERT_TRUE(click("closeBtn"));
    ASSERT_TRUE(click("downbtn"));
    ASSERT_TRUE(click("bmain2"));
    ASSERT_TRUE(click("zoom2"));
    for (int n = 0; n < 3; ++n) {
        // Slot 2 must still hold an object on the second and third pass, or the check in drag()
        // fails.
        drag(2, "meter");
    }
    ASSERT_TRUE(click("taskpanel.btclose"));
    ASSERT_TRUE(click("zoom3"));
    drag(1, "socket");
    road_.run->advance(1000);
    ASSERT_TRUE(click("taskpanel.btclose"));
    ASSERT_TRUE(click("downbtn"));
    ASSERT_TRUE(click("downbtn"));
    ASSERT_EQ(label(), "main2");
    drag(1, "door");
    road_.run->advance(1000);
    ASSERT_TRUE(click("taskpanel.btclose"));
    ASSERT_EQ(label(), "final");
    // The final label moves on to cong by itself within this second, with no click.
    road_.run->advance(1000);
    ASSERT_EQ(label(), "cong");
}

} // namespace shell::road
