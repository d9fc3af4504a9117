#include "engine/packaged_level.h"

#include "platform/core/json_text.h"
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

std::string gameClassName(const Settings& settings) {
    return settings.gameClass.empty() ? gameClassName(settings.levelId) : settings.gameClass;
}

namespace {

// A file's JSON, a discarded value when the text is not JSON; nullopt when the file cannot be read.
std::optional<json> readJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        return std::nullopt;
    }
    return platform::parseJsonOrDiscarded(text.str());
}

std::vector<fs::path> artFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

using FileOfClass = std::map<std::string, std::string, std::less<>>;

// The classes of one folder's files into `classes`, over what is there from an earlier folder.
std::optional<ArtError> readFolder(const std::vector<fs::path>& files, json& classes,
                                   FileOfClass& fileOfClass) {
    FileOfClass own;
    for (const auto& path : files) {
        std::optional<json> read = readJson(path);
        if (!read) {
            return ArtError{path.string(), "(file)", "cannot be read"};
        }
        json& parsed = *read;
        if (parsed.is_discarded() || !parsed.is_object()) {
            return ArtError{path.string(), "(file)", "is not a JSON object"};
        }
        if (!parsed.contains("classes") || !parsed["classes"].is_object()) {
            return ArtError{path.string(), "classes", "the classes are missing"};
        }
        for (auto& [name, value] : parsed["classes"].items()) {
            // Each file may add its own parts to the game clip.
            if (name == kSharedGameParts && classes.contains(name) && value.is_object() &&
                value.contains("children") && value["children"].is_array() &&
                classes[name].contains("children") && classes[name]["children"].is_array()) {
                for (auto& part : value["children"]) {
                    classes[name]["children"].push_back(std::move(part));
                }
                continue;
            }
            if (const auto seen = own.find(name); seen != own.end()) {
                return ArtError{path.string(), "classes." + name, "is defined in " + seen->second + " too"};
            }
            own[name] = path.string();
            fileOfClass[name] = path.string();
            classes[name] = std::move(value);
        }
    }
    return std::nullopt;
}

} // namespace

