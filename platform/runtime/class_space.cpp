/*
 * Keeps a module's clip classes in a registry by name and builds display objects from them. An
 * entry may hold a factory, art or both, and the two can arrive in either order. Creating a clip
 * runs its factory, applies the art over the result, then places children whose makers return to
 * the same registry when called. A lookup over several spaces hands the request to the first one
 * that knows the name.
 */
#include "platform/runtime/class_space.h"

#include "platform/runtime/text_field.h"

#include <algorithm>
#include <map>

namespace platform {

// Held by shared_ptr because placement makers capture it too, so it can outlive the ClassSpace.
// Copies of a ClassSpace share one registry, and a class added through one is seen by the other.
struct ClassSpace::Registry {
    struct Entry {
        Factory factory;
        std::shared_ptr<const ClassArt> art;
    };
    std::string module;
    std::map<std::string, Entry, std::less<>> classes;
};

DisplayObject::Ptr ClassSpace::makeChild(const std::shared_ptr<Registry>& registry, const ChildArt& art) {
    DisplayObject::Ptr made;
    // The built-in names are tested before the registry, so a module class registered as
    // "TextField" or "Clip" is not used for children, though create() would still find it.
    if (art.className == kTextFieldClass) {
        auto text = std::make_shared<TextField>();
        if (art.text) {
            text->setText(*art.text);
        }
        if (art.textColour || art.textSize) {
            // Starts from the field's current style so that a missing value keeps its own: with
            // textSize 20 and no textColour, only the font size changes.
            TextField::Style style = text->style();
            style.colour = art.textColour.value_or(style.colour);
            style.fontSize = art.textSize.value_or(style.fontSize);
            text->setStyle(style);
        }
        made = text;
    } else if (art.className != kPlainClipClass) {
        made = instantiate(registry, art.className);
    }
    if (made == nullptr) {
        made = std::make_shared<Clip>(); // a plain clip, or a factory that gave nothing
    }
    // The child's own values go on after instantiate() has applied the class art, so they win over
    // it; size, look, drawing and captionAs are left alone when not given.
    made->setPosition(art.position.x, art.position.y);
    if (art.size) {
        made->setSize(*art.size);
    }
    if (art.look) {
        made->setLook(*art.look);
    }
    if (art.drawing) {
        made->setDrawing(art.drawing->file);
    }
    if (art.captionAs) {
        made->setCaptionAs(*art.captionAs);
    }
    made->setVisible(art.visible);
    return made;
}

// Placement makers hold the registry, so children can still be made while clips of the space live.
std::shared_ptr<Clip> ClassSpace::instantiate(const std::shared_ptr<Registry>& registry,
                                              std::string_view className) {
    const auto found = registry->classes.find(className);
    if (found == registry->classes.end()) {
        return nullptr;
    }
    const Factory& factory = found->second.factory;
    // Holds the art by its own reference, so replacing the class's art later does not affect this
    // clip.
    const std::shared_ptr<const ClassArt> art = found->second.art;
    std::shared_ptr<Clip> clip = factory ? factory() : std::make_shared<Clip>();
    if (clip == nullptr) {
        return nullptr;
    }
    clip->setClassName(std::string(className));
    if (art == nullptr) {
        return clip;
    }
    // Art is applied after the factory has run, so it overrides what the constructor set for the
    // same properties.
    clip->setTotalFrames(art->frames);
    for (const auto& [frame, label] : art->labels) {
        clip->setLabel(label, frame);
    }
    if (art->size) {
        clip->setSize(*art->size);
    }
    clip->setLook(art->look);
    for (const auto& [frame, caption] : art->captions) {
        clip->setFrameCaption(frame, caption);
    }
    if (art->drawing) {
        clip->setDrawing(art->drawing->file);
    }
    for (const auto& [frame, drawn] : art->drawings) {
        clip->setFrameDrawing(frame, drawn.file);
    }
    clip->setCaptionAs(art->captionAs);
    if (art->stopped) {
        clip->stop();
    }
    for (const ChildArt& child : art->children) {
        // The maker captures `art` by value to keep alive the ChildArt that `child` refers to. The
        // child's class is looked up when the maker runs, so it gets whatever is registered then.
        clip->place({child.name, child.from, child.to,
                     [registry, art, &child] { return makeChild(registry, child); }});
    }
    return clip;
}

ClassSpace::ClassSpace(std::string module) : registry_(std::make_shared<Registry>()) {
    registry_->module = std::move(module);
}

const std::string& ClassSpace::module() const {
    return registry_->module;
}

std::optional<ArtError> ClassSpace::loadArt(const std::filesystem::path& path) {
    ArtResult result = loadArtFile(path);
    // Returning before the loop is what makes a load all or nothing.
    if (!result.ok()) {
        return result.error;
    }
    for (auto& [name, art] : result.art.classes) {
        addArt(std::move(art));
    }
    return std::nullopt;
}

std::optional<ArtError> ClassSpace::loadArt(std::string_view json, const std::string& fileLabel) {
    ArtResult result = parseArt(json, fileLabel);
    if (!result.ok()) {
        return result.error;
    }
    for (auto& [name, art] : result.art.classes) {
        addArt(std::move(art));
    }
    return std::nullopt;
}

std::optional<ArtError> ClassSpace::loadArtFolder(const std::filesystem::path& folder) {
    // Qualified because the member of the same name hides the free function.
    ArtResult result = platform::loadArtFolder(folder);
    if (!result.ok()) {
        return result.error;
    }
    for (auto& [name, art] : result.art.classes) {
        addArt(std::move(art));
    }
    return std::nullopt;
}

void ClassSpace::addArt(ClassArt art) {
    addArt(std::make_shared<const ClassArt>(std::move(art)));
}

void ClassSpace::addArt(std::shared_ptr<const ClassArt> art) {
    if (art != nullptr) {
        const std::string name = art->name;
        // Sets only the art, so a factory already registered under this name stays.
        registry_->classes[name].art = std::move(art);
    }
}

void ClassSpace::add(std::string className, Factory factory) {
    registry_->classes[std::move(className)].factory = std::move(factory);
}

bool ClassSpace::has(std::string_view className) const {
    return registry_->classes.find(className) != registry_->classes.end();
}

std::vector<std::string> ClassSpace::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : registry_->classes) {
        names.push_back(name);
    }
    return names;
}

