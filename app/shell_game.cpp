// The real game: the shell's main screen over the core, with every outside service through its local
// stand-in. The stand-ins keep the phone's side of things in the device folder beside app storage.
#include "app/advert_overlay.h"
#include "app/game.h"
#include "app/level_queries.h"
#include "base/field_table.h"
#include "base/shell_environment.h"
#include "commonui/commonui_module.h"
#include "levels/packaged_levels.h"
#include "platform/core/value_json.h"
#include "platform/runtime/text_field.h"
#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/connectivity.h"
#include "platform/services/device.h"
#include "platform/services/game_services.h"
#include "platform/services/http.h"
#include "platform/services/module.h"
#include "platform/services/push.h"
#include "platform/services/url_opener.h"
#include "shell/main_screen.h"

#include <cstdio>
#include <nlohmann/json.hpp>

namespace app {

namespace {

constexpr const char* kAppIdentifier = "com.example.escape";

// Where the game runs decides how outside addresses are opened.
enum class Front { Window, Headless };

std::unique_ptr<platform::UrlOpener> urlOpener(Front front, platform::ServiceRecorder& recorder) {
    if (front == Front::Window) {
        return std::make_unique<platform::DesktopUrlOpener>(recorder);
    }
    return std::make_unique<platform::RecordingUrlOpener>(recorder);
}

// A download stopped at its limits fails as any failed download does; the player's side is told.
platform::Http::Options httpOptions() {
    platform::Http::Options options;
    options.limitReached = [](const std::string& text) {
        std::fprintf(stderr, "escape: %s\n", text.c_str());
    };
    return options;
}

// Owns the local services and the main screen. Construction wires the services into env_; start()
// then creates the screen, which can fail, and the destructor takes things down in a fixed order.
// The shell gets raw pointers to members, so an object of this class has to stay at one address,
// as it does behind the unique_ptr of createGame and createWindowGame.
class ShellGame final : public Game {
public:
    // Members are built in the order they are declared, not the order of this list. env_ comes
    // after the services because its initialiser calls services(), which takes their addresses and
    // reads urls_.get(); declared earlier, it would read urls_ before that pointer exists.
    // core.storage() is dereferenced here, so the storage must be there before the game is made.
    ShellGame(Core& core, Front front)
        : core_(core), http_(core.scheduler(), httpOptions()),
          lifecycle_(kAppIdentifier, GAME_VERSION, core.serviceLog(), [&core] { core.requestExit(); }),
          clock_(core.behaviours()), adverts_(core.scheduler(), core.behaviours(), core.serviceLog()),
          analytics_(deviceFolder(core), core.behaviours(), core.serviceLog()),
          gameServices_(core.scheduler(), deviceFolder(core), core.behaviours(), core.serviceLog()),
          push_(core.scheduler(), deviceFolder(core), core.behaviours(), core.serviceLog()),
          urls_(urlOpener(front, core.serviceLog())), share_(core.behaviours(), core.serviceLog()),
          env_{core.scheduler(), *core.storage(), core.settings(),           services(),
               &core.sound(),    &modules_,       core.options().resourceDir} {
        // env_ already points at modules_, so modules registered now are reachable through it by
        // the time start() hands env_ to the main screen.
        commonui::registerModule(modules_, core.options().resourceDir);
        levels::registerPackagedLevels(modules_, core.options().resourceDir, core.sound());
        env_.report = [](const std::string& text) { std::fprintf(stderr, "escape: %s\n", text.c_str()); };
        env_.fault = [&core](const std::string& text) {
            std::fprintf(stderr, "escape: %s\n", text.c_str());
            core.fault(text);
        };
    }

    ~ShellGame() override {
        // The main screen holds advert slots and listeners of the services above: it goes first.
        subscriptions_.clear();
        // The event handlers went first because they reach the main screen through a raw pointer
        // or through this. The overlay, made last in start(), goes before the screen.
        overlay_.reset();
        // main_ is null when start() failed. The stage was given the same shared object, so the
        // screen is taken off the stage before this reference is dropped.
        if (main_) {
            main_->removeFromParent();
            main_.reset();
        }
    }

    // False, with the reason on the stage, when the shell's art cannot be read.
    bool start() {
        std::string error;
        main_ = shell::MainScreen::create(env_, &error);
        if (!main_) {
            // After a failure no handlers, queries or overlay exist, so the code that dereferences
            // main_ without a check is never reached.
            showProblem(core_, "The shell's art could not be read.\n" + error);
            return false;
        }
        shell::MainScreen* main = main_.get();
        AppEvents& events = core_.events();
        subscriptions_.push_back(events.subscribe(AppEvent::Deactivate, [main] { main->deActivate(); }));
        subscriptions_.push_back(events.subscribe(AppEvent::Activate, [main] { main->Activate(); }));
        subscriptions_.push_back(events.subscribe(AppEvent::Back, [this] { backKey(); }));
        registerQueries();
        registerLevelQueries(core_, [main] { return main->runningGameClip(); });
        core_.stage().addChild(main_); // the logo frame runs inside
        overlay_ = std::make_unique<AdvertOverlay>(core_.stage(), adverts_);
        return true;
    }

private:
    static std::filesystem::path deviceFolder(Core& core) {
        return platform::deviceFolder(core.settings(), core.storage()->directory());
    }

