// A packaged level played through the whole app: a run of the harness with the level's game clip at
// hand. Script text may write "G." and ":G " for the game clip's path.
#pragma once

#include "app/game.h"
#include "app/harness/harness.h"
#include "app_fixture.h"
#include "base/field_table.h"
#include "engine/game_mc.h"
#include "platform/core/value.h"
#include "shell/main_screen.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

// One step of a route that returns an AssertionResult: the route ends with the step's failure.
#define APP_STEP(expr)                                                                                       \
    do {                                                                                                     \
        if (auto ok_ = (expr); !ok_)                                                                         \
            return ok_;                                                                                      \
    } while (false)

namespace apptest {

using json = nlohmann::ordered_json;

// A list of whole numbers, as a level record holds `invFrameHint`.
inline platform::Value intList(std::initializer_list<int> items) {
    platform::Value l = platform::Value::array();
    for (int i : items) {
        l.push(platform::Value(i));
    }
    return l;
}

class LevelRun {
public:
    using json = apptest::json;

    explicit LevelRun(const std::string& dataDir, std::string scriptName = "level.script")
        : harness_(app::createGame, app::CoreOptions{dataDir, {}}), scriptName_(std::move(scriptName)) {}

    // A step of the game's route as a recording keeps it: the line (a press or drag of a slot names the
    // item it holds, not the slot), the views before and after it and whether it changed the level
    // record in more than the view it names.
    struct Step {
        std::string line;
        int item = 0; // the item of a slot pressed or dragged; its slot is found again when played
        std::string before;
        std::string after;
        bool progress = false;
        json changes = json::object(); // what it changed in the record (a removed key: null), but the view
        // Whether the record holds nothing of what the step changed.
        bool lostIn(const json& record) const {
            for (auto it = changes.begin(); it != changes.end(); ++it) {
                if (it.value().is_null() ? !record.contains(it.key())
                                         : record.contains(it.key()) && record[it.key()] == it.value()) {
                    return false;
                }
            }
            return !changes.empty();
        }
        // Whether the record holds all that the step changed.
        bool heldIn(const json& record) const {
            for (auto it = changes.begin(); it != changes.end(); ++it) {
                if (it.value().is_null() ? record.contains(it.key())
                                         : !record.contains(it.key()) || record[it.key()] != it.value()) {
                    return false;
                }
            }
            return true;
        }
    };
    // From now on each line played is kept in `steps`, in order; null stops the recording.
    void record(std::vector<Step>* steps) { steps_ = steps; }
    // While recording, called after each line that lets the game settle (a wait), so that a check
    // sees every state the route passes through.
    void watch(std::function<void()> settled) { settled_ = std::move(settled); }
    platform::Stage& stage() { return harness_.stage(); }

    ::testing::AssertionResult play(const std::string& text) {
        if (steps_ != nullptr) {
            return playRecorded(expand(text));
        }
        const std::string expanded = expand(text);
        if (expanded.find(".mcContent.mcContainer.i") == std::string::npos &&
            expanded.find(" slot:") == std::string::npos) {
            return playExpanded(expanded);
        }
        std::istringstream lines(expanded);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            if (auto ok = playLine(line, slotItem(line)); !ok) {
                return ok;
            }
        }
        return ::testing::AssertionSuccess();
    }
    // A recorded step played again (a press or drag of the slot that holds its item now).
    ::testing::AssertionResult playStep(const Step& step) {
        if (step.line == "#scroll") {
            scrollTo(step.item);
            return ::testing::AssertionSuccess();
        }
        if (step.item == 0) {
            return playLine(step.line, slotItem(step.line));
        }
        std::istringstream words(step.line);
        std::string verb, from, to;
        words >> verb >> from >> to;
        const std::string rest = verb == "click" ? "\n" : " " + to + "\n";
        auto ok = playExpanded(expand(verb + " " + slot(step.item) + rest));
        if (!ok) {
            // The slot may lie outside the strip's window: scrolled into sight, as its scroll bar does.
            scrollTo(step.item);
            APP_STEP(playExpanded("wait 600\n"));
            ok = playExpanded(expand(verb + " " + slot(step.item) + rest));
        }
        return ok;
    }

