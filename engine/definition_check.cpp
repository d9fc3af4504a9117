/*
 * Compares a level's tables with its flag rows, its scene table and the art of its game clip, and
 * gathers the mismatches as problem rows instead of stopping at the first. checkDefinition walks
 * the tables in order and hands their names to one Checker, whose small methods look them up and
 * report. contributedRefs turns hints and kit rows into names of the same kind, which the caller
 * passes in as extra. Lookups on the game clip stay silent when its class has no art, so that one
 * cause does not bring a problem for every name. The road check runs last, and needs that art too.
 */
#include "engine/definition_check.h"

#include "engine/hints/hint_refs.h"
#include "engine/view_roads.h"

#include <algorithm>
#include <set>
#include <sstream>

namespace engine {

// Joins the parts with colons, for example "level 7: scenes: zoom3: no such label on the game
// clip".
std::string DefinitionProblem::text() const {
    return "level " + std::to_string(level) + ": " + table + ": " + name + ": " + message;
}

DefinitionRefs contributedRefs(const LevelDefinition& level) {
    DefinitionRefs refs;
    addHintRefs(level.hints, refs);
    for (const kit::Instance& row : level.kit) {
        const kit::Place& place = kit::placeOf(row);
        const std::string& view = place.view;
        // A row without a view adds no scene entry, and its paths below carry an empty scene, so
        // they may match on any frame.
        if (!view.empty()) {
            // The third field holds no scene here but the row's path, or its class name when the
            // path is empty; Checker::scene gets it as what and puts it in the message.
            refs.scenes.push_back({"kit", view, place.path.empty() ? place.className : place.path});
        }
        for (std::string& path : kit::pathsOf(row)) {
            refs.paths.push_back({"kit", std::move(path), view});
        }
        for (std::string& flag : kit::flagsOf(row)) {
            refs.flags.push_back({"kit", std::move(flag), ""});
        }
    }
    return refs;
}

namespace {

// The state of one run: level and art are held by reference and must outlive it, and problems
// grows in the order of the calls.
class Checker {
public:
    Checker(const LevelDefinition& level, const platform::ClassSpace& art, const std::string& gameClass)
        : level_(level), art_(art), game_(art.art(gameClass)) {
        // A flag counts as declared when the engine's own rows or the level's table hold it. The
        // cast gives both pointers one type, since engineRows_ is not const here and level.flags
        // is.
        for (const FlagTable* table : {static_cast<const FlagTable*>(&engineRows_), &level.flags}) {
            for (const FlagRow& row : table->rows()) {
                declared_.insert(row.name);
            }
        }
        // Reported once here; label, path and frame then return early on the null game_.
        if (game_ == nullptr) {
            report("art", gameClass, "the game clip's class has no art");
        }
    }

    std::vector<DefinitionProblem> problems;

    void report(std::string table, std::string name, std::string message) {
        problems.push_back({level_.settings.levelId, std::move(table), std::move(name), std::move(message)});
    }

    // An empty name means that the row leaves the field unused, so it passes.
    void flag(const std::string& table, const std::string& name) {
        if (!name.empty() && declared_.count(name) == 0) {
            report(table, name, "flag not declared in the level's flag table");
        }
    }
    void flags(const std::string& table, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            flag(table, name);
        }
    }
    // Numbered flags: prefix "lock" with n = 3 checks lock1, lock2 and lock3, and an n below 1
    // checks nothing.
    void flags(const std::string& table, const std::string& prefix, int n) {
        for (int k = 1; k <= n; ++k) {
            flag(table, prefix + std::to_string(k));
        }
    }

    // The frame that carries the label, or 0 when there is none; callers read 0 as "not found".
    int frameOf(const std::string& label) const {
        if (game_ != nullptr) {
            for (const auto& [frame, name] : game_->labels) {
                if (name == label) {
                    return frame;
                }
            }
        }
        return 0;
    }
    void label(const std::string& table, const std::string& name) {
        if (game_ != nullptr && frameOf(name) == 0) {
            report(table, name, "no such label on the game clip");
        }
    }
    bool isScene(const std::string& name) const {
        for (const Scene& s : level_.scenes) {
            if (s.label == name) {
                return true;
            }
        }
        return false;
    }

