/*
 * Builds a playable level from a definition, a file of item names and two folders of JSON art. The
 * engine's files and then the level's are merged into one tree, which is turned into class art.
 * `registerClasses` reads the art and keeps it with the definition; the `createRoot` that follows
 * uses both up, and makes or reads them anew when they are not there. Errors in reading are passed
 * back as values until `createRoot` throws them, so a root is returned only when the art, the
 * texts and the definition check all succeed.
 */
#include "engine/packaged_level.h"

#include "platform/core/json_text.h"
#include "platform/core/json_tree.h"
#include "platform/runtime/language.h"
#include "platform/runtime/scroll_bar.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;
using platform::ArtError;

std::string moduleName(int id) {
    return "Game" + std::to_string(id);
}

std::string gameClassName(int levelId) {
    return "GameMc_" + std::to_string(levelId);
}

// A class named in the settings wins; otherwise level 12 gives "GameMc_12".
std::string gameClassName(const Settings& settings) {
    return settings.gameClass.empty() ? gameClassName(settings.levelId) : settings.gameClass;
}

namespace {

// A file's JSON, a discarded value when the text is not JSON; nullopt when the file cannot be read.
std::optional<json> readJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // Tests the file stream, not `text`: an empty file marks only `text` as failed, so it counts
    // as read and is left for the parser to judge.
    if (!in) {
        return std::nullopt;
    }
    return platform::parseJsonOrDiscarded(text.str());
}

std::vector<fs::path> artFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory order is not specified. Sorting fixes the order in which shared parts are stacked
    // and which file a duplicate is reported against.
    std::sort(files.begin(), files.end());
    return files;
}

using FileOfClass = std::map<std::string, std::string, std::less<>>;
using platform::JsonMember;
using platform::JsonNode;
using platform::JsonTree;
// Keyed by views into the trees of the files, which outlive it.
using ClassNodes = std::map<std::string_view, const JsonNode*>;

// A file's text; nullopt when the file cannot be read.
std::optional<std::string> readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        return std::nullopt;
    }
    return std::move(text).str();
}

// The level's art as one document put together from the files, its nodes in the files' trees and in
// `made` (the nodes of the merge); nothing is copied but the lists that the merge changes.
struct ArtDocument {
    std::vector<JsonTree> files;
    JsonTree made;
};

// An object's members with `key` set to `value` (added when it was not there).
const JsonNode& withMember(JsonTree& made, const JsonNode& object, std::string_view key,
                           const JsonNode& value) {
    // Copies the list of members but not their values, so the given object stays as it was and the
    // new one shares its nodes.
    std::vector<JsonMember> members(object.members().begin(), object.members().end());
    members.push_back({key, &value}); // the last of a key is kept
    return made.makeObject(members);
}

bool hasChildList(const JsonNode& object) {
    const JsonNode* children = object.member("children");
    return children != nullptr && children->isArray();
}

// The classes of one folder's files into `classes`, over what is there from an earlier folder.
std::optional<ArtError> readFolder(const std::vector<fs::path>& files, ClassNodes& classes,
                                   FileOfClass& fileOfClass, ArtDocument& document) {
    // Begins empty for each folder, so two files of one folder may not define the same class,
    // while a class from an earlier folder may be replaced.
    FileOfClass own;
    for (const auto& path : files) {
        std::optional<std::string> text = readText(path);
        if (!text) {
            return ArtError{path.string(), "(file)", "cannot be read"};
        }
        std::optional<JsonTree> read = JsonTree::parse(std::move(*text), platform::kJsonTextMaxDepth);
        if (!read || !read->root().isObject()) {
            return ArtError{path.string(), "(file)", "is not a JSON object"};
        }
        const JsonNode* fileClasses = read->root().member("classes");
        if (fileClasses == nullptr || !fileClasses->isObject()) {
            return ArtError{path.string(), "classes", "the classes are missing"};
        }
        // `fileClasses` was taken before this move and is used after it, and later files may make
        // the vector move its trees again. All of this relies on a tree's nodes staying in place
        // when the tree is moved.
        document.files.push_back(std::move(*read));
        const std::string file = path.string();
        for (const JsonMember& m : fileClasses->members()) {
            const std::string_view name = m.key;
            const JsonNode& value = *m.value;
            // Each file may add its own parts to the game clip.
            if (name == kSharedGameParts) {
                // Two files with 2 and 3 parts leave one list of 5, in file order. When either
                // side lacks a child list, the entry goes on to the duplicate test like any other
                // class.
                if (const auto there = classes.find(name); there != classes.end() && value.isObject() &&
                                                           hasChildList(value) &&
                                                           hasChildList(*there->second)) {
                    std::vector<const JsonNode*> parts;
                    for (const JsonNode* part : there->second->member("children")->items()) {
                        parts.push_back(part);
                    }
                    for (const JsonNode* part : value.member("children")->items()) {
                        parts.push_back(part);
                    }
                    there->second = &withMember(document.made, *there->second, "children",
                                                document.made.makeArray(parts));
                    continue;
                }
            }
            if (const auto seen = own.find(name); seen != own.end()) {
                return ArtError{file, "classes." + std::string(name),
                                "is defined in " + seen->second + " too"};
            }
            own[std::string(name)] = file;
            // The later folder overwrites the entry, so an error in the art names the file whose
            // class is in use.
            fileOfClass[std::string(name)] = file;
            classes[name] = &value;
        }
    }
    return std::nullopt;
}