    // The item of the slot that a line presses or drags first (a slot path or "slot:N"), else 0.
    int slotItem(const std::string& line) {
        std::istringstream words(line);
        std::string verb, from;
        words >> verb >> from;
        if (verb != "click" && verb != "drag" && verb != "down") {
            return 0;
        }
        if (from.rfind("slot:", 0) == 0) {
            return std::atoi(from.c_str() + 5);
        }
        const std::string slots = game_ + ".mcContent.mcContainer.i";
        if (from.rfind(slots, 0) != 0 || game() == nullptr) {
            return 0;
        }
        auto s = game()->slot(std::atoi(from.c_str() + slots.size()));
        return s ? s->currentFrame() : 0;
    }
    // A line played; a press of the slot that holds `item` (not 0) that its window hides is played
    // again once the strip is scrolled to it, as a player scrolls it.
    ::testing::AssertionResult playLine(const std::string& line, int item) {
        auto ok = playExpanded(line + "\n");
        if (!ok && item != 0 && !slotShows(item)) {
            scrollTo(item);
            APP_STEP(playExpanded("wait 600\n"));
            ok = playExpanded(line + "\n");
        }
        return ok;
    }
    // Whether the slot that holds the item lies wholly in the strip's window.
    bool slotShows(int item) {
        engine::GameMc* g = game();
        auto window = g != nullptr ? g->child("mcContent") : nullptr;
        for (int k = 1; window && k <= 30; ++k) {
            auto s = g->slot(k);
            if (s && s->visible() && s->currentFrame() == item) {
                const platform::Rect at = s->bounds();
                const platform::Rect in = window->globalTransform().apply(
                    platform::Rect{0, 0, window->size().width, engine::GameMc::kStripWindow});
                return at.y >= in.y && at.y + at.height <= in.y + in.height;
            }
        }
        return true;
    }

