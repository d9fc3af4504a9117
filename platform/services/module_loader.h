// Loads one module at a time, packaged (by name from the registry) or downloaded (a file in app
// storage), and holds its root and class space until unloaded. Every event comes on a later turn.
// A downloaded module's bytes are checked against the publisher key before anything of them is
// opened, on every load: a missing or wrong signature ("<file>.sig" beside it) is a load error.
#pragma once

#include "platform/runtime/scheduler.h"
#include "platform/services/http.h"
#include "platform/services/module.h"
#include "platform/services/signature.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

class Settings;

// The publisher key that the settings hold ("modulePublicKey"); none when it is empty or malformed.
std::optional<PublicKey> publisherKey(const Settings& settings);

class ModuleLoader {
public:
    struct Handlers {
        std::function<void(HttpProgress)> progress; // bytes of the module file read
        std::function<void()> complete;             // root() and classSpace() are ready
        std::function<void(const std::string&)> error;
    };
    // Makes the class space that a loaded module registers its classes into, given the module's name
    // ("Game16" for "Game16.so"); by default a new, empty ClassSpace of that name.
    using ClassSpaceFactory = std::function<std::shared_ptr<ClassSpace>(const std::string& module)>;

    enum class State { Empty, Loading, Loaded, Failed };

    ModuleLoader(Scheduler& scheduler, const ModuleRegistry& registry, std::optional<PublicKey> publisherKey,
                 ClassSpaceFactory classSpaces = nullptr);
    ~ModuleLoader();
    ModuleLoader(const ModuleLoader&) = delete;
    ModuleLoader& operator=(const ModuleLoader&) = delete;

    // Attach and detach freely; a handler that is empty when its event comes misses it.
    Handlers handlers;

    // A load replaces whatever is held or loading.
    void loadPackaged(const std::string& name);
    void loadFile(const std::filesystem::path& path);
    // Drops what is held and stops a load under way: nothing more is reported for it.
    void unload();

    State state() const { return state_; }
    std::shared_ptr<DisplayObject> root() const { return root_; }
    std::shared_ptr<ClassSpace> classSpace() const { return classSpace_; }

private:
    void fail(const std::string& message);
    void finish(const std::string& module, std::shared_ptr<ModuleDefinition> definition);
    void openVerified(const std::filesystem::path& path, const Bytes& bytes);

    Scheduler& scheduler_;
    const ModuleRegistry& registry_;
    std::optional<PublicKey> publisherKey_;
    ClassSpaceFactory classSpaces_;
    State state_ = State::Empty;
    std::shared_ptr<ModuleDefinition> definition_;
    std::shared_ptr<ClassSpace> classSpace_;
    std::shared_ptr<DisplayObject> root_;
};

} // namespace platform
