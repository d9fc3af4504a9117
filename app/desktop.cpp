/*
 * Opens an SDL window and runs the game in it until the window is closed or the game asks to exit.
 * runWindow() sets up SDL, window, renderer, sound and core in turn, returns an exit code if a
 * needed step fails, and then hands over to Window::run(). A pass of that loop waits for input,
 * turns it into stage pointer calls or lifecycle events, moves the scheduler to the wall time
 * passed and draws if something changed. Input is therefore delivered before the clock moves.
 */
#include "app/desktop.h"

#include "app/harness/stage_renderer.h"
#include "app/mixer_output.h"

#include <SDL.h>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace app {

namespace {

struct WindowFree {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererFree {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct CursorFree {
    void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
};

// A variable set to an empty string counts as unset.
bool envSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Maps window positions onto the stage, stretched to fit exactly in both directions.
class StageMapping {
public:
    explicit StageMapping(SDL_Window* window) : window_(window) {}
    platform::Point fromWindow(int x, int y) const {
        int w = 1;
        int h = 1;
        // The size is asked for at each event, so a resize needs no bookkeeping here. Mouse events
        // count in window units, which on a high-DPI display differ from the renderer's pixels. In
        // a window 640 wide, x = 320 gives 320 * 1280 / 640 = 640 on the stage; max() keeps a zero
        // size from being a divisor.
        SDL_GetWindowSize(window_, &w, &h);
        return {x * platform::Stage::kWidth / std::max(w, 1), y * platform::Stage::kHeight / std::max(h, 1)};
    }
    // SDL gives finger positions as fractions of the window, so its size is not needed: 0.5 across
    // is 640 of 1280.
    static platform::Point fromTouch(float x, float y) {
        return {x * platform::Stage::kWidth, y * platform::Stage::kHeight};
    }

private:
    SDL_Window* window_;
};

class Window {
public:
    Window(SDL_Window* window, SDL_Renderer* renderer, Core& core)
        : window_(window), renderer_(renderer), core_(core), mapping_(window), painter_(renderer),
          arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
          hand_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

    void run() {
        // Scheduler time is counted from here, so the ticks spent on setting up are left out.
        const Uint64 started = SDL_GetTicks64();
        while (!quit_ && !core_.exitRequested()) {
            SDL_Event event;
            // Sleep until input or the next due step, at most a screen refresh.
            const platform::Millis now = core_.scheduler().now();
            const platform::Millis due = core_.scheduler().nextDue();
            // A negative due time waits the full 16 ms. A step 5 ms ahead gives 5, and one already
            // late gives 0, which checks the queue without sleeping.
            const int timeout =
                due < 0 ? 16 : static_cast<int>(std::clamp<platform::Millis>(due - now, 0, 16));
            if (SDL_WaitEventTimeout(&event, timeout) != 0) {
                handle(event);
                // The queue is drained before the clock moves, so a burst of mouse moves costs one
                // advance and at most one draw.
                while (SDL_PollEvent(&event) != 0) {
                    handle(event);
                }
            }
            const auto at = static_cast<platform::Millis>(SDL_GetTicks64() - started);
            core_.scheduler().advanceTo(at);
            SDL_Cursor* cursor = core_.stage().handCursorShown() ? hand_.get() : arrow_.get();
            if (cursor != SDL_GetCursor()) {
                SDL_SetCursor(cursor);
            }
            present(at);
        }
    }

private:
    // Draws only what changed since the last present, at most once per stage frame (changes from
    // input between frames show with the next one); the window system's own needs come at once.
    void present(platform::Millis at) {
        // The division numbers the stage frames: at 25 a second, for example, 79 ms is still frame
        // 1 and 80 ms is frame 2. A change skipped because its frame was already presented stays
        // unequal to presentedChanges_, so a pass in a later frame draws it.
        const std::int64_t frame = at * platform::Stage::kFrameRate / 1000;
        const std::uint64_t changes = core_.stage().changeCount();
        if (!exposed_ && (changes == presentedChanges_ || frame == presentedFrame_)) {
            return;
        }
        int w = 0;
        int h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        painter_.draw(core_.stage(), w, h);
        SDL_RenderPresent(renderer_);
        presentedChanges_ = changes;
        presentedFrame_ = frame;
        exposed_ = false;
    }

