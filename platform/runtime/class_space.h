// Class spaces: the clip classes of one module, registered by name. A class is its art (from the
// module's art file) plus, optionally, a C++ factory whose class adds behaviour (frame actions,
// handlers); a class with art only is a plain Clip of that shape. ClassLookup searches several
// spaces in order (the common-UI module's first, then any loaded).
#pragma once

#include "platform/runtime/art.h"
#include "platform/runtime/clip.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class ClassSpace {
public:
    using Factory = std::function<std::shared_ptr<Clip>()>;

    explicit ClassSpace(std::string module);

    const std::string& module() const;

    // Adds the classes of an art file (later files add to and replace earlier classes). On an error
    // nothing of that file is taken, and the error names the file and the wrong entry.
    std::optional<ArtError> loadArt(const std::filesystem::path& path);
    std::optional<ArtError> loadArt(std::string_view json, const std::string& fileLabel);
    // All art files of a module's folder (see loadArtFolder).
    std::optional<ArtError> loadArtFolder(const std::filesystem::path& folder);
    void addArt(ClassArt art);
    void addArt(std::shared_ptr<const ClassArt> art); // art that other spaces may share

    // The C++ side of a class, e.g. space.add("DialLock", [] { return std::make_shared<DialLock>(); }).
    void add(std::string className, Factory factory);
    template <class T> void add(std::string className) {
        add(std::move(className), [] { return std::make_shared<T>(); });
    }

    bool has(std::string_view className) const;
    std::vector<std::string> classNames() const;
    // The art of a class, or null when it has none (a class with a factory only, or unknown).
    const ClassArt* art(std::string_view className) const;
    // A new instance with its art applied and the children of its first frame made (not yet shown:
    // that happens when it is added to the stage's tree), or nullptr for an unknown class.
    std::shared_ptr<Clip> create(std::string_view className) const;

private:
    struct Registry;
    static std::shared_ptr<Clip> instantiate(const std::shared_ptr<Registry>& registry,
                                             std::string_view className);
    static DisplayObject::Ptr makeChild(const std::shared_ptr<Registry>& registry, const ChildArt& art);
    std::shared_ptr<Registry> registry_;
};

class ClassLookup {
public:
    void add(std::shared_ptr<const ClassSpace> space);      // searched last
    void addFirst(std::shared_ptr<const ClassSpace> space); // searched first
    void remove(const ClassSpace& space);
    const std::vector<std::shared_ptr<const ClassSpace>>& spaces() const { return spaces_; }

    // A new instance from the first space that has the class, or nullptr.
    std::shared_ptr<Clip> create(std::string_view className) const;

private:
    std::vector<std::shared_ptr<const ClassSpace>> spaces_;
};

} // namespace platform
