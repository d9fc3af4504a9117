/*
 * Runs a game inside a Core and works it from outside, by single calls or by a parsed script. A
 * dotted path is resolved to a display object, locate() turns that object into a point on the
 * stage, and the pointer calls send their events there. Actions that change something call
 * settle() before they return, and registerQueries() supplies the reads that print and expect use.
 * run() ties these together: it carries out commands in order against the one shared core_, so
 * each command sees the state the earlier ones left. Actions report trouble as text, where an
 * empty string means success, and run() stops at the first such text.
 */
#include "app/harness/harness.h"

#include "app/harness/screenshot.h"
#include "platform/core/amf3.h"
#include "platform/core/json_text.h"
#include "platform/core/value_json.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/dump.h"

#include <algorithm>
#include <ostream>

namespace app {

namespace {

using json = nlohmann::ordered_json;
using platform::DisplayObject;

// Moves sent between press and release of a drag, at 1/5, 2/5 and so on, with the last at the drop
// centre.
constexpr int kDragSteps = 5;

// The object a dotted path names, or why there is none ("" and "stage" name the stage).
std::pair<DisplayObject*, std::string> resolveOnStage(platform::Stage& stage, std::string_view path) {
    if (path.empty() || path == "stage") {
        return {&stage, {}};
    }
    // A borrowed pointer: it keeps nothing alive, so callers take what they need from the object
    // before an event or the clock lets game code remove it.
    DisplayObject* at = &stage;
    std::size_t start = 0;
    // The bound includes path.size(), so a trailing dot is looked up as an empty name instead of
    // being ignored: "a." has size 2, and after "a" start is 2 and the loop runs once more. For
    // "a.b" start goes 0, 2, 4 and the loop ends.
    while (start <= path.size()) {
        // find() gives npos when no dot is left; min() turns that into the end of the path, so the
        // last segment needs no case of its own.
        const std::size_t dot = std::min(path.find('.', start), path.size());
        const std::string_view name = path.substr(start, dot - start);
        DisplayObject::Ptr next = at->child(name);
        if (!next) {
            // start - 1 cuts off the dot before the missing name: in "a.b.c" with no "c", start is
            // 4 and the message says "in 'a.b'". On the stage itself start is still 0, hence the
            // separate wording.
            const std::string where =
                at == &stage ? "on the stage" : "in '" + std::string(path.substr(0, start - 1)) + "'";
            return {nullptr, "no object '" + std::string(name) + "' " + where};
        }
        at = next.get();
        start = dot + 1;
    }
    return {at, {}};
}

// A path whose first segment may be a named start (see PathRegistry).
std::pair<DisplayObject*, std::string> resolve(Core& core, std::string_view path) {
    // The named start is replaced first, so the walk from the stage sees a plain dotted path. An
    // expansion error is passed on as it is.
    const Answer expanded = core.paths().expand(path);
    if (!expanded.ok()) {
        return {nullptr, expanded.error};
    }
    return resolveOnStage(core.stage(), expanded.value->get<std::string>());
}

// The object's own flag alone; a visible object inside a hidden parent still gives true. locate()
// is what checks the parents.
json visibleOf(const DisplayObject& o) {
    return o.visible();
}

// A stand-in behaviour is named with or without its settings prefix ("adverts.available").
std::string behaviourName(const std::string& name) {
    const std::string_view prefix = platform::StandInBehaviours::kSettingsPrefix;
    return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

// Strips the prefix before adding it, so the short and the full name both give the same key and
// the prefix is not doubled. A behaviour exists exactly when that key is among the setting
// defaults.
bool isBehaviour(const std::string& name) {
    const std::string key = std::string(platform::StandInBehaviours::kSettingsPrefix) + behaviourName(name);
    for (const auto& entry : platform::settingDefaults()) {
        if (entry.key == key) {
            return true;
        }
    }
    return false;
}

} // namespace

// Builds the path from the object upwards, putting each parent's name in front: "play", then
// "menu.play". The topmost object, which has no parent, is left out, so the stage gives an empty
// path and the result for an object on the stage has the form resolveOnStage() reads.
std::string pathOf(const DisplayObject& object) {
    std::string path;
    for (const DisplayObject* at = &object; at != nullptr && at->parent() != nullptr; at = at->parent()) {
        path = path.empty() ? at->name() : at->name() + "." + path;
    }
    return path;
}

// The recorder belongs to core_; sounds_ only points at it, and the cast holds because this very
// type is passed in as the backend. core_ has to be declared before sounds_ in the class, since
// members are initialised in that order and sounds_ reads core_.
Harness::Harness(const GameFactory& factory, CoreOptions options)
    : core_(std::move(options), std::make_unique<platform::SoundRecorder>()),
      sounds_(static_cast<platform::SoundRecorder*>(&core_.soundBackend())) {
    // Registering only stores functions that look at the core when asked, so it can come before
    // the game exists.
    registerQueries();
    core_.start(factory);
    settle();
}

// Finds the point where a pointer event for the object goes, or says why there is none. The checks
// run from cheap to specific: the path resolves, nothing on the way up is hidden, the bounds have
// an area and, with mustTakePress, a hit test at the centre lands on the object. Callers must look
// at error first, because centre means nothing when it is set.
Harness::Target Harness::locate(std::string_view path, bool mustTakePress) {
    auto [object, error] = resolve(core_, path);
    if (object == nullptr) {
        return {{}, error};
    }
    // A drop place may itself be hidden (a socket that shows once filled): drops test bounds, and
    // bounds hold for hidden objects. What holds it must show.
    const DisplayObject* first = mustTakePress ? object : object->parent();
    // Goes up to the root and names the nearest hidden object. For the stage as a drop place the
    // parent is null, so the loop does nothing.
    for (const DisplayObject* at = first; at != nullptr; at = at->parent()) {
        if (!at->visible()) {
            return {{},
                    at == object ? "'" + std::string(path) + "' is hidden"
                                 : "'" + std::string(path) + "' is inside hidden '" + pathOf(*at) + "'"};
        }
    }
    const platform::Rect box = object->bounds();
    if (box.empty()) {
        return {{}, "'" + std::string(path) + "' has no area to press"};
    }
    // The centre is passed unchanged to hitTarget() and the pointer calls, so bounds() has to be
    // in stage coordinates. A box at x 100 and 40 wide gives 120.
    const platform::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    if (mustTakePress) {
        const DisplayObject::Ptr hit = core_.stage().hitTarget(centre);
        // The hit may be something inside the object, such as a picture within a button, so
        // contains() is asked rather than comparing pointers. Anything else there, such as a
        // dialog on top, makes the press fail with the name of what is in the way.
        if (!hit || !object->contains(*hit)) {
            const std::string other =
                !hit || hit.get() == &core_.stage() ? "the stage" : "'" + pathOf(*hit) + "'";
            return {{},
                    "'" + std::string(path) + "' does not take the press at its centre (" +
                        std::to_string(static_cast<int>(centre.x)) + ", " +
                        std::to_string(static_cast<int>(centre.y)) + "): it goes to " + other};
        }
    }
    return {centre, {}};
}

// The place is found once, before the press. The release goes to that same point even when the
// press made the object move or vanish, and settle() in between lets the press take effect first.
std::string Harness::click(std::string_view path) {
    const Target target = locate(path, true);
    if (!target.error.empty()) {
        return target.error;
    }
    core_.stage().pointerMove(target.centre.x, target.centre.y);
    core_.stage().pointerDown(target.centre.x, target.centre.y);
    settle();
    core_.stage().pointerUp(target.centre.x, target.centre.y);
    settle();
    return {};
}

// Leaves the pointer pressed on success; a later up() releases it. On an error no event is sent.
std::string Harness::down(std::string_view path) {
    const Target target = locate(path, true);
    if (!target.error.empty()) {
        return target.error;
    }
    core_.stage().pointerMove(target.centre.x, target.centre.y);
    core_.stage().pointerDown(target.centre.x, target.centre.y);
    settle();
    return {};
}

// Checks the object afresh, by the same rules as a press, so it has to be on top at its centre
// now. If it is not, no release is sent and the pointer stays as it was.
std::string Harness::up(std::string_view path) {
    const Target target = locate(path, true);
    if (!target.error.empty()) {
        return target.error;
    }
    core_.stage().pointerMove(target.centre.x, target.centre.y);
    core_.stage().pointerUp(target.centre.x, target.centre.y);
    settle();
    return {};
}

// Both ends are located before the first event, so an error in either leaves the stage untouched.
// The drop point is therefore where the target stood before the press, even if the press moves it.
std::string Harness::drag(std::string_view from, std::string_view to) {
    const Target start = locate(from, true);
    if (!start.error.empty()) {
        return start.error;
    }
    // The drop place only has to be there, inside what shows: the dragged object covers it at the end.
    const Target end = locate(to, false);
    if (!end.error.empty()) {
        return end.error;
    }
    platform::Stage& stage = core_.stage();
    stage.pointerMove(start.centre.x, start.centre.y);
    stage.pointerDown(start.centre.x, start.centre.y);
    settle();
    // From x 100 to x 200 the moves go to 120, 140, 160, 180 and 200. They follow one another
    // without settling; settle() runs after the press and after the release.
    for (int i = 1; i <= kDragSteps; ++i) {
        const double f = static_cast<double>(i) / kDragSteps;
        stage.pointerMove(start.centre.x + (end.centre.x - start.centre.x) * f,
                          start.centre.y + (end.centre.y - start.centre.y) * f);
    }
    stage.pointerUp(end.centre.x, end.centre.y);
    settle();
    return {};
}

void Harness::wait(platform::Millis ms) {
    platform::Scheduler& clock = core_.scheduler();
    Game* game = core_.game();
    if (game == nullptr) {
        clock.advance(ms);
        return;
    }
    // In steps, each one first waiting in real time for a transfer that is under way.
    constexpr platform::Millis kStep = 10;
    // 25 ms become steps of 10, 10 and 5. The network wait comes before the clock moves, so that a
    // transfer gets real time before game time passes it by. Zero or less runs no step.
    for (platform::Millis left = ms; left > 0;) {
        const platform::Millis step = std::min(left, kStep);
        game->waitForNetwork(step);
        clock.advance(step);
        left -= step;
    }
}

void Harness::frames(int count) {
    platform::Scheduler& clock = core_.scheduler();
    // Aims at an absolute frame number and works out its time from zero, so the rounding of the
    // integer division does not add up over many calls. A negative count is taken as 0.
    const auto target = clock.frameCount() + static_cast<std::uint64_t>(std::max(count, 0));
    clock.advanceTo(static_cast<platform::Millis>(target * 1000 / platform::Scheduler::kFrameRate));
}

// The three application events have no error to report, so in run() they cannot stop a script.
void Harness::background() {
    core_.events().raise(AppEvent::Deactivate);
    settle();
}

void Harness::foreground() {
    core_.events().raise(AppEvent::Activate);
    settle();
}

void Harness::back() {
    core_.events().raise(AppEvent::Back);
    settle();
}

// The form of the name decides who gets the value: one with a colon goes to the setters, then
// behaviours are tried, then settings. Behaviours must come before settings because a behaviour's
// full name is itself a setting key and would otherwise be written past behaviours(). settle()
// runs in every case, also after a refused value.
std::string Harness::set(std::string_view name, std::string_view value) {
    std::string error;
    const std::string key(name);
    if (key.find(':') != std::string::npos) {
        error = core_.setters().set(name, value);
    } else if (isBehaviour(key)) {
        if (!core_.behaviours().set(key, std::string(value))) {
            // The setting's own words on what it takes, where it has them.
            const std::string prefixed =
                std::string(platform::StandInBehaviours::kSettingsPrefix) + behaviourName(key);
            // The value now held tells how to read the refused one: if it is a string, the given
            // text is checked as text, so 5 is tested as "5" and not as a number.
            const nlohmann::json& now = core_.behaviours().value(behaviourName(key));
            nlohmann::json given = platform::parseJsonOrDiscarded(value);
            if (now.is_string() || given.is_discarded()) {
                given = std::string(value);
            }
            // Asked only for the reason. If this check has no objection, the message ends after
            // the current value.
            const auto why = platform::checkSettingValue(prefixed, given);
            error = "'" + std::string(value) + "' is not a value for the behaviour " + key + " (now " +
                    platform::jsonText(now) + ")" + (why ? std::string() : ": " + why.error());
        }
    } else if (core_.settings().has(key)) {
        // Read as JSON first, so true becomes a boolean and 5 a number. Text that is not JSON is
        // taken as a string, which spares scripts the quotes.
        json parsed = platform::parseJsonOrDiscarded(value);
        if (parsed.is_discarded()) {
            parsed = std::string(value);
        }
        auto status = core_.settings().set(key, nlohmann::json(parsed));
        // For a text setting given 123, the number is tried first and, if refused, the string
        // "123" is. When both fail, the error reported is that of the second try.
        if (!status && !parsed.is_string()) {
            status = core_.settings().set(key, std::string(value)); // a text that looks like JSON
        }
        error = status ? std::string{} : status.error();
    } else {
        error = "no stand-in behaviour or setting called '" + key + "'";
        if (const std::string kinds = core_.setters().listing(); !kinds.empty()) {
            error += " (nor a kind of " + kinds + ")";
        }
        error += "; the names are:";
        for (const auto& entry : platform::settingDefaults()) {
            error += " " + entry.key;
        }
    }
    settle();
    return error;
}

std::string Harness::screenshot(const std::string& file) {
    return saveScreenshot(core_.stage(), file);
}

// A string matches its bare text or its JSON form, so Play and "Play" in quotes both match the
// caption Play. The bare comparison comes first, which also lets 5 match the string "5"; a number
// 5 matches through JSON.
bool Harness::matches(const json& actual, std::string_view expected) {
    if (actual.is_string() && actual.get<std::string>() == expected) {
        return true;
    }
    // Compared without regard to key order.
    const nlohmann::json parsed = platform::parseJsonOrDiscarded(expected);
    // The answer keeps its keys in order of insertion, so it is written out and read back into the
    // sorted type. Expected text that is not JSON cannot match here.
    return !parsed.is_discarded() && parsed == nlohmann::json::parse(platform::jsonText(actual));
}

void Harness::registerQueries() {
    QueryRegistry& queries = core_.queries();
    // Wraps a reader of one object into a query: the path is resolved anew each time it is asked,
    // and a path that leads nowhere becomes a failure. These functions hold this, so the Harness
    // must stay at its address while the registry is used.
    auto onObject = [this](auto read) {
        return [this, read](std::string_view path) -> Answer {
            auto [object, error] = resolve(core_, path);
            if (object == nullptr) {
                return Answer::failure(error);
            }
            return read(*object);
        };
    };
    // A path that does not resolve is the answer false here, not a failure, so a script can expect
    // an object to be gone without being stopped.
    queries.add("exists", "exists:PATH  whether an object is at PATH",
                [this](std::string_view path) { return Answer::of(resolve(core_, path).first != nullptr); });
    queries.add("visible", "visible:PATH  the object's own visible flag",
                onObject([](const DisplayObject& o) { return Answer::of(visibleOf(o)); }));
    // A failure, unlike a wrong value, ends the script in run(); asking the frame or label of
    // something that is no clip does so.
    queries.add("frame", "frame:PATH  a clip's current frame number", onObject([](const DisplayObject& o) {
                    const auto* clip = dynamic_cast<const platform::Clip*>(&o);
                    return clip ? Answer::of(clip->currentFrame())
                                : Answer::failure("'" + pathOf(o) + "' is not a clip");
                }));
    queries.add("label", "label:PATH  a clip's current label (nearest at or before its frame)",
                onObject([](const DisplayObject& o) {
                    const auto* clip = dynamic_cast<const platform::Clip*>(&o);
                    return clip ? Answer::of(clip->currentLabel())
                                : Answer::failure("'" + pathOf(o) + "' is not a clip");
                }));
    queries.add("text", "text:PATH  a text field's text, or the caption an object shows",
                onObject([](const DisplayObject& o) { return Answer::of(o.caption()); }));
    queries.add("children", "children:PATH  the instance names of the children, bottom first",
                onObject([](const DisplayObject& o) {
                    json names = json::array();
                    for (const auto& child : o.children()) {
                        names.push_back(child->name());
                    }
                    return Answer::of(names);
                }));
    queries.add("dump", "dump:PATH  the subtree at PATH: names, classes, frames, positions",
                onObject([](const DisplayObject& o) { return Answer::of(platform::dumpJson(o)); }));
    queries.add("sounds",
                "sounds  every sound request so far, in order (\"play ClickSnd1 1 #3\", \"stopAll\")",
                [this](std::string_view) { return Answer::of(sounds_->log()); });
    queries.add("setting", "setting:KEY  a setting's value now", [this](std::string_view key) {
        // Only keys among the defaults are known, and the type of the default, not of the current
        // value, picks the getter.
        for (const auto& entry : platform::settingDefaults()) {
            if (entry.key != key) {
                continue;
            }
            platform::Settings& settings = core_.settings();
            switch (entry.value.type()) {
            case nlohmann::json::value_t::string:
                return Answer::of(settings.text(key));
            case nlohmann::json::value_t::boolean:
                return Answer::of(settings.flag(key));
            case nlohmann::json::value_t::number_integer:
            case nlohmann::json::value_t::number_unsigned:
                return Answer::of(settings.integer(key));
            case nlohmann::json::value_t::number_float:
                return Answer::of(settings.number(key));
            default:
                return Answer::of(json::parse(platform::jsonText(settings.json(key))));
            }
        }
        return Answer::failure("no setting '" + std::string(key) + "'");
    });
    queries.add(
        "behaviour", "behaviour:NAME  a stand-in behaviour's value now", [this](std::string_view name) {
            const std::string key(name);
            if (!isBehaviour(key)) {
                return Answer::failure("no stand-in behaviour '" + key + "'");
            }
            // The behaviour's value is in the key-sorted JSON type; the detour through text brings
            // it into the ordered type used for answers here.
            return Answer::of(json::parse(platform::jsonText(core_.behaviours().value(behaviourName(key)))));
        });
    queries.add("services", "services[:PREFIX]  what the game asked of the outside services, in order",
                [this](std::string_view prefix) { return Answer::of(core_.serviceLog().matching(prefix)); });
    queries.add(
        "save", "save:FILE  a file of app storage, decoded from AMF 3 to JSON",
        [this](std::string_view name) {
            platform::Storage* storage = core_.storage();
            if (storage == nullptr || !storage->exists(name)) {
                return Answer::failure("no file '" + std::string(name) + "' in app storage");
            }
            const auto bytes = storage->read(name);
            if (!bytes) {
                return Answer::failure(bytes.error());
            }
            // Must come before decoding: an empty file holds no AMF value, and the query answers
            // null for it instead of a decoding failure.
            if (bytes.value().empty()) {
                return Answer::of(nullptr); // an emptied save file
            }
            const auto value = platform::amf3::decode(bytes.value());
            if (!value) {
                return Answer::failure("'" + std::string(name) + "' does not decode: " + value.error());
            }
            auto asJson = platform::valueToJson(value.value());
            if (!asJson) {
                return Answer::failure("'" + std::string(name) + "' has no JSON form: " + asJson.error());
            }
            return Answer::of(std::move(asJson).value());
        });
}

// Carries out the script and writes one JSON line for each print and each unmet expect, then a
// summary line. An unmet expect is counted and the run goes on; an error stops it. With three
// expects of which one is unmet, the summary has expects 3, failures 1 and, if nothing else went
// wrong, error null.
Harness::Outcome Harness::run(const Script& script, std::ostream& out, std::ostream& err) {
    Outcome outcome;
    auto where = [&](int line) { return script.name + ":" + std::to_string(line) + ": "; };
    // Reads outcome by reference at the time of the call, so it has to come after the last change
    // to it. The key "exited" appears only when true, while "error" is present in either case.
    auto summary = [&] {
        json s{{"script", script.name},
               {"commands", outcome.commands},
               {"expects", outcome.expects},
               {"failures", outcome.failures},
               {"passed", outcome.passed()}};
        s["error"] = outcome.error.empty() ? json(nullptr) : json(outcome.error);
        if (outcome.exited) {
            s["exited"] = true;
        }
        out << platform::jsonText(json{{"summary", s}}) << "\n";
        out.flush();
    };
    // A script with parse errors is not started at all: each error goes to err, the first one into
    // the outcome, and commands stays 0.
    if (!script.errors.empty()) {
        for (const ParseError& e : script.errors) {
            err << where(e.line) << e.message << "\n";
        }
        outcome.error = where(script.errors.front().line) + script.errors.front().message;
        summary();
        return outcome;
    }
    for (const Command& command : script.commands) {
        // Checked before counting, so commands left over after the game asked to exit are neither
        // run nor counted, and the exit is no error.
        if (core_.exitRequested()) {
            outcome.exited = true;
            break;
        }
        ++outcome.commands;
        std::string error;
        // The arguments are indexed without a check of their number, so the parser must have
        // supplied what each kind uses: two for Drag, Set and Expect.
        const auto& a = command.args;
        switch (command.kind) {
        case CommandKind::Click:
            error = click(a[0]);
            break;
        case CommandKind::Down:
            error = down(a[0]);
            break;
        case CommandKind::Up:
            error = up(a[0]);
            break;
        case CommandKind::Drag:
            error = drag(a[0], a[1]);
            break;
        case CommandKind::Wait:
            wait(command.number);
            break;
        case CommandKind::Frames:
            frames(static_cast<int>(command.number));
            break;
        case CommandKind::Background:
            background();
            break;
        case CommandKind::Foreground:
            foreground();
            break;
        case CommandKind::Back:
            back();
            break;
        case CommandKind::Set:
            error = set(a[0], a[1]);
            break;
        case CommandKind::Print: {
            const Answer answer = query(a[0]);
            if (!answer.ok()) {
                // The break leaves the switch, so no line is printed and the common check after it
                // ends the run.
                error = answer.error;
                break;
            }
            out << platform::jsonText(json{{"line", command.line}, {"print", a[0]}, {"value", *answer.value}})
                << "\n";
            break;
        }
        case CommandKind::Expect: {
            // Counted before the query is asked. A query that fails therefore adds to expects but
            // not to failures; it is reported as an error.
            ++outcome.expects;
            const Answer answer = query(a[0]);
            if (!answer.ok()) {
                error = answer.error;
                break;
            }
            if (!matches(*answer.value, a[1])) {
                ++outcome.failures;
                // For the report only: the expected text is shown as a JSON value if it is one,
                // otherwise as a string.
                const json parsed = platform::parseJsonOrDiscarded(a[1]);
                const json expected = parsed.is_discarded() ? json(a[1]) : parsed;
                out << platform::jsonText(json{{"line", command.line},
                                               {"expect", a[0]},
                                               {"expected", expected},
                                               {"actual", *answer.value}})
                    << "\n";
                err << where(command.line) << "expect " << a[0] << ": expected "
                    << platform::jsonText(expected) << ", actual " << platform::jsonText(*answer.value)
                    << "\n";
            }
            break;
        }
        case CommandKind::Screenshot:
            error = screenshot(a[0]);
            break;
        }
        // One place where every kind of command ends the run. A command that failed is already
        // counted in commands.
        if (!error.empty()) {
            outcome.error = where(command.line) + command.text + ": " + error;
            err << outcome.error << "\n";
            break;
        }
    }
    // Asked again because the loop looks only before a command: an exit requested by the last one,
    // or by one that also failed, would go unnoticed.
    if (core_.exitRequested()) {
        outcome.exited = true;
    }
    // A save that could not be written is a failed run, whatever the script checked.
    if (const platform::Storage* storage = core_.storage();
        outcome.error.empty() && storage != nullptr && !storage->firstWriteFailure().empty()) {
        outcome.error = storage->firstWriteFailure();
    }
    // So is a fault of the game, told on standard error when it happened.
    if (outcome.error.empty() && !core_.faults().empty()) {
        // Only the first fault is kept, and only if neither the script nor a failed save has set
        // the error, so the earlier cause is not overwritten.
        outcome.error = core_.faults().front();
    }
    summary();
    return outcome;
}

} // namespace app
