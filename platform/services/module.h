// What a level module (or the common-UI module) gives the host: its classes and its root. Packaged
// modules are compiled into the app and registered by name; a downloaded module is a shared library
// whose one C entry point returns its definition.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace platform {

class ClassSpace;
class DisplayObject;

class ModuleDefinition {
public:
    virtual ~ModuleDefinition() = default;
    // Called once per load, into the class space made for this module.
    virtual void registerClasses(ClassSpace& space) = 0;
    // A module that cannot start throws a std::exception: its text is the load's error.
    virtual std::shared_ptr<DisplayObject> createRoot() = 0;
};

// The entry point of a downloaded module, looked up by this name. The definition it returns belongs
// to the library and lives as long as the library stays open.
using ModuleEntryPoint = ModuleDefinition* (*)();
inline constexpr const char* kModuleEntryPointName = "game_module_definition";

// The modules packaged with the app, by name.
class ModuleRegistry {
public:
    using Factory = std::function<std::unique_ptr<ModuleDefinition>()>;

    void add(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
    bool contains(const std::string& name) const { return factories_.count(name) != 0; }
    std::unique_ptr<ModuleDefinition> create(const std::string& name) const {
        const auto found = factories_.find(name);
        return found == factories_.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Factory> factories_;
};

} // namespace platform

// Defines the entry point of a downloaded module whose definition class is Definition.
#define GAME_MODULE_ENTRY_POINT(Definition)                                                                  \
    extern "C" __attribute__((visibility("default"))) platform::ModuleDefinition* game_module_definition() { \
        static Definition definition;                                                                        \
        return &definition;                                                                                  \
    }