    // The path names a child of the game clip placed on the scene's frame (any frame without one),
    // then children of its class.
    void path(const std::string& table, const std::string& path, const std::string& scene) {
        if (game_ == nullptr || path.empty()) {
            return;
        }
        // Frame 0 switches the placement test off; a scene whose label the clip lacks gives 0 as
        // well, so its paths are still looked up by name.
        const int frame = scene.empty() ? 0 : frameOf(scene);
        std::stringstream parts(path);
        std::string part;
        const platform::ClassArt* in = game_;
        bool first = true;
        while (std::getline(parts, part, '.')) {
            // The class of the part before has no art. A path may end at such an object, but
            // nothing can be looked up inside it.
            if (in == nullptr) {
                report(table, path, "\"" + part + "\" is inside an object without children");
                return;
            }
            const platform::ChildArt* found = nullptr;
            for (const platform::ChildArt& child : in->children) {
                // A to of 0 means that the child stays to the end: from 12 and to 0 in a class of
                // 40 frames cover frames 12 to 40.
                const int last = child.to == 0 ? in->frames : child.to;
                // Just the first part is tied to the scene's frame. For "door.handle" in a scene
                // on frame 7, door must be placed on frame 7, while handle may sit on any frame of
                // door's class.
                if (child.name == part && (!first || frame == 0 || (frame >= child.from && frame <= last))) {
                    found = &child;
                    break;
                }
            }
            if (found == nullptr) {
                report(table, path,
                       first && frame != 0 ? "names no object of the game clip on \"" + scene + "\""
                                           : "names no object (\"" + part + "\" is missing)");
                return;
            }
            in = art_.art(found->className);
            first = false;
        }
    }

    // A view that a table names, when the game clip has its label, is still in the scene table.
    void scene(const std::string& table, const std::string& name, const std::string& what = "") {
        // Without what, a name that is no label of the clip passes here too; with what, a view
        // missing from the scene table is reported whether or not the clip has the label.
        if (name.empty() || isScene(name) || (what.empty() && frameOf(name) == 0)) {
            return;
        }
        report(table, name,
               "no such scene in the scene table" +
                   (what.empty() ? std::string() : " (the row of " + what + ")"));
    }

    // The overlay on the game clip has the frame, and the holders are placed over it.
    void frame(const FrameRef& ref) {
        // Three tests, each needing the one before: the overlay is placed on the game clip, it has
        // the frame, and the holders are on that frame.
        if (game_ == nullptr) {
            return;
        }
        const platform::ClassArt* overlay = nullptr;
        bool placed = false;
        for (const platform::ChildArt& child : game_->children) {
            if (child.name == ref.overlay) {
                placed = true;
                overlay = art_.art(child.className);
                break;
            }
        }
        const std::string where = ref.overlay + " frame " + std::to_string(ref.frame);
        if (!placed) {
            report(ref.table, ref.row,
                   "needs " + where + ", and " + ref.overlay + " is not on the game clip");
            return;
        }
        // An overlay whose class has no art counts as one frame without children, so frame 1
        // passes the range test but a named holder is still missing.
        const int frames = overlay != nullptr ? overlay->frames : 1;
        if (ref.frame < 1 || ref.frame > frames) {
            report(ref.table, ref.row,
                   "needs " + where + ", and " + ref.overlay + " has " + std::to_string(frames) + " frames");
            return;
        }
        const std::vector<platform::ChildArt> none;
        std::string missing;
        for (const std::string& holder : ref.holders) {
            bool found = false;
            for (const platform::ChildArt& child : overlay != nullptr ? overlay->children : none) {
                const int last = child.to == 0 ? frames : child.to;
                // Several children may share the holder's name on different spans of frames, so
                // one that misses the frame does not end the search.
                found = found || (child.name == holder && ref.frame >= child.from && ref.frame <= last);
            }
            if (!found) {
                missing += (missing.empty() ? "" : ", ") + holder;
            }
        }
        // All missing holders of the row go into a single problem, their names joined by commas.
        if (!missing.empty()) {
            report(ref.table, ref.row, "needs " + where + " with " + missing + ", which it lacks");
        }
    }