// A child that is no object, or whose name is missing or not a string, gives an empty name.
std::string childName(const JsonNode* child) {
    const JsonNode* name = child->isObject() ? child->member("name") : nullptr;
    return name != nullptr && name->isString() ? std::string(*name->text()) : std::string();
}

} // namespace

platform::ArtResult readLevelArt(const std::string& module, const fs::path& engineArt,
                                 const fs::path& levelArt, const std::string& gameClass) {
    platform::ArtResult failed;
    failed.art.file = levelArt.string();
    const std::vector<fs::path> levelFiles = artFiles(levelArt);
    // The level must bring at least one art file; an engine folder without any is accepted.
    if (levelFiles.empty()) {
        failed.error = ArtError{levelArt.string(), "(folder)", "holds no art file"};
        return failed;
    }
    ArtDocument document;
    ClassNodes classes;
    FileOfClass fileOfClass;
    if (auto error = readFolder(artFiles(engineArt), classes, fileOfClass, document)) {
        failed.error = std::move(error);
        return failed;
    }
    const JsonNode* shared = nullptr;
    if (const auto found = classes.find(kSharedGameParts); found != classes.end()) {
        shared = found->second;
        // Taken out before the level's files are read: these parts are merged into the game class
        // below and are not a class of their own. The node stays valid, as `document` owns it.
        classes.erase(found);
    }
    if (auto error = readFolder(levelFiles, classes, fileOfClass, document)) {
        failed.error = std::move(error);
        return failed;
    }
    // The shared parts of the game clip go over the level's own children; a child of the same name in
    // the level's art replaces the shared one in its place, so a level's own popup still shows over
    // the title page's buttons as the shared one does.
    const auto game = classes.find(gameClass);
    if (game != classes.end() && game->second->isObject() && shared != nullptr && hasChildList(*shared)) {
        const JsonNode* ownChildren = game->second->member("children");
        // A game class without children receives the shared list as it is. One whose "children" is
        // not a list is left unmerged.
        if (ownChildren == nullptr || ownChildren->isArray()) {
            const auto sharedChildren = shared->member("children")->items();
            std::set<std::string> sharedNames;
            for (const JsonNode* child : sharedChildren) {
                sharedNames.insert(childName(child));
            }
            // Nameless children must not match each other, or a nameless child of the level would
            // push out a nameless shared one.
            sharedNames.erase("");
            std::vector<const JsonNode*> merged;
            // A list for each name, since the level may have several children of one name; they
            // all take the shared child's place, in their own order.
            std::map<std::string, std::vector<const JsonNode*>> replacing;
            if (ownChildren != nullptr) {
                for (const JsonNode* child : ownChildren->items()) {
                    if (sharedNames.count(childName(child)) != 0) {
                        replacing[childName(child)].push_back(child);
                    } else {
                        merged.push_back(child);
                    }
                }
            }
            // Own children [bg, popup] over shared [title, popup, menu] become [bg, title, popup,
            // menu], with the level's popup in the shared one's place.
            for (const JsonNode* child : sharedChildren) {
                const auto replaced = replacing.find(childName(child));
                if (replaced == replacing.end()) {
                    merged.push_back(child);
                    continue;
                }
                merged.insert(merged.end(), replaced->second.begin(), replaced->second.end());
                // Used once: if the shared list repeats a name, its later child stays, and the
                // level's children are not placed twice.
                replacing.erase(replaced);
            }
            game->second =
                &withMember(document.made, *game->second, "children", document.made.makeArray(merged));
        }
    }
    std::vector<JsonMember> classMembers;
    classMembers.reserve(classes.size());
    for (const auto& [name, node] : classes) {
        classMembers.push_back({name, node});
    }
    const JsonMember rootMembers[] = {{"module", &document.made.makeString(module)},
                                      {"classes", &document.made.makeObject(classMembers)}};
    platform::ArtResult whole =
        platform::artFromTree(document.made.makeObject(rootMembers), levelArt.string());
    // Drawings are looked up only for art that was converted without error. Their own error goes
    // into the same field, so the check below handles both.
    if (whole.ok()) {
        // A level's own drawing of a name goes before the engine's shared one.
        whole.error = platform::findDrawings(whole.art, {levelArt, engineArt});
    }
    if (!whole.ok()) {
        const std::string& entry = whole.error->entry;
        // Swaps the folder in the error for the file that defines the class:
        // "classes.Door.children[2]" is cut to "Door", which is then looked up. Entries of another
        // form keep the folder.
        if (entry.rfind("classes.", 0) == 0) {
            const std::string rest = entry.substr(8);
            if (const auto found = fileOfClass.find(rest.substr(0, rest.find_first_of(".[")));
                found != fileOfClass.end()) {
                whole.error->file = found->second;
            }
        }
    }
    return whole;
}

