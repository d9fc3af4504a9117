// A packaged level module made of a level's definition and its art: the module "Game<id>" whose root
// is the level root around the game clip of class "GameMc_<level id>". The art is the engine's shared
// art (title page, task panel, inventory strip, message pages, buttons) with the level's own art over
// it: a class of the level replaces the engine's class of that name.
#pragma once

#include "engine/api/level.h"
#include "engine/api/packaging.h"
#include "engine/level_root.h"
#include "platform/runtime/art.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/display_object.h"
#include "platform/services/module.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Sound;
} // namespace platform

namespace engine {

std::string gameClassName(int levelId);
std::string gameClassName(const Settings& settings); // the level's own class name, else by its id

// The engine art's pseudo-class whose children (title and score page buttons, the game pages' bar,
// strip, task panel, message clip, flying copy) are placed on every level's game clip.
inline constexpr const char* kSharedGameParts = "GameMc";

// Reads the engine's art and the level's into one module: every *.json of each folder in name order
// (a class twice within one folder is an error), the level's classes replacing the engine's, and the
// shared game parts added to the class gameClass unless it has a child of that name. On an error
// nothing is added and the error names the file of the wrong class.
std::optional<platform::ArtError> loadLevelArt(platform::ClassSpace& space,
                                               const std::filesystem::path& engineArt,
                                               const std::filesystem::path& levelArt,
                                               const std::string& gameClass);
// The same art as a whole for a module of that name, without adding it anywhere.
platform::ArtResult readLevelArt(const std::string& module, const std::filesystem::path& engineArt,
                                 const std::filesystem::path& levelArt, const std::string& gameClass);

// The level's translated texts, beside its art (a sub-folder, so the art reader passes it by): the
// item names, one list per language key by item frame, "default" for the table the others fall back
// to, as {"itemNames": {"default": [...], "english": [...], ...}}.
inline constexpr const char* kItemNamesFile = "text/item_names.json";

// The item names of the level's folder into level.itemNames: [0] the default list, [n] the list of
// the n-th language key (an absent key an empty table). A folder without the file leaves the
// definition's own tables; an unreadable or malformed file is an error and changes nothing.
std::optional<platform::ArtError> readItemNames(const std::filesystem::path& levelArt,
                                                LevelDefinition& level);

// The module's root display object, carrying the level root.
class PackagedRoot : public platform::DisplayObject, public contract::LevelRoot {
public:
    PackagedRoot(LevelDefinition level, std::shared_ptr<platform::ClassSpace> classes,
                 platform::Sound& sound);

    void getAccess(contract::ShellHandle& shell, platform::Value accessRecord,
                   const std::string& languageKey) override {
        level_.getAccess(shell, std::move(accessRecord), languageKey);
    }
    int WalkThrough_url_no() const override { return level_.WalkThrough_url_no(); }
    void setWalkThrough_url_no(int levelId) override { level_.setWalkThrough_url_no(levelId); }
    contract::GameClip& gameMc() override { return level_.gameMc(); }
    std::shared_ptr<platform::Clip> display() override { return level_.display(); }

    engine::LevelRoot& level() { return level_; }

private:
    PackagedRoot(const std::string& gameClass, LevelDefinition&& level,
                 std::shared_ptr<platform::ClassSpace> classes, platform::Sound& sound);
    engine::LevelRoot level_;
};

class PackagedLevelModule : public platform::ModuleDefinition {
public:
    PackagedLevelModule(PackagedLevelSource source, platform::Sound& sound);
    void registerClasses(platform::ClassSpace& space) override;
    // Throws, with the reason, when the art cannot be read or the definition check finds a problem.
    std::shared_ptr<platform::DisplayObject> createRoot() override;

    // The art's error of the last load, if any.
    const std::optional<platform::ArtError>& artError() const { return artError_; }

private:
    // The art a load read for its class registration, kept for its root (read once per load).
    struct ReadArt {
        std::string gameClass;
        std::vector<std::shared_ptr<const platform::ClassArt>> classes;
    };
    int levelId();

    PackagedLevelSource source_;
    std::optional<ReadArt> read_;
    std::optional<LevelDefinition> definition_; // made for the class registration, kept for the root
    platform::Sound& sound_;
    std::optional<int> levelId_;
    std::optional<platform::ArtError> artError_;
};

} // namespace engine