    // A hint pass writes a room-hint entry that the hints keep (as many as the hotspot ids, or the
    // settings' count when larger), once its flags are set.
    void hintPasses(const std::string& table, const std::vector<HintPass>& passes) {
        // With 12 hotspot ids and a settings count of 20, entries is 20 and the valid ids run from
        // 0 to 19. The floor of one entry keeps entries - 1 below from wrapping round when both
        // are 0.
        const std::size_t entries = std::max(
            {level_.hints.main1Arr.size(), level_.hints.settings.suppressionEntries, std::size_t{1}});
        for (const HintPass& p : passes) {
            if (p.hid < 0 || static_cast<std::size_t>(p.hid) >= entries) {
                report(table, std::to_string(p.hid),
                       "room-hint entry outside 0 .. " + std::to_string(entries - 1));
            }
            flags(table, p.allSet);
        }
    }

    // The scene is the view the steps belong to, so that a step's clip must be placed on that
    // view's frame; a step without a clip passes path() unchecked.
    void timed(const std::string& table, const std::vector<TimedStep>& steps, const std::string& scene) {
        for (const TimedStep& t : steps) {
            flags(table, t.when);
            path(table, t.clip, scene);
            if (!t.view.empty()) {
                label(table, t.view); // a view or a page ("cong")
            }
        }
    }

    void item(const std::string& table, int frame) {
        // Item frames count from 1, so 0 is refused like a frame above itemFrames.
        if (frame < 1 || frame > level_.settings.itemFrames) {
            report(table, std::to_string(frame),
                   "item frame outside 1 .. " + std::to_string(level_.settings.itemFrames));
        }
    }

private:
    const LevelDefinition& level_;
    const platform::ClassSpace& art_;
    const platform::ClassArt* game_;
    // Built from level_.settings, so this member has to stay declared after level_; the
    // constructor's body then reads its rows.
    FlagTable engineRows_ = FlagTable::engineRows(level_.settings);
    std::set<std::string> declared_;
};

} // namespace