    ::testing::AssertionResult playExpanded(const std::string& text) {
        std::ostringstream out;
        std::ostringstream err;
        const auto outcome = harness_.run(app::parseScript(text, scriptName_), out, err);
        if (outcome.passed()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << err.str() << " (on " << view() << ")";
    }

    shell::MainScreen* shell() {
        return dynamic_cast<shell::MainScreen*>(harness_.stage().child("MainScreen").get());
    }
    engine::GameMc* game() {
        shell::MainScreen* main = shell();
        return main != nullptr ? dynamic_cast<engine::GameMc*>(main->runningGameClip()) : nullptr;
    }
    bool flag(const char* name) {
        engine::GameMc* g = game();
        return g != nullptr && g->state().flag(name);
    }
    int count(const char* name) {
        engine::GameMc* g = game();
        return g != nullptr ? g->state().count(name) : -1;
    }
    std::string view() {
        engine::GameMc* g = game();
        return g != nullptr ? g->currentLabel() : std::string();
    }

    // The visible slot that shows the item, as a script path.
    std::string slot(int item) {
        if (engine::GameMc* g = game()) {
            for (int k = 1; k <= 30; ++k) {
                auto s = g->slot(k);
                if (s && s->visible() && s->currentFrame() == item) {
                    return "G.mcContent.mcContainer.i" + std::to_string(k);
                }
            }
        }
        return "G.mcContent.mcContainer.none";
    }
    // Visible slots; `showingNothing`, when given, is set when one of them shows the empty frame.
    int visibleSlots(bool* showingNothing = nullptr) {
        int n = 0;
        if (engine::GameMc* g = game()) {
            for (int k = 1; k <= 30; ++k) {
                auto s = g->slot(k);
                if (s && s->visible()) {
                    ++n;
                    if (showingNothing != nullptr && s->currentFrame() == g->settings().emptySlotFrame) {
                        *showingNothing = true;
                    }
                }
            }
        }
        return n;
    }
    ::testing::AssertionResult drop(int item, const std::string& target, int waitMs = 1500) {
        return play("drag " + slot(item) + " " + target + "\nwait " + std::to_string(waitMs) + "\n");
    }
    // As `drop`, with the strip first scrolled (as its scroll bar does) so that the item's slot shows
    // at the top of the strip's 280-pixel window.
    ::testing::AssertionResult dropScrolled(int item, const std::string& target, int waitMs = 1500) {
        keepScroll(item);
        scrollTo(item);
        auto ok = play("wait 600\n");
        return ok ? drop(item, target, waitMs) : ok;
    }
    // A scroll of the strip to the item's slot, kept as a step of the route being recorded: the route
    // played again scrolls there too before it presses the slot.
    void keepScroll(int item) {
        if (steps_ != nullptr) {
            steps_->push_back({.line = "#scroll", .item = item, .before = view(), .after = view()});
        }
    }
    // The strip scrolled as its scroll bar does, so that the item's slot shows at the top of its window.
    void scrollTo(int item) {
        engine::GameMc* g = game();
        auto strip = g != nullptr ? g->child("mcContent.mcContainer") : nullptr;
        for (int k = 1; strip && k <= 30; ++k) {
            auto s = g->slot(k);
            if (s && s->visible() && s->currentFrame() == item) {
                const double range = strip->height() - 280;
                g->update(range > 0 ? std::clamp(s->y() / range, 0.0, 1.0) : 0.0);
                break;
            }
        }
    }
    // A shell field set by name, as a level or the shell would.
    bool setShellField(const std::string& name, platform::Value value) {
        shell::MainScreen* main = shell();
        return main != nullptr && shell::FieldTable::instance().set(*main, name, std::move(value));
    }
    json answer(const std::string& query) {
        const app::Answer a = harness_.query(expand(query));
        EXPECT_TRUE(a.ok()) << query << ": " << a.error;
        return a.ok() ? *a.value : json();
    }

    int coins() { return answer("field:totalCoins").get<int>(); }
    // How often the sound was played so far ("play NAME CHANNEL #N" lines of the sound log).
    int heard(const std::string& sound) {
        const json sounds = answer("sounds");
        const std::string line = "play " + sound + " ";
        return static_cast<int>(std::count_if(sounds.begin(), sounds.end(), [&line](const json& s) {
            return s.get<std::string>().rfind(line, 0) == 0;
        }));
    }
    // The shell asks before each charge again, as before the first paid hint.
    void askBeforeCharges() {
        shell::MainScreen* main = shell();
        ASSERT_TRUE(main != nullptr &&
                    shell::FieldTable::instance().set(*main, "dontshow_hintvar", platform::Value(false)));
    }
    // Whether a shell list (`SarrShownHint`, `ZSarrShownHint`) holds the key.
    bool holds(const std::string& list, const std::string& key) {
        const json l = answer("field:" + list);
        return std::find(l.begin(), l.end(), json(key)) != l.end();
    }
    // The level record but its clock, which runs on while a step is tried.
    json record() {
        json r = answer("levelrecord");
        r.erase("timeCount");
        return r;
    }

    // The shell's saved main record marks the level's module completed and counts it in the total.
    void expectCompleted(const std::string& module, const std::string& total = "1") {
        const json saved = answer("file:Quorvex_01.conf");
        // `value` and `/` paths: a save that lacks the keys fails the expectation, not the test binary.
        EXPECT_EQ(saved.value(json::json_pointer("/completed/" + module), json()), true);
        EXPECT_EQ(saved.value("levels_completed_totally", json()), total);
    }

    // The level opened once from the home page (`toTheLevel` leads there; a first opening is always
    // fresh), left, and `saved` put in the range object in its place under `module`; the next opening
    // of the tile takes it.
    ::testing::AssertionResult openWith(const std::string& toTheLevel, const std::string& tile,
                                        const std::string& module, const platform::Value& saved) {
        const std::string open = "click MainScreen.gameselection.TotalLevel." + tile +
                                 "\nwait 4000\nexpect label:" + game_ + " start\n";
        auto ok = play(toTheLevel + open);
        if (!ok) {
            return ok;
        }
        shell()->MainMenu();
        shell()->rangeObjects[0].set(module, saved);
        return play("wait 500\nexpect label:MainScreen gameselection\n" + open);
    }

private:
    ::testing::AssertionResult playRecorded(const std::string& text) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            if (line.empty() || line[0] == '#') {
                continue;
            }
            Step step{.line = line, .before = view()};
            const std::string slots = game_ + ".mcContent.mcContainer.i";
            const bool drag = line.rfind("drag " + slots, 0) == 0;
            if (drag || line.rfind("click " + slots, 0) == 0) {
                const std::size_t at = drag ? 5 : 6;
                const std::string from = line.substr(at, line.find(' ', at) - at);
                auto s = game() != nullptr ? game()->slot(std::stoi(from.substr(slots.size()))) : nullptr;
                step.item = s ? s->currentFrame() : 0;
            }
            const json was = game() != nullptr ? record() : json();
            auto ok = playLine(line, step.item != 0 ? step.item : slotItem(line));
            step.after = view();
            if (game() != nullptr) {
                step.changes = changesBetween(was, record());
                step.progress = !step.changes.empty();
            }
            steps_->push_back(std::move(step));
            if (!ok) {
                return ok;
            }
            if (settled_ && line.rfind("wait", 0) == 0) {
                settled_();
            }
        }
        return ::testing::AssertionSuccess();
    }

    // The entries that differ between two records, but the view the record names.
    static json changesBetween(const json& was, const json& now) {
        json changes = json::object();
        if (!was.is_object() || !now.is_object()) {
            return changes;
        }
        for (auto it = now.begin(); it != now.end(); ++it) {
            if (it.key() != "labelname" && (!was.contains(it.key()) || was[it.key()] != it.value())) {
                changes[it.key()] = it.value();
            }
        }
        for (auto it = was.begin(); it != was.end(); ++it) {
            if (!now.contains(it.key())) {
                changes[it.key()] = nullptr;
            }
        }
        return changes;
    }

    std::string expand(const std::string& text) const {
        std::string expanded;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t g = text.find("G.", at);
            if (g == std::string::npos) {
                expanded += text.substr(at);
                break;
            }
            expanded += text.substr(at, g - at) + game_ + ".";
            at = g + 2;
        }
        // The game clip itself: "G" as a whole query path, in a script line or alone.
        for (std::size_t at = expanded.find(":G"); at != std::string::npos;
             at = expanded.find(":G", at + 2)) {
            const std::size_t next = at + 2;
            if (next == expanded.size() || expanded[next] == ' ' || expanded[next] == '\n') {
                expanded.replace(at + 1, 1, game_);
            }
        }
        return expanded;
    }

    app::Harness harness_;
    std::string scriptName_;
    std::string game_ = "MainScreen.MC1.root.gameMc";
    std::vector<Step>* steps_ = nullptr;
    std::function<void()> settled_;
};

