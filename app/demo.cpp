/*
 * Runs a small scene of three pages and wires it to the app's sound and lifecycle events. The
 * pages are frame labels of one clip: going to a label runs that page's set-up, which looks up
 * children by name and attaches their handlers. The play button leads to the room, the right dial
 * setting to the congratulation page, and that page back to the title. createDemo() loads the art,
 * builds the screen and gives it to the stage, while the returned game holds the event tokens.
 */
#include "app/game.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/language.h"
#include "platform/runtime/text_field.h"

#include <array>

namespace app {

namespace {

using platform::Clip;
using platform::DisplayObject;
using platform::Pointer;

// The code that opens the demo's dial lock.
constexpr std::array<int, 3> kCode{2, 4, 3};

// The demo's main screen: a title page, a room with a dial lock and a draggable key, and a
// congratulation page, over the runtime's demo art. The front-ends' tests drive it.
class DemoScreen : public Clip {
public:
    explicit DemoScreen(Core& core) : core_(core) {
        frameAction("start", [this] { startPage(); });
        frameAction("game", [this] { roomPage(); });
        frameAction("cong", [this] { congPage(); });
    }

    // The back key steps back a page; on the title page it ends the run.
    void back() {
        if (currentLabel() == "start") {
            core_.requestExit();
        } else {
            gotoAndStop("start");
        }
    }
    void deactivate() { core_.sound().stopAll(); }
    void activate() { playMusic(); }

protected:
    void show() override {
        Clip::show();
        hud();
        playMusic();
    }

private:
    void click() { core_.sound().play("ClickSnd1"); }

    // The old loop is stopped first, since show(), activation and un-muting all come through here
    // and two loops would otherwise overlap. While muted it does nothing, so coming back from the
    // background stays quiet.
    void playMusic() {
        if (musicOn_) {
            core_.sound().stop(music_);
            music_ = core_.sound().loop("bgSound", 0.8);
        }
    }

    // A button that shows its down frame while pressed.
    void button(const DisplayObject::Ptr& object, std::function<void()> action) {
        // A missing child, or one that is no Clip, casts to null and is left without handlers.
        auto clip = std::dynamic_pointer_cast<Clip>(object);
        if (!clip) {
            return;
        }
        clip->setHandCursor(true);
        // The handlers are stored with the clip, so they hold a plain pointer; a shared one would
        // make the clip own itself and never be freed.
        Clip* raw = clip.get();
        clip->on(Pointer::Down, "press", [raw] { raw->gotoAndStop("down"); });
        clip->on(Pointer::Up, "release", [raw] { raw->gotoAndStop("up"); });
        // Covers a press dragged off the button, whose release may land elsewhere and leave the
        // down frame showing.
        clip->on(Pointer::Out, "release", [raw] { raw->gotoAndStop("up"); });
        clip->on(Pointer::Click, "action", [this, action = std::move(action)] {
            click();
            action();
        });
    }

    void hud() {
        auto coins = child<platform::TextField>("hud.txtCoins");
        if (coins) {
            coins->setStyle({24, 0xFFE680, platform::TextField::Align::Centre});
        }
        auto mute = child<Clip>("hud.btnMute");
        if (!mute) {
            return;
        }
        mute->setPosition(1100, 2);
        auto look = mute->look();
        look.caption = "Music on";
        mute->setLook(look);
        button(mute, [this, raw = mute.get()] {
            musicOn_ = !musicOn_;
            auto l = raw->look();
            l.caption = musicOn_ ? "Music on" : "Music off";
            raw->setLook(l);
            if (musicOn_) {
                playMusic();
            } else {
                core_.sound().stop(music_);
                music_ = 0;
            }
        });
    }

    void startPage() {
        if (auto title = child<Clip>("title")) {
            // The title cycles through the languages the art has captions for.
            title->setHandCursor(true);
            title->on(Pointer::Click, "nextLanguage", [raw = title.get()] {
                const std::string now = raw->currentLabel();
                // A label that is no language key leaves next at 0, so the first language follows.
                // After the last key the remainder wraps: with 3 keys, index 2 gives (2 + 1) % 3 =
                // 0.
                std::size_t next = 0;
                for (std::size_t i = 0; i < platform::kLanguageKeys.size(); ++i) {
                    if (platform::kLanguageKeys[i] == now) {
                        next = (i + 1) % platform::kLanguageKeys.size();
                    }
                }
                raw->gotoAndStop(platform::kLanguageKeys[next]);
            });
        }
        button(child("playbtn"), [this] { gotoAndStop("game"); });
    }