    void handle(const SDL_Event& event) {
        platform::Stage& stage = core_.stage();
        switch (event.type) {
        case SDL_QUIT:
            // Handlers hear of the exit while the core and the game still exist; run() leaves its
            // loop after this pass.
            core_.events().raise(AppEvent::Exit);
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED:
                // Minimising can bring both events; raise() drops the second because the app is
                // already inactive.
                core_.events().raise(AppEvent::Deactivate);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED:
                core_.events().raise(AppEvent::Activate);
                exposed_ = true;
                break;
            case SDL_WINDOWEVENT_LEAVE:
                stage.pointerLeave();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                exposed_ = true;
                break;
            default:
                break;
            }
            break;
        case SDL_KEYDOWN:
            // A held key sends repeats; without this, one long press would step back several times
            // or keep toggling full screen.
            if (event.key.repeat != 0) {
                break;
            }
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                core_.events().raise(AppEvent::Back);
            } else if (event.key.keysym.sym == SDLK_F11) {
                const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
                SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
            }
            break;
        // Touch arrives as finger events; SDL's copies of them as mouse events are skipped.
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const auto p = mapping_.fromWindow(event.motion.x, event.motion.y);
                stage.pointerMove(p.x, p.y);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
                const auto p = mapping_.fromWindow(event.button.x, event.button.y);
                // The stage gets the position first, since a press can arrive without a motion
                // event to that spot.
                stage.pointerMove(p.x, p.y);
                if (event.type == SDL_MOUSEBUTTONDOWN) {
                    stage.pointerDown(p.x, p.y);
                } else {
                    stage.pointerUp(p.x, p.y);
                }
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // One finger is the pointer; others are ignored until it lifts.
            if (event.type == SDL_FINGERDOWN && finger_ == 0) {
                finger_ = event.tfinger.fingerId + 1;
            }
            // With finger 3 as the pointer, finger_ is 4; finger 5 compares as 6 and is dropped,
            // its lift included, so it cannot release the first finger's press.
            if (finger_ != event.tfinger.fingerId + 1) {
                break;
            }
            const auto p = StageMapping::fromTouch(event.tfinger.x, event.tfinger.y);
            stage.pointerMove(p.x, p.y);
            if (event.type == SDL_FINGERDOWN) {
                stage.pointerDown(p.x, p.y);
            } else if (event.type == SDL_FINGERUP) {
                stage.pointerUp(p.x, p.y);
                stage.pointerLeave(); // a lifted finger hovers nothing
                finger_ = 0;
            }
            break;
        }
        // What the renderer held may be lost, so the picture is drawn again though the stage has
        // not changed.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            exposed_ = true;
            break;
        default:
            break;
        }
    }

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    Core& core_;
    StageMapping mapping_;
    StageRenderer painter_;
    std::unique_ptr<SDL_Cursor, CursorFree> arrow_;
    std::unique_ptr<SDL_Cursor, CursorFree> hand_;
    SDL_FingerID finger_ = 0; // the pointer's finger + 1, 0 for none
    bool quit_ = false;
    bool exposed_ = true; // the window needs drawing whatever changed: first frame, uncovered, resized
    std::uint64_t presentedChanges_ = 0;
    std::int64_t presentedFrame_ = -1;
};

} // namespace

// Warnings are printed but do not stop the run; a single problem does.
bool reportProblems(const Core& core) {
    for (const std::string& warning : core.warnings()) {
        std::fprintf(stderr, "escape: warning: %s\n", warning.c_str());
    }
    for (const std::string& problem : core.problems()) {
        std::fprintf(stderr, "escape: %s\n", problem.c_str());
    }
    return core.problems().empty();
}

std::string headlessHint() {
    return "Run it without a window instead, for example:\n"
           "  ./build/release/app/escape --headless --script my.script\n"
           "(--help lists the script commands)\n";
}

int runWindow(const Options& options, const GameFactory& game) {
    // SDL would fall back to a driver that shows nothing; say so plainly instead.
    if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER")) {
        std::fprintf(stderr,
                     "escape: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are unset).\n%s",
                     headlessHint().c_str());
        return kExitNoDisplay;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "escape: cannot open the display: %s\n%s", SDL_GetError(),
                     headlessHint().c_str());
        return kExitNoDisplay;
    }
    // Keeps a full-screen window in place when another window takes the focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    std::unique_ptr<SDL_Window, WindowFree> window(SDL_CreateWindow(
        "Escape", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(platform::Stage::kWidth),
        static_cast<int>(platform::Stage::kHeight), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) {
        std::fprintf(stderr, "escape: cannot open a window: %s\n%s", SDL_GetError(), headlessHint().c_str());
        SDL_Quit();
        return kExitNoDisplay;
    }
    SDL_SetWindowMinimumSize(window.get(), 320, 180);
    // SDL's own software renderer: the placeholder scene draws in about a millisecond and only when
    // it changed, while a GL renderer on a machine without a GPU brings a software rasteriser with
    // a compiler and a thread per core (some 90 MB). SDL_RENDER_DRIVER and
    // SDL_FRAMEBUFFER_ACCELERATION in the environment still choose otherwise.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    std::unique_ptr<SDL_Renderer, RendererFree> renderer(
        SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE));
    // Second try with no flags, which lets SDL take whichever driver works.
    if (!renderer) {
        renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    }
    if (!renderer) {
        std::fprintf(stderr, "escape: cannot draw into the window: %s\n", SDL_GetError());
        window.reset();
        SDL_Quit();
        return kExitFailed;
    }
    {
        // This scope makes the core and its sound end before the clean-up that follows it, while
        // SDL is still running.
        std::string why;
        std::unique_ptr<platform::SoundBackend> sound = MixerOutput::open(&why);
        if (!sound) {
            std::fprintf(stderr, "escape: no sound (%s); playing silently\n", why.c_str());
        }
        // A null sound is passed on as it is: Core puts its silent backend in place, so the game
        // needs no special case.
        Core core(CoreOptions{options.dataDir, options.settingsFile}, std::move(sound));
        if (!reportProblems(core)) {
            renderer.reset();
            window.reset();
            SDL_Quit();
            return kExitBadArguments;
        }
        core.start(game);
        // The temporary Window dies at the end of this statement, freeing its cursors and painter
        // while the renderer and SDL still exist.
        Window(window.get(), renderer.get(), core).run();
    }
    // The renderer goes before its window, and both before SDL_Quit(). Left to their own
    // destructors, they would go only after SDL had shut down.
    renderer.reset();
    window.reset();
    SDL_Quit();
    return kExitOk;
}

} // namespace app