platform::ArtResult readLevelArt(const std::string& module, const fs::path& engineArt,
                                 const fs::path& levelArt, const std::string& gameClass) {
    platform::ArtResult failed;
    failed.art.file = levelArt.string();
    const std::vector<fs::path> levelFiles = artFiles(levelArt);
    if (levelFiles.empty()) {
        failed.error = ArtError{levelArt.string(), "(folder)", "holds no art file"};
        return failed;
    }
    json classes = json::object();
    FileOfClass fileOfClass;
    if (auto error = readFolder(artFiles(engineArt), classes, fileOfClass)) {
        failed.error = std::move(error);
        return failed;
    }
    json shared = classes.contains(kSharedGameParts) ? classes[kSharedGameParts] : json::object();
    classes.erase(kSharedGameParts);
    if (auto error = readFolder(levelFiles, classes, fileOfClass)) {
        failed.error = std::move(error);
        return failed;
    }
    // The shared parts of the game clip go over the level's own children; a child of the same name in
    // the level's art replaces the shared one in its place, so a level's own popup still shows over
    // the title page's buttons as the shared one does.
    if (classes.contains(gameClass) && classes[gameClass].is_object() && shared.contains("children") &&
        shared["children"].is_array()) {
        json& game = classes[gameClass];
        if (!game.contains("children")) {
            game["children"] = json::array();
        }
        if (game["children"].is_array()) {
            const auto nameOf = [](const json& child) {
                return child.is_object() && child.contains("name") && child["name"].is_string()
                           ? child["name"].get<std::string>()
                           : std::string();
            };
            std::set<std::string> sharedNames;
            for (const json& child : shared["children"]) {
                sharedNames.insert(nameOf(child));
            }
            sharedNames.erase("");
            json merged = json::array();
            std::map<std::string, std::vector<json>> replacing;
            for (const json& child : game["children"]) {
                if (sharedNames.count(nameOf(child)) != 0) {
                    replacing[nameOf(child)].push_back(child);
                } else {
                    merged.push_back(child);
                }
            }
            for (const json& child : shared["children"]) {
                const auto own = replacing.find(nameOf(child));
                if (own == replacing.end()) {
                    merged.push_back(child);
                    continue;
                }
                for (json& replacement : own->second) {
                    merged.push_back(std::move(replacement));
                }
                replacing.erase(own);
            }
            game["children"] = std::move(merged);
        }
    }
    json merged = json::object();
    merged["module"] = module;
    merged["classes"] = std::move(classes);
    platform::ArtResult whole = platform::artFromJson(merged, levelArt.string());
    if (whole.ok()) {
        // A level's own drawing of a name goes before the engine's shared one.
        whole.error = platform::findDrawings(whole.art, {levelArt, engineArt});
    }
    if (!whole.ok()) {
        const std::string& entry = whole.error->entry;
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
    if (!fs::exists(path, ec)) {
        return std::nullopt;
    }
    const std::optional<json> read = readJson(path);
    if (!read) {
        return ArtError{path.string(), "(file)", "cannot be read"};
    }
    const json& parsed = *read;
    if (parsed.is_discarded() || !parsed.is_object() || !parsed.contains("itemNames") ||
        !parsed["itemNames"].is_object()) {
        return ArtError{path.string(), "itemNames", "is not an object of lists"};
    }
    std::vector<std::vector<std::string>> tables;
    for (const auto& [key, list] : parsed["itemNames"].items()) {
        std::size_t table = 0;
        if (key != "default") {
            const auto found = std::find(platform::kLanguageKeys.begin(), platform::kLanguageKeys.end(), key);
            if (found == platform::kLanguageKeys.end()) {
                return ArtError{path.string(), "itemNames." + key, "is not a language key"};
            }
            table = static_cast<std::size_t>(found - platform::kLanguageKeys.begin()) + 1;
        }
        if (!list.is_array() ||
            !std::all_of(list.begin(), list.end(), [](const json& n) { return n.is_string(); })) {
            return ArtError{path.string(), "itemNames." + key, "is not a list of names"};
        }
        if (tables.size() <= table) {
            tables.resize(table + 1);
        }
        tables[table] = list.get<std::vector<std::string>>();
    }
    level.itemNames = std::move(tables);
    return std::nullopt;
}

LevelDefinition packagedDefinition(const PackagedLevelSource& source) {
    LevelDefinition definition = source.definition ? source.definition() : LevelDefinition{};
    if (const auto error = readItemNames(source.levelArt, definition)) {
        throw std::runtime_error("the texts cannot be read: " + error->text());
    }
    return definition;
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
    const Settings settings = source_.definition ? source_.definition().settings : Settings{};
    const std::string gameClass = gameClassName(settings);
    platform::ArtResult whole = readLevelArt(space.module(), source_.engineArt, source_.levelArt, gameClass);
    artError_ = whole.error;
    read_.reset();
    if (whole.ok()) {
        for (const auto& [name, art] : whole.art.classes) {
            space.addArt(art);
        }
        read_ = ReadArt{gameClass, std::move(whole.art)};
    }
}

int PackagedLevelModule::levelId() {
    if (!levelId_) {
        levelId_ = source_.definition ? source_.definition().settings.levelId : 0;
    }
    return *levelId_;
}

std::shared_ptr<platform::DisplayObject> PackagedLevelModule::createRoot() {
    auto space = std::make_shared<platform::ClassSpace>(moduleName(source_.id));
    LevelDefinition definition = packagedDefinition(source_);
    levelId_ = definition.settings.levelId;
    const std::string gameClass = gameClassName(definition.settings);
    if (read_ && read_->gameClass == gameClass) {
        // This load's art, read for the class registration just before.
        for (auto& [name, art] : read_->art.classes) {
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
    const std::string name = moduleName(source.id);
    registry.add(name, [source = std::move(source), &sound] {
        return std::make_unique<PackagedLevelModule>(source, sound);
    });
}

} // namespace engine