    void roomPage() {
        // Each entry to the room starts a new count, which congPage() reports later.
        moves_ = 0;
        auto room = child("main1");
        if (!room) {
            return;
        }
        if (auto hint = room->child("zoom1")) {
            hint->on(Pointer::Click, "glow", [this, raw = hint.get()] {
                raw->setGlow(!raw->glow());
                core_.sound().play("glSound");
            });
        }
        auto lock = room->child<Clip>("lock");
        if (auto key = room->child("zoom2"); key && lock) {
            // A key to drag onto the lock: dropped there, it marks the lock.
            auto look = key->look();
            look.caption = "key";
            key->setLook(look);
            key->setHandCursor(true);
            key->on(Pointer::Down, "drag", [raw = key.get()] {
                raw->parent()->moveToTop(raw->shared_from_this()); // over the lock, so the drop lands on it
                raw->startDrag();
            });
            key->on(Pointer::Up, "drop", [this, raw = key.get(), lockRaw = lock.get()] {
                raw->stopDrag();
                // Released anywhere else, the key stays where it was dropped and can be picked up
                // again. The glow is only a mark: checkCode() does not look at it.
                if (raw->hitTestObject(*lockRaw)) {
                    raw->setVisible(false);
                    lockRaw->setGlow(true);
                    core_.sound().play("ObjectFix");
                }
            });
        }
        if (!lock) {
            return;
        }
        for (const char* name : {"N1", "N2", "N3"}) {
            auto dial = lock->child<Clip>(name);
            if (!dial) {
                continue;
            }
            dial->setHandCursor(true);
            dial->on(Pointer::Click, "turn", [this, raw = dial.get(), lockRaw = lock.get()] {
                // Frames count from 1, so the remainder is taken before the + 1: of 5 frames, 2
                // goes to 3, and 5 goes to 5 % 5 + 1 = 1.
                raw->gotoAndStop(raw->currentFrame() % raw->totalFrames() + 1);
                ++moves_;
                click();
                checkCode(*lockRaw);
            });
        }
    }

    // Runs after each turn, so the lock opens without a separate confirmation. Dials N1 to N3 must
    // stand on frames 2, 4 and 3: with N3 still on 2 the loop returns at i = 2, and one more turn
    // opens the lock. A missing dial counts as a wrong one.
    void checkCode(Clip& lock) {
        for (std::size_t i = 0; i < kCode.size(); ++i) {
            auto dial = lock.child<Clip>("N" + std::to_string(i + 1));
            if (!dial || dial->currentFrame() != kCode[i]) {
                return;
            }
        }
        lock.gotoAndStop("open");
        core_.sound().play("KeyOpen");
        after(600, [this] { gotoAndStop("cong"); });
    }

    void congPage() {
        core_.sound().play("levelcomplete");
        if (auto score = child<platform::TextField>("score")) {
            score->setStyle({28, 0xFFFFFF, platform::TextField::Align::Centre});
            score->setPosition(340, 320);
            score->setSize({600, 40});
            score->setText("Solved in " + std::to_string(moves_) + " moves");
        }
        if (auto again = child<Clip>("againbtn")) {
            auto look = again->look();
            look.caption = "Again";
            again->setLook(look);
            button(again, [this] { gotoAndStop("start"); });
        }
    }

    Core& core_;
    bool musicOn_ = true;
    platform::Channel music_ = 0;
    int moves_ = 0;
};

// Owns the subscription tokens, whose handlers hold a plain pointer to the screen. Core resets the
// game before it empties the stage, so the handlers are gone before the stage lets go of the
// screen.
class DemoGame : public Game {
public:
    std::shared_ptr<platform::ClassSpace> classes;
    std::vector<std::shared_ptr<void>> subscriptions;
};

} // namespace

// Returns a game even when the art fails; the stage then shows the reason and the game has no
// subscriptions.
std::unique_ptr<Game> createDemo(Core& core) {
    auto game = std::make_unique<DemoGame>();
    game->classes = std::make_shared<platform::ClassSpace>("demo");
    const auto artFile = std::filesystem::path(core.options().resourceDir) / "demo" / "demo.json";
    if (const auto error = game->classes->loadArt(artFile)) {
        showProblem(core, "The demo's art could not be read.\n" + error->text());
        return game;
    }
    game->classes->add("DemoScreen", [&core] { return std::make_shared<DemoScreen>(core); });
    auto screen = std::dynamic_pointer_cast<DemoScreen>(game->classes->create("DemoScreen"));
    if (!screen) {
        showProblem(core, "The demo's art has no DemoScreen class.");
        return game;
    }
    screen->setName("demo");
    DemoScreen* raw = screen.get();
    AppEvents& events = core.events();
    game->subscriptions.push_back(events.subscribe(AppEvent::Back, [raw] { raw->back(); }));
    game->subscriptions.push_back(events.subscribe(AppEvent::Deactivate, [raw] { raw->deactivate(); }));
    game->subscriptions.push_back(events.subscribe(AppEvent::Activate, [raw] { raw->activate(); }));
    core.stage().addChild(screen);
    return game;
}

} // namespace app