// Adds nothing to the space unless the whole art was read, so a failure leaves no half-filled
// space.
std::optional<ArtError> loadLevelArt(platform::ClassSpace& space, const fs::path& engineArt,
                                     const fs::path& levelArt, const std::string& gameClass) {
    platform::ArtResult whole = readLevelArt(space.module(), engineArt, levelArt, gameClass);
    if (!whole.ok()) {
        return whole.error;
    }
    for (auto& [name, art] : whole.art.classes) {
        space.addArt(std::move(art));
    }
    return std::nullopt;
}

std::optional<ArtError> readItemNames(const fs::path& levelArt, LevelDefinition& level) {
    const fs::path path = levelArt / kItemNamesFile;
    std::error_code ec;
    // The file is optional: without it the read succeeds and the definition keeps the names it
    // came with.
    if (!fs::exists(path, ec)) {
        return std::nullopt;
    }
    const std::optional<json> read = readJson(path);
    if (!read) {
        return ArtError{path.string(), "(file)", "cannot be read"};
    }
    const json& parsed = *read;
    // The order matters: indexing a constant JSON object by a key it lacks is undefined, so
    // `contains` has to be asked first.
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("itemNames") ||
        !parsed["itemNames"].is_object()) {
        return ArtError{path.string(), "itemNames", "is not an object of lists"};
    }
    // Collected apart and moved in at the end, so an error halfway leaves the level's names
    // unchanged.
    std::vector<std::vector<std::string>> tables;
    for (const auto& [key, list] : parsed["itemNames"].items()) {
        std::size_t table = 0;
        if (key != "default") {
            const auto found = std::find(platform::kLanguageKeys.begin(), platform::kLanguageKeys.end(), key);
            if (found == platform::kLanguageKeys.end()) {
                return ArtError{path.string(), "itemNames." + key, "is not a language key"};
            }
            // Table 0 is the default, so a language takes its index plus one: the first key goes
            // to table 1, the third to table 3.
            table = static_cast<std::size_t>(found - platform::kLanguageKeys.begin()) + 1;
        }
        if (!list.is_array() ||
            !std::all_of(list.begin(), list.end(), [](const json& n) { return n.is_string(); })) {
            return ArtError{path.string(), "itemNames." + key, "is not a list of names"};
        }
        // Keys may come in any order and some may be absent. A file with the third language alone
        // gives four tables, the first three empty.
        if (tables.size() <= table) {
            tables.resize(table + 1);
        }
        tables[table] = list.get<std::vector<std::string>>();
    }
    level.itemNames = std::move(tables);
    return std::nullopt;
}

namespace {

// Turns a read error into an exception, because the definition itself is the return value.
LevelDefinition withTexts(const PackagedLevelSource& source, LevelDefinition definition) {
    if (const auto error = readItemNames(source.levelArt, definition)) {
        throw std::runtime_error("the texts cannot be read: " + error->text());
    }
    return definition;
}

} // namespace

LevelDefinition packagedDefinition(const PackagedLevelSource& source) {
    return withTexts(source, source.definition ? source.definition() : LevelDefinition{});
}

