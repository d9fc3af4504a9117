// The headless runner: the core on a virtual clock with no window, played by script commands or by
// C++ tests calling the same steps. Input steps check that they reach what they name: a click on an
// object that is missing, hidden or covered is an error, never a silent miss.
#pragma once

#include "app/harness/core.h"
#include "app/harness/registry.h"
#include "app/harness/script.h"

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace app {

class Harness {
public:
    // Starts the game unless the core has problems (see core().problems()).
    explicit Harness(const GameFactory& factory, CoreOptions options = {});

    Core& core() { return core_; }
    platform::Stage& stage() { return core_.stage(); }
    // What the game asked of the sound, in order.
    platform::SoundRecorder& sounds() { return *sounds_; }

    // --- Steps: an empty text on success, else what went wrong ----------------------------------
    std::string click(std::string_view path);
    std::string down(std::string_view path);
    std::string up(std::string_view path);
    std::string drag(std::string_view from, std::string_view to);
    void wait(platform::Millis ms);
    void frames(int count);
    void background();
    void foreground();
    void back();
    // NAME is a stand-in behaviour ("adverts.interstitial.fills"), a setting ("serverURL"), or a
    // kind added to the setter registry ("kind:argument").
    std::string set(std::string_view name, std::string_view value);
    Answer query(std::string_view query) { return core_.queries().ask(query); }
    std::string screenshot(const std::string& file);

    // Whether an expected value (JSON, or plain text for a text answer) matches an answer.
    static bool matches(const nlohmann::ordered_json& actual, std::string_view expected);

    struct Outcome {
        int commands = 0; // run
        int expects = 0;
        int failures = 0; // expects that did not hold
        // The script error that stopped the run ("file:line: ..."), else a failed save or a fault of
        // the game (Core::faults).
        std::string error;
        bool exited = false; // the game asked to end the run
        bool passed() const { return failures == 0 && error.empty(); }
    };
    // Plays the script: a JSON line on out for each print and failed expect, then a summary line;
    // errors and failures also go to err as readable lines.
    Outcome run(const Script& script, std::ostream& out, std::ostream& err);

private:
    // The object at path, checked to be visible; for presses also to take the pointer at its centre.
    struct Target {
        platform::Point centre;
        std::string error;
    };
    Target locate(std::string_view path, bool mustTakePress);
    void registerQueries();
    void settle() { core_.scheduler().runDue(); }

    Core core_;
    platform::SoundRecorder* sounds_; // owned by the core
};

// "menu.play" for an object on the stage ("" for the stage itself).
std::string pathOf(const platform::DisplayObject& object);

} // namespace app
