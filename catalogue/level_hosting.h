// The level host: a loaded module becomes the running level through the hand-over of its id family
// (catalogue/families/), and the requests that belong to the hand-over (level start, class lookup,
// presses on the game clip, the coin buttons, the language button inside a level). It also keeps what the
// common-UI module gave once it loaded: its class space and its singleton.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "catalogue/families/level_family_host.h"
#include "contract/common_ui.h"
#include "contract/hosted_level.h"
#include "contract/level_module.h"
#include "contract/shell_handle.h"
#include "platform/runtime/class_space.h"
#include "platform/runtime/clip.h"
#include "platform/services/module_loader.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Stage;
} // namespace platform

namespace shell {

// What the level host needs of the main screen.
class RunningLevelHost : public ButtonPageHost {
public:
    virtual ~RunningLevelHost() = default;

    // The page's clips it asks for: "MC1", "earnbtn1", "pauseMc", "languagePanel", "Titlecontinue5".

    // The shell as levels and the common UI reach it.
    virtual contract::ModuleShellHandle& shellHandle() = 0;
    // A new instance of one of the shell's own classes, or null when it has none of the name.
    virtual std::shared_ptr<platform::Clip> shellClass(const std::string& name) = 0;
    // The class space of the module the game page loaded, or null.
    virtual std::shared_ptr<platform::ClassSpace> levelClasses() = 0;
    virtual platform::Stage* stage() = 0;

    // What pause, resume and the language panel reach the running level through: its root (engine
    // and common-UI families), or its `gamecontainer` and that container's page clip.
    virtual void keepRunningLevel(std::shared_ptr<contract::LevelRoot> level,
                                  std::shared_ptr<contract::GameClip> container,
                                  std::shared_ptr<contract::GameClip> page) = 0;

    virtual void stopAllSounds() = 0;
    virtual void logLevelStartEvent(const std::string& name) = 0;
};

class RunningLevel {
public:
    RunningLevel(ShellCore& state, RunningLevelHost& host) : s_(state), host_(host) {}

    // The loaded module's root in the level holder as the level of `ssst`; false, with nothing
    // placed, when the root does not follow its id family's contract.
    bool place(const std::shared_ptr<platform::DisplayObject>& root);
    // The placed level kept for pause and resume and handed over by its id family.
    void start();

    // The running level's game clip (`gameMc`, or `gamecontainer` for the container-hosted
    // families); null while no level is loaded.
    contract::GameClip* runningGameClip();
    // The last placed root (`MainRefMc`), kept until the next load completes; an identity that
    // changes with each placed level, and the root as the engine family or as one of the module
    // families hands it over (null for the other kind).
    const void* identity() const { return MainRefMc.object.get(); }
    contract::LevelRoot* engine() const { return MainRefMc.engine; }
    contract::ModuleLevelRoot* module() const { return MainRefMc.module; }

    void responseFun();
    // A new instance of the named class: the common-UI module's first, then the shell's and the
    // running level's; a "Scrollbar" is given the stage. Null when no loaded module has the class.
    std::shared_ptr<platform::DisplayObject> getClass(const std::string& name);
    void commonfun(platform::PointerEvent& press);
    void onclcikCont12();
    void onclcikbtnPlay12();
    void EarnFun1();
    void Earnfun2();
    void main_langfun();
    void langfun();
    // The language panel's continue over a running level: the new language handed to the level
    // by its id family.
    void handLanguageToLevel();

    // The common-UI module has loaded: its classes join the lookup and its singleton is kept.
    void commonUiLoaded(const platform::ModuleLoader& loader);
    // A new instance of one of the common-UI module's classes, or null.
    std::shared_ptr<platform::DisplayObject> commonUiClass(const std::string& name) const;

    // --- What the families' rules reach (catalogue/families/) --------------------------------------
    ShellCore& state() { return s_; }
    RunningLevelHost& host() { return host_; }
    // The last placed root as its family holds it.
    LevelRoots roots() const { return {MainRefMc.engine, MainRefMc.module}; }
    // The common-UI module's singleton, null until that module loaded.
    const std::shared_ptr<contract::CommonUi>& commonUi() const { return commonObj; }
    // The singleton becomes the running level's, with the shell's access.
    void handToSingleton();
    // Presses on clip go to commonfun.
    void armPresses(platform::Clip& clip);
    // The saved-game question of a sub-game's start page (`mc_Indication`), null until made.
    std::shared_ptr<platform::Clip>& gameIndication() { return mcGameIndication; }

private:
    // The loaded module's root.
    struct HostedRoot {
        std::shared_ptr<platform::DisplayObject> object; // keeps the module's root alive
        contract::LevelRoot* engine = nullptr;           // the engine family
        contract::ModuleLevelRoot* module = nullptr;     // the other families
    };

    bool loaded();
    void keepRunningLevel();

    ShellCore& s_;
    RunningLevelHost& host_;
    HostedRoot MainRefMc;
    // The common-UI module's class space and root, once it has loaded.
    std::shared_ptr<platform::ClassSpace> sndAD;
    std::shared_ptr<platform::DisplayObject> commonUiRoot;
    std::shared_ptr<contract::CommonUi> commonObj;
    std::shared_ptr<contract::CommonUi> objCommon;
    std::shared_ptr<platform::Clip> mcGameIndication;
};

} // namespace shell
