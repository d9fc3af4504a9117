#include "levels/packaged.h"

#include "engine/level_root.h"
#include "levels/level1/level1.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/scroll_bar.h"

#include <functional>
#include <string>

namespace levels {

namespace {

namespace fs = std::filesystem;

// The root display object of a packaged level carries the engine's level root.
class PackagedRoot : public platform::DisplayObject, public contract::LevelRoot {
public:
    PackagedRoot(engine::LevelDefinition level, std::shared_ptr<platform::ClassSpace> space,
                 const std::string& gameClass, platform::Sound& sound)
        : level_(std::move(level), std::move(space), gameClass, sound) {}

    void getAccess(contract::ShellHandle& shell, platform::Value record, const std::string& key) override {
        level_.getAccess(shell, std::move(record), key);
    }
    int WalkThrough_url_no() const override { return level_.WalkThrough_url_no(); }
    void setWalkThrough_url_no(int id) override { level_.setWalkThrough_url_no(id); }
    contract::GameClip& gameMc() override { return level_.gameMc(); }
    std::shared_ptr<platform::Clip> display() override { return level_.display(); }

private:
    engine::LevelRoot level_;
};

class PackagedLevel : public platform::ModuleDefinition {
public:
    PackagedLevel(std::function<engine::LevelDefinition()> define, std::string gameClass, fs::path art,
                  platform::Sound& sound)
        : define_(std::move(define)), gameClass_(std::move(gameClass)), art_(std::move(art)), sound_(sound) {}

    void registerClasses(platform::ClassSpace& space) override { (void)space.loadArtFolder(art_); }
    std::shared_ptr<platform::DisplayObject> createRoot() override {
        auto space = std::make_shared<platform::ClassSpace>(art_.filename().string());
        if (space->loadArtFolder(art_)) {
            return nullptr; // broken art is a module that fails to load
        }
        space->add<platform::ScrollBar>("InvScrollBar");
        return std::make_shared<PackagedRoot>(define_(), std::move(space), gameClass_, sound_);
    }

private:
    std::function<engine::LevelDefinition()> define_;
    std::string gameClass_;
    fs::path art_;
    platform::Sound& sound_;
};

} // namespace

void registerPackagedLevels(platform::ModuleRegistry& registry, const fs::path& resourceDir,
                            platform::Sound& sound) {
    const std::string name = "Game" + std::to_string(level1::kLevelId);
    registry.add(name, [art = resourceDir / name, &sound] {
        return std::make_unique<PackagedLevel>(level1::definition, level1::kGameClass, art, sound);
    });
}

} // namespace levels
