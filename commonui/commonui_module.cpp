/*
 * Builds the common-UI module around one CommonCode: a registry entry makes a definition, and the
 * definition adds the named classes to a class space and makes the root. The menus, the pause
 * panel and the root share one pointer, so what the shell sets through the root's commonObj is
 * what a button press acts on. The scroll bar alone gets no singleton.
 */
#include "commonui/commonui_module.h"

#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/scroll_bar.h"

#include <string>
#include <utility>

namespace commonui {

namespace {

// The menus: their first frame wires share and support to the singleton and shows both buttons'
// captions in the shell's language.
class CommonMenu : public platform::Clip {
public:
    explicit CommonMenu(std::shared_ptr<CommonCode> singleton) : singleton_(std::move(singleton)) {
        // The wiring runs with frame 1, so it uses the shell and language as they stand then, not
        // as they were when the menu was made.
        frameAction(1, [this] { wire(); });
    }

private:
    void wire() {
        // The shell's language wins once rootAccess is set; before that the singleton's own key
        // serves, "english" unless changed.
        const std::string language =
            singleton_->rootAccess() != nullptr ? singleton_->rootAccess()->languge() : singleton_->languge();
        // Each button is looked up on its own, so a menu with only one of the two still gets that
        // one wired.
        if (auto share = child<platform::Clip>("sharebtn")) {
            share->on(platform::Pointer::Click, "shareGameFun", [this] { singleton_->shareGameFun(); });
            relabel(*share, language);
        }
        if (auto support = child<platform::Clip>("supportbtn")) {
            support->on(platform::Pointer::Down, "contactfn", [this] { singleton_->contactfn(); });
            relabel(*support, language);
        }
    }
    static void relabel(platform::Clip& button, const std::string& language) {
        // The language key doubles as the frame label of the caption; a button without a "txt"
        // clip stays as it is.
        if (auto caption = button.child<platform::Clip>("txt")) {
            caption->gotoAndStop(language);
        }
    }

    std::shared_ptr<CommonCode> singleton_;
};

// The pause panel: a press on its second frame sends it back to its first and resumes the level.
class PauseUI : public platform::Clip {
public:
    explicit PauseUI(std::shared_ptr<CommonCode> singleton) : singleton_(std::move(singleton)) {
        // The panel returns to frame 1 before the resume request, so a second press fails the
        // frame test and cannot resume twice.
        on(platform::Pointer::Down, "resume", [this] {
            if (currentFrame() == 2) {
                gotoAndStop(1);
                singleton_->funpausegame();
            }
        });
    }

private:
    std::shared_ptr<CommonCode> singleton_;
};

class Root : public platform::Clip, public contract::CommonUiModule {
public:
    // The host keeps the root without placing it, so the root's one frame is its making.
    explicit Root(std::shared_ptr<CommonCode> singleton) : commonObj_(std::move(singleton)) {
        // The singleton is already in place when the constructor ends, so commonObj() answers
        // without waiting for a frame to run.
        setName(kModuleName);
    }
    std::shared_ptr<contract::CommonUi> commonObj() override { return commonObj_; }

private:
    std::shared_ptr<contract::CommonUi> commonObj_;
};

class Definition : public platform::ModuleDefinition {
public:
    Definition(std::filesystem::path resourceDir, std::shared_ptr<CommonCode> singleton)
        : resourceDir_(std::move(resourceDir)), singleton_(std::move(singleton)) {}

    void registerClasses(platform::ClassSpace& space) override {
        (void)space.loadArtFolder(resourceDir_ / "commonui");
        // Five class names share one implementation. Each factory holds its own copy of the shared
        // pointer instead of the definition, so it stays valid after the definition is gone.
        for (const char* menu : {"CmenuUI", "Emenupanel", "Hmenupanel", "Qmenupanel", "menuUI"}) {
            space.add(menu, [singleton = singleton_] { return std::make_shared<CommonMenu>(singleton); });
        }
        space.add("PauseUI", [singleton = singleton_] { return std::make_shared<PauseUI>(singleton); });
        space.add<platform::ScrollBar>("Scrollbar");
    }
    std::shared_ptr<platform::DisplayObject> createRoot() override {
        return std::make_shared<Root>(singleton_);
    }

private:
    std::filesystem::path resourceDir_;
    std::shared_ptr<CommonCode> singleton_;
};

} // namespace

std::unique_ptr<platform::ModuleDefinition> makeDefinition(std::filesystem::path resourceDir,
                                                           std::shared_ptr<CommonCode> singleton) {
    return std::make_unique<Definition>(std::move(resourceDir),
                                        singleton ? std::move(singleton) : std::make_shared<CommonCode>());
}

void registerModule(platform::ModuleRegistry& registry, std::filesystem::path resourceDir,
                    std::shared_ptr<CommonCode> singleton) {
    // The factory keeps the arguments and passes copies, so it can run again. A null singleton
    // stays null here, and makeDefinition then makes a separate CommonCode for each load.
    registry.add(kModuleName, [resourceDir = std::move(resourceDir), singleton = std::move(singleton)] {
        return makeDefinition(resourceDir, singleton);
    });
}

} // namespace commonui