    // Runs inside the initialiser of env_, so it may use only members declared above env_. The
    // pointers in the result own nothing and hold only as long as this object lives.
    shell::ShellServices services() {
        shell::ShellServices s;
        s.app = &lifecycle_;
        s.clock = &clock_;
        s.adverts = &adverts_;
        s.analytics = &analytics_;
        s.gameServices = &gameServices_;
        s.push = &push_;
        s.http = &http_;
        s.urls = urls_.get();
        s.share = &share_;
        // A factory rather than a pointer: each call makes a new monitor that the caller owns, the
        // same kind whatever string is passed.
        s.connectivity = [this](const std::string&) {
            return std::make_unique<platform::LocalConnectivityMonitor>(core_.scheduler(),
                                                                        core_.behaviours());
        };
        return s;
    }

    // The back key goes to the shell: the help page leads home, every other page toggles the exit panel.
    void backKey() {
        if (!main_->helpPageBackKey()) {
            main_->buttonPressed();
        }
    }

    void registerQueries() {
        QueryRegistry& queries = core_.queries();
        queries.add("field",
                    "field:NAME  a shell field of the main screen as JSON (field: alone: all of them)",
                    [this](std::string_view name) -> Answer {
                        const shell::FieldTable& table = shell::FieldTable::instance();
                        std::optional<platform::Value> value;
                        // A bare 'field:' arrives as an empty name and yields the whole table;
                        // when the table has nothing for a name, value stays empty and the query
                        // fails.
                        if (name.empty()) {
                            value = table.snapshot(*main_);
                        } else {
                            value = table.get(*main_, name);
                        }
                        if (!value) {
                            return Answer::failure("no shell field '" + std::string(name) + "'");
                        }
                        auto json = platform::valueToJson(*value);
                        if (!json) {
                            return Answer::failure("the field '" + std::string(name) +
                                                   "' has no JSON form: " + json.error());
                        }
                        return Answer::of(std::move(json).value());
                    });
        queries.add(
            "file", "file:NAME  a save file of app storage decoded to JSON (as save:NAME)",
            [this](std::string_view name) { return core_.queries().ask("save:" + std::string(name)); });
        queries.add("advert", "advert  the advert the stand-in shows now (kind, unit, countdown), or null",
                    [this](std::string_view) {
                        // No advert is a valid answer, JSON null, and not a failure, so a script
                        // can expect it.
                        const auto showing = adverts_.showing();
                        if (!showing) {
                            return Answer::of(nullptr);
                        }
                        return Answer::of(
                            nlohmann::ordered_json{{"kind", platform::advertKindName(showing->kind)},
                                                   {"unitId", showing->unitId},
                                                   {"rewarded", showing->rewarded},
                                                   {"countdownLeft", showing->countdownLeft}});
                    });
    }

public:
    bool waitForNetwork(platform::Millis maxWait) override {
        // Returns false at once when no request is under way, so the caller can tell that no time
        // was spent waiting. True says only that a wait was made, not that anything arrived before
        // maxWait ran out.
        if (!http_.busy()) {
            return false;
        }
        http_.waitForActivity(maxWait);
        return true;
    }

private:
    Core& core_;
    // The packaged modules: the common-UI module and the shipped levels.
    platform::ModuleRegistry modules_;
    platform::Http http_;
    platform::LocalAppLifecycle lifecycle_;
    platform::LocalDeviceClock clock_;
    platform::LocalAdvertService adverts_;
    platform::FileAnalytics analytics_;
    platform::LocalGameServices gameServices_;
    platform::LocalPushNotifications push_;
    std::unique_ptr<platform::UrlOpener> urls_;
    platform::LocalShareSheet share_;
    // Declared after the services it points to and before main_, so it is built once they exist
    // and destroyed while they still do.
    shell::ShellEnvironment env_;
    std::shared_ptr<shell::MainScreen> main_;
    std::unique_ptr<AdvertOverlay> overlay_;
    std::vector<std::shared_ptr<void>> subscriptions_;
};

} // namespace

// Puts the text on the stage under the name problem, where a script can read it with text:problem.
// On a 1280x720 stage the field leaves a margin of 40 on each side: 1280 - 2 * 40 = 1200 and 720 -
// 2 * 40 = 640.
void showProblem(Core& core, const std::string& text) {
    auto field = std::make_shared<platform::TextField>();
    field->setName("problem");
    field->setPosition(40, 40);
    field->setSize({1200, 640});
    field->setStyle({22, 0xFF8080, platform::TextField::Align::Left});
    field->setText(text);
    core.stage().addChild(field);
}

std::unique_ptr<Game> createGame(Core& core) {
    auto game = std::make_unique<ShellGame>(core, Front::Headless);
    // The result is not needed: on failure the game is returned all the same, with the reason
    // showing on the stage.
    game->start();
    return game;
}

std::unique_ptr<Game> createWindowGame(Core& core) {
    auto game = std::make_unique<ShellGame>(core, Front::Window);
    game->start();
    return game;
}

} // namespace app