// The close-up clip of view "zoomN": "closeN".
inline std::string closeup(const std::string& zoom) {
    return "close" + zoom.substr(4);
}
// A close-up entered from its room view, once its label shows; and left by its back arrow.
inline std::string enter(const std::string& zoom) {
    return "click G." + zoom + "\nexpect label:G " + zoom + "\n";
}
inline std::string back(const std::string& zoom) {
    return "click G." + closeup(zoom) + ".downbtn\n";
}
// Script steps: a close-up opened from its room view, something done there, and back.
inline std::string visit(const std::string& zoom, const std::string& steps = "") {
    return "click G." + zoom + "\n" + steps + back(zoom);
}
inline std::string take(const std::string& path) {
    return "click G." + path + "\nwait 2500\n";
}
// How a script works a dial lock: its dials `<prefix><first>` .. turned from face 1 to the code's
// faces, then its handle (if any) clicked at once, or pressed down once the dials have settled; each
// press is followed by the wait for the opening (0: none). `root` is the script's path to the game clip.
struct Dials {
    std::string prefix = "N";
    int first = 1;
    std::string handle;
    bool handleDown = false;
    int waitMs = 1500;
    std::string root = "G.";
};
// Clicks each dial `<at><prefix><first>` .. forward from its start face (face 1 for a dial `start`
// leaves out) to the code's face, going round past the last face.
inline std::string dialClicks(const std::string& at, const std::string& prefix, int first,
                              const std::vector<int>& code, const std::vector<int>& start = {},
                              int faces = 10) {
    std::string text;
    for (std::size_t j = 0; j < code.size(); ++j) {
        const int from = j < start.size() ? start[j] : 1;
        for (int k = 0; k < (code[j] - from + faces) % faces; ++k) {
            text += "click " + at + prefix + std::to_string(first + static_cast<int>(j)) + "\n";
        }
    }
    return text;
}
inline std::string dial(const std::string& lock, std::initializer_list<int> code, const Dials& how = {}) {
    const std::string at = how.root + lock + ".";
    const std::string wait = how.waitMs > 0 ? "wait " + std::to_string(how.waitMs) + "\n" : "";
    const std::string text = dialClicks(at, how.prefix, how.first, code);
    if (how.handle.empty()) {
        return text + wait;
    }
    if (how.handleDown) {
        return text + wait + "down " + at + how.handle + "\n" + wait;
    }
    return text + "click " + at + how.handle + "\n" + wait;
}
// Turns each dial (`N1` .. unless named otherwise) from its start face to the code's face.
inline std::string turn(const std::string& lock, const std::vector<int>& code,
                        const std::string& prefix = "N", const std::vector<int>& start = {}, int faces = 10) {
    return dialClicks("G." + lock + ".", prefix, 1, code, start, faces);
}
// An item's inner view opened from its slot.
inline std::string openInner(LevelRun& run, int item, const std::string& inner) {
    return "click " + run.slot(item) + "\nexpect label:G " + inner + "\n";
}
inline std::string press(const std::string& panel, std::initializer_list<const char*> order,
                         int waitMs = 1500) {
    std::string text;
    for (const char* b : order) {
        text += "click G." + panel + "." + b + "\n";
    }
    return text + "wait " + std::to_string(waitMs) + "\n";
}

