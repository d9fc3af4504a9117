// The level host: the placing, keeping and hand-over of a loaded level, and its requests.
#include "catalogue/level_hosting.h"

#include "base/display_helpers.h"
#include "base/level_families.h"
#include "catalogue/families/family_parts.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/text_field.h"

namespace shell {

// The loaded() test comes first because MainRefMc still holds the last root after a level is left;
// without it the family would hand out the clip of a level no longer on screen.
contract::GameClip* RunningLevel::runningGameClip() {
    return loaded() ? levelFamilyHost(s_.ssst).gameClip(roots()) : nullptr;
}

// Judged by the holder's children and not by MainRefMc; a page without the holder counts as no
// level loaded.
bool RunningLevel::loaded() {
    const auto holder = host_.placed("MC1");
    return holder && holder->numChildren() > 0;
}

bool RunningLevel::place(const std::shared_ptr<platform::DisplayObject>& object) {
    // Both casts are tried on the one object, and a cast that does not fit gives null, so the
    // family sees which contract the root follows and accepts or refuses it.
    const LevelRoots found{dynamic_cast<contract::LevelRoot*>(object.get()),
                           dynamic_cast<contract::ModuleLevelRoot*>(object.get())};
    const std::optional<LevelRoots> held = levelFamilyHost(s_.ssst).held(found);
    if (!held) {
        return false;
    }
    // All three are replaced together: the two raw pointers are valid only while `object` keeps
    // the root alive. A refused root returns before this, so the previous one stays kept.
    MainRefMc = {object, held->engine, held->module};
    if (auto holder = host_.placed("MC1")) {
        // With no engine root the module root is dereferenced unchecked, so held() must never
        // accept a pair of nulls.
        holder->addChild(MainRefMc.engine != nullptr ? MainRefMc.engine->display()
                                                     : MainRefMc.module->display());
    }
    return true;
}

void RunningLevel::start() {
    if (!s_.obj.isRecord()) {
        s_.obj = Value::record();
    }
    if (!s_.obj.present("ycon")) {
        s_.obj.set("ycon", true);
    }
    if (!s_.isWaitingTimeArr.isArray()) {
        s_.isWaitingTimeArr = Value::array();
    }
    bool listed = false;
    // A replayed level is listed once: with 12 running, [5] becomes [5, 12], and [5, 12] stays as
    // it is.
    for (std::size_t i = 0; i < s_.isWaitingTimeArr.size(); ++i) {
        listed = listed || s_.isWaitingTimeArr.at(i).asInt(-1) == s_.ssst;
    }
    if (!listed) {
        s_.isWaitingTimeArr.push(s_.ssst);
    }
    s_.sharedobj3.set("isWaitingTimeArr", s_.isWaitingTimeArr);
    // Kept before the hand-over, so pause and resume can already reach the level when its family's
    // code runs.
    keepRunningLevel();
    levelFamilyHost(s_.ssst).handOver(*this);
}

void RunningLevel::keepRunningLevel() {
    // What the background handling, the continue and the language panel reach the level through.
    KeptLevel kept = levelFamilyHost(s_.ssst).keep(MainRefMc.object, roots(), host_.shellHandle());
    host_.keepRunningLevel(std::move(kept.level), std::move(kept.container), std::move(kept.page));
}

void RunningLevel::handToSingleton() {
    // Before the common-UI module has loaded this stores null, and no access is given.
    objCommon = commonObj;
    if (commonObj) {
        commonObj->setRootAccess(&host_.shellHandle());
    }
}

void RunningLevel::armPresses(platform::Clip& clip) {
    // The handler holds a bare `this`, so this object must outlive the clip's use of it.
    clip.on(platform::Pointer::Down, "commonfun",
            [this](platform::PointerEvent& press) { commonfun(press); });
}

void RunningLevel::responseFun() {
    host_.logLevelStartEvent(levelStartName(s_.ssst));
}

std::shared_ptr<platform::DisplayObject> RunningLevel::getClass(const std::string& name) {
    std::shared_ptr<platform::Clip> made;
    // The first source with the name wins, so a common-UI class hides a level's class of the same
    // name.
    if (sndAD && sndAD->has(name)) {
        made = sndAD->create(name);
    } else if (auto shells = host_.shellClass(name)) {
        made = std::move(shells);
    } else if (const auto level = host_.levelClasses(); level && level->has(name)) {
        made = level->create(name);
    }
    if (name == "Scrollbar") {
        if (auto bar = std::dynamic_pointer_cast<platform::ScrollBar>(made)) {
            bar->stageIns = host_.stage();
        }
    }
    return made;
}

void RunningLevel::commonfun(platform::PointerEvent& press) {
    // The family acts first, so a pause panel opened by this very press is already visible to the
    // test below. The click follows the stop, which would otherwise silence it.
    levelFamilyHost(s_.ssst).press(*this, press);
    if (const auto pause = host_.placed("pauseMc"); pause && pause->visible()) {
        host_.stopAllSounds();
        host_.clickSound();
    }
}

void RunningLevel::onclcikCont12() {
    host_.clickSound();
    showObject(mcGameIndication, false);
    if (auto* container = roots().container()) {
        container->gotoPage("game");
    }
}

// Unlike onclcikCont12, which goes straight to "game", this resets the container and clears its
// record before it turns to "inst".
void RunningLevel::onclcikbtnPlay12() {
    host_.clickSound();
    showObject(mcGameIndication, false);
    if (auto* container = roots().container()) {
        container->resets();
        container->sharedobjClear();
        container->gotoPage("inst");
    }
}

void RunningLevel::EarnFun1() {
    // Only an engine level gives a clip here; for a module family the press does nothing, not even
    // a click sound.
    contract::GameClip* game =
        loaded() && MainRefMc.engine != nullptr ? &MainRefMc.engine->gameMc() : nullptr;
    if (game == nullptr || families::pageWithoutCoinButton(game->currentLabel()) ||
        game->mcHintContainerVisible()) {
        return;
    }
    host_.clickSound();
    game->GlowVisFalseFun();
    host_.shellHandle().earnCoins(0);
}

void RunningLevel::Earnfun2() {
    if (!levelFamilyHost(s_.ssst).showsCoinButton()) {
        return;
    }
    const auto button = host_.placed("earnbtn1");
    showObject(button, true);
    // The text shows the total at this moment; a later change of totalCoins needs another call.
    setText(button, "txtCoins", std::to_string(s_.totalCoins));
}

void RunningLevel::main_langfun() {
    levelFamilyHost(s_.ssst).hideUnderLanguagePanel(*this);
    showObject(host_.placed("Titlecontinue5"), true);
    showObject(host_.placed("languagePanel"), true);
}

// Here the container itself is hidden, and only for families with their own language button;
// main_langfun leaves the hiding to the family and opens the panel for all.
void RunningLevel::langfun() {
    if (!levelFamilyHost(s_.ssst).hasOwnLanguageButton()) {
        return;
    }
    if (auto* container = roots().container()) {
        container->setVisible(false);
    }
    showObject(host_.placed("Titlecontinue5"), true);
    showObject(host_.placed("languagePanel"), true);
}

void RunningLevel::handLanguageToLevel() {
    if (loaded()) {
        levelFamilyHost(s_.ssst).handLanguage(*this);
    }
}

void RunningLevel::commonUiLoaded(const platform::ModuleLoader& loader) {
    sndAD = loader.classSpace();
    commonUiRoot = loader.root();
    // A root of another type leaves commonObj unchanged, though its classes still join the lookup.
    if (auto* module = dynamic_cast<contract::CommonUiModule*>(commonUiRoot.get())) {
        commonObj = module->commonObj();
    }
}

std::shared_ptr<platform::DisplayObject> RunningLevel::commonUiClass(const std::string& name) const {
    return sndAD && sndAD->has(name) ? sndAD->create(name) : nullptr;
}

} // namespace shell