// The class name is read before the definition moves: the private constructor takes the definition
// by reference, so nothing is moved until level_ is built from it.
PackagedRoot::PackagedRoot(LevelDefinition level, std::shared_ptr<platform::ClassSpace> classes,
                           platform::Sound& sound)
    : PackagedRoot(gameClassName(level.settings), std::move(level), std::move(classes), sound) {}

PackagedRoot::PackagedRoot(const std::string& gameClass, LevelDefinition&& level,
                           std::shared_ptr<platform::ClassSpace> classes, platform::Sound& sound)
    : level_(std::move(level), std::move(classes), gameClass, sound) {}

PackagedLevelModule::PackagedLevelModule(PackagedLevelSource source, platform::Sound& sound)
    : source_(std::move(source)), sound_(sound) {}

void PackagedLevelModule::registerClasses(platform::ClassSpace& space) {
    // The definition is made once per load: here for its game class, then for the root.
    definition_ = source_.definition ? source_.definition() : LevelDefinition{};
    levelId_ = definition_->settings.levelId;
    const std::string gameClass = gameClassName(definition_->settings);
    platform::ArtResult whole = readLevelArt(space.module(), source_.engineArt, source_.levelArt, gameClass);
    // Kept, not thrown. With `read_` left empty, `createRoot` reads the art again, and that second
    // result decides whether the load fails.
    artError_ = whole.error;
    // Art left from an earlier load must not reach the next root.
    read_.reset();
    if (whole.ok()) {
        // Both spaces share each class's art: it never changes once read.
        ReadArt read{gameClass, {}};
        read.classes.reserve(whole.art.classes.size());
        for (auto& [name, art] : whole.art.classes) {
            read.classes.push_back(std::make_shared<const platform::ClassArt>(std::move(art)));
            space.addArt(read.classes.back());
        }
        read_ = std::move(read);
    }
}

// The definition is made just for its number when no load has supplied one, and the number is then
// kept. A source without a definition function gives 0.
int PackagedLevelModule::levelId() {
    if (!levelId_) {
        levelId_ = source_.definition ? source_.definition().settings.levelId : 0;
    }
    return *levelId_;
}

std::shared_ptr<platform::DisplayObject> PackagedLevelModule::createRoot() {
    auto space = std::make_shared<platform::ClassSpace>(moduleName(source_.id));
    std::optional<LevelDefinition> made = std::move(definition_);
    // Moving from an optional leaves it engaged around an emptied value. Without the reset, a
    // second `createRoot` would build its root from that instead of making a new definition.
    definition_.reset();
    LevelDefinition definition = made ? withTexts(source_, std::move(*made)) : packagedDefinition(source_);
    levelId_ = definition.settings.levelId;
    const std::string gameClass = gameClassName(definition.settings);
    // The shared parts were merged into the class of this name, so art read for another game class
    // cannot be used.
    if (read_ && read_->gameClass == gameClass) {
        // This load's art, read for the class registration just before.
        for (auto& art : read_->classes) {
            // Moves the pointers out, so the kept list is good for one root; the reset below
            // discards it.
            space->addArt(std::move(art));
        }
        artError_.reset();
    } else {
        artError_ = loadLevelArt(*space, source_.engineArt, source_.levelArt, gameClass);
    }
    read_.reset();
    // A level without its art, or with a definition that names what is not there, cannot be played:
    // the load fails with the reason, for the host to show.
    if (artError_) {
        throw std::runtime_error("the art cannot be read: " + artError_->text());
    }
    space->add<platform::ScrollBar>("InvScrollBar");
    auto root = std::make_shared<PackagedRoot>(std::move(definition), space, sound_);
    // The check can be read only once the level is built. With three problems the message gives
    // the first one's text and "(and 2 more)".
    if (const std::vector<DefinitionProblem>& problems = root->level().problems(); !problems.empty()) {
        std::string reason = "the definition check failed: " + problems.front().text();
        if (problems.size() > 1) {
            reason += " (and " + std::to_string(problems.size() - 1) + " more)";
        }
        throw std::runtime_error(reason);
    }
    return root;
}

void registerPackagedLevel(platform::ModuleRegistry& registry, PackagedLevelSource source,
                           platform::Sound& sound) {
    // The name is taken before `source` is moved into the factory. The factory gives each module
    // its own copy of the source but just a reference to the sound, which must outlive the
    // registry's use of it.
    const std::string name = moduleName(source.id);
    registry.add(name, [source = std::move(source), &sound] {
        return std::make_unique<PackagedLevelModule>(source, sound);
    });
}

} // namespace engine