// The pointer is borrowed: replacing the class's art may destroy what it points to.
const ClassArt* ClassSpace::art(std::string_view className) const {
    const auto found = registry_->classes.find(className);
    return found != registry_->classes.end() ? found->second.art.get() : nullptr;
}

std::shared_ptr<Clip> ClassSpace::create(std::string_view className) const {
    return instantiate(registry_, className);
}

void ClassLookup::add(std::shared_ptr<const ClassSpace> space) {
    if (space != nullptr) {
        // Removing first keeps a space listed once and moves it on a repeat: with A, B listed,
        // adding A again gives B, A.
        remove(*space);
        spaces_.push_back(std::move(space));
    }
}

void ClassLookup::addFirst(std::shared_ptr<const ClassSpace> space) {
    if (space != nullptr) {
        remove(*space);
        spaces_.insert(spaces_.begin(), std::move(space));
    }
}

void ClassLookup::remove(const ClassSpace& space) {
    // Compares by address, so two spaces of the same module name stay distinct.
    std::erase_if(spaces_, [&](const auto& s) { return s.get() == &space; });
}

std::shared_ptr<Clip> ClassLookup::create(std::string_view className) const {
    for (const auto& space : spaces_) {
        // The first space with the name decides: if its factory gives nothing, the result is null
        // and later spaces are not tried.
        if (space->has(className)) {
            return space->create(className);
        }
    }
    return nullptr;
}

} // namespace platform