// The shell's way into a level: first start with the language chosen, the level's tile, a new game
// with its task panel closed, and the way back to the tile after a restart.
inline const std::string kToTheGameSelection = "set adverts.interstitial.fills false\n"
                                               "wait 6658\n"
                                               "click MainScreen.languagePanel.l1\n"
                                               "click MainScreen.Titlecontinue5\n"
                                               "expect label:MainScreen gameselection\n";
inline std::string toTheTitlePage(int id) {
    return "click MainScreen.gameselection.TotalLevel.L" + std::to_string(id) +
           "\nwait 4000\nexpect label:G start\n";
}
inline std::string newGame(int id) {
    return toTheTitlePage(id) + "click G.playbtn\nexpect label:G inst\nclick G.backbtn\nwait 100\n"
                                "expect label:G main1\nclick G.taskpanel.btclose\n";
}
// The level left for the home page through the back key's exit panel, which the back key brings up
// even while the level's own input is off; then its tile again and the saved game continued.
inline ::testing::AssertionResult leaveByTheBackKey(LevelRun& run) {
    APP_STEP(run.play("back\n"));
    const json panel = run.answer("children:MainScreen.Exmc");
    if (!panel.is_array() || panel.size() != 1) {
        return ::testing::AssertionFailure() << "the back key showed no exit panel (on " << run.view() << ")";
    }
    return run.play("click MainScreen.Exmc." + panel[0].get<std::string>() +
                    ".exit_btn\nwait 500\nexpect label:MainScreen gameselection\n");
}
inline ::testing::AssertionResult continueFromTheTile(LevelRun& run, int id) {
    return run.play(toTheTitlePage(id) + "click G.continuebtn\nwait 100\n");
}
inline std::string againToTheTitlePage(int id) {
    return "set adverts.interstitial.fills false\nwait 6658\nexpect label:MainScreen gameselection\n" +
           toTheTitlePage(id);
}

} // namespace apptest