// Runs the whole check and returns the problems, none when nothing was found. Settings come first,
// then the level's own tables, then the names in extra, then the roads.
std::vector<DefinitionProblem> checkDefinition(const LevelDefinition& level, const platform::ClassSpace& art,
                                               const std::string& gameClass, const DefinitionRefs& extra) {
    Checker c(level, art, gameClass);
    const Settings& s = level.settings;

    for (const char* page : {"start", "inst", "game", "cong"}) {
        c.label("pages", page);
    }
    c.label("pages", s.finalLabel);
    // "start" is already in the list of pages above; testing it again would report the same
    // missing label twice.
    if (s.playAgainTarget != "start") {
        c.label("pages", s.playAgainTarget);
    }
    c.flag("settings", s.barFullFlag);
    for (int frame : s.stackFrames) {
        c.item("stackFrames", frame);
    }
    // The empty slot's frame must lie above the items: with 30 item frames, 31 is the lowest it
    // can be, or an empty slot would look like an item.
    if (s.emptySlotFrame <= s.itemFrames) {
        c.report("settings", std::to_string(s.emptySlotFrame), "the empty slot frame is an item frame");
    }

    for (const Scene& scene : level.scenes) {
        c.label("scenes", scene.label);
        if (!scene.backFrame.empty()) {
            c.label("scenes", scene.backFrame);
            // The label test above covers the clip; this one asks for a row in the scene table
            // when the clip does have the label.
            c.scene("scenes", scene.backFrame);
        }
        c.flag("scenes", scene.message.whileFalse);
        c.flags("scenes", scene.message.untilAll);
        c.flags("scenes", scene.sets);
        for (const SceneHide& h : scene.hides) {
            c.path("scenes", h.path, scene.label);
            c.flags("scenes", h.allSet);
            c.flags("scenes", h.allUnset);
        }
        c.hintPasses("scenes", scene.hintPasses);
        c.timed("scenes", scene.later, scene.label);
    }
    for (const NameRoute& r : level.nameRoutes) {
        c.scene("nameRoutes", r.view);
        c.flags("nameRoutes", r.whileSet);
        c.flags("nameRoutes", r.whileUnset);
    }
    c.hintPasses("pickupHintPasses", level.pickupHintPasses);
    for (const UsedUpItem& u : level.usedUp) {
        c.item("usedUp", u.item);
        c.flags("usedUp", u.when);
    }
    for (const TaskByFlags& t : level.tasksByFlags) {
        if (t.task < 1 || t.task > 3) {
            c.report("tasksByFlags", std::to_string(t.task), "task outside 1 .. 3");
        }
        c.flags("tasksByFlags", t.flags);
    }
    for (const Examine& e : level.examine) {
        c.item("examine", e.item);
        // isScene is asked directly because scene() would let a name without a label pass. A name
        // missing from both the table and the clip gives two problems.
        if (!c.isScene(e.inner)) {
            c.report("examine", e.inner, "no such scene in the scene table");
        }
        c.label("examine", e.inner);
    }
    // Entry 0 is passed over; the close-ups are checked from entry 1 on.
    for (std::size_t i = 1; i < level.main2Arr.size(); ++i) {
        if (level.main2Arr[i].empty()) {
            continue; // a hint number without a close-up
        }
        c.label("main2Arr", level.main2Arr[i]);
    }
    for (const std::string& button : level.innerViewButtons) {
        c.label("innerViewButtons", button);
    }
    for (std::size_t t = 0; t < level.itemNames.size(); ++t) {
        const auto& names = level.itemNames[t];
        // One entry more than there are items is allowed: 30 item frames permit a list of 31
        // names.
        if (names.size() > static_cast<std::size_t>(s.itemFrames) + 1) {
            c.report("itemNames", std::to_string(t), "names more items than the level has");
        }
    }

    for (const DropRule& rule : level.dropRules) {
        if (!c.isScene(rule.scene)) {
            c.report("dropRules", rule.scene, "no such scene in the scene table");
        }
        c.item("dropRules", rule.item);
        c.flag("dropRules", rule.useFlag);
        c.flag("dropRules", rule.counter);
        c.flag("dropRules", rule.keptUnless);
        c.flags("dropRules", rule.needs);
        c.flags("dropRules", rule.lentUntilPrefix, rule.lentUntilCount);
        if (rule.target.empty()) {
            c.report("dropRules", rule.scene + " item " + std::to_string(rule.item),
                     "the rule names no target");
        }
        c.path("dropRules", rule.target, rule.scene);
        // Joined to an empty target, the path would begin with a dot, and its empty first part
        // would be reported on top of the missing target.
        if (!rule.target.empty() && !rule.hitArea.empty()) {
            c.path("dropRules", rule.target + "." + rule.hitArea, rule.scene);
        }
        c.path("dropRules", rule.receiver, rule.scene);
        c.path("dropRules", rule.alsoPlay, rule.scene);
        c.flags("dropRules", rule.socketPrefix, rule.socketCount);
        if (!rule.target.empty() && !rule.show.empty()) {
            c.path("dropRules", rule.target + "." + rule.show, rule.scene);
        }
        // Both halves are needed: the counter flag's name and a count of at least 1.
        if (rule.use == ItemUse::Counted && (rule.counter.empty() || rule.count < 1)) {
            c.report("dropRules", rule.target, "a counted rule needs its counter and count");
        }
        c.timed("dropRules", rule.later, rule.scene);
        if (rule.set) {
            c.flags("dropRules", rule.set->prefix, rule.set->count);
            c.flag("dropRules", rule.set->setFlag);
            c.path("dropRules", rule.set->receiver, rule.scene);
        }
    }

    for (const TableRef& ref : extra.flags) {
        c.flag(ref.table, ref.name);
    }
    for (const TableRef& ref : extra.labels) {
        // label() has no test for empty names, unlike flag(), path() and scene(), so they are
        // dropped here.
        if (!ref.name.empty()) {
            c.label(ref.table, ref.name);
        }
    }
    for (const TableRef& ref : extra.scenes) {
        // For these entries ref.scene is the description of the row that names the view, passed on
        // as what.
        c.scene(ref.table, ref.name, ref.scene);
    }
    for (const TableRef& ref : extra.paths) {
        c.path(ref.table, ref.name, ref.scene);
    }
    for (const FrameRef& ref : extra.frames) {
        c.frame(ref);
    }
    if (art.art(gameClass) != nullptr) {
        for (RoadProblem& p : checkRoads(level, artNames(art, gameClass))) {
            c.report("roads", std::move(p.view), std::move(p.message));
        }
    }
    // problems is a member of c and not a local variable, so a plain return would copy the list.
    return std::move(c.problems);
}

} // namespace engine
