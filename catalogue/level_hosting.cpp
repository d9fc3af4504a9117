// The level host: a loaded module becomes the running level through the hand-over of its id family,
// and the requests that belong to the hand-over (level start, class lookup, presses on the game clip,
// the coin buttons, the language button inside a level).
#include "catalogue/display_helpers.h"
#include "catalogue/level_families.h"
#include "catalogue/shell_handle.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/text_field.h"
#include "shell/main_screen.h"

#include <array>

namespace shell {

namespace {

constexpr std::array<std::string_view, 4> kPagesWithoutCoinButton = {"start", "inst", "game", "cong"};

bool onePageOf(const std::string& label) {
    for (const auto page : kPagesWithoutCoinButton) {
        if (label == page) {
            return true;
        }
    }
    return false;
}

// A common-UI family root as pause, resume and the language panel reach it: through its game clip,
// like an engine root.
class CommonUiFamilyRoot : public contract::LevelRoot {
public:
    CommonUiFamilyRoot(std::shared_ptr<platform::DisplayObject> keep, contract::ModuleLevelRoot& root,
                       contract::ModuleShellHandle& shell)
        : keep_(std::move(keep)), root_(root), shell_(shell) {}

    void getAccess(contract::ShellHandle&, Value accessRecord, const std::string& languageKey) override {
        root_.getAccess(shell_, std::move(accessRecord), languageKey, root_.WalkThrough_url_no());
    }
    int WalkThrough_url_no() const override { return root_.WalkThrough_url_no(); }
    void setWalkThrough_url_no(int levelId) override { root_.setWalkThrough_url_no(levelId); }
    contract::GameClip& gameMc() override { return *root_.gameMc(); }
    std::shared_ptr<platform::Clip> display() override { return root_.display(); }

private:
    std::shared_ptr<platform::DisplayObject> keep_;
    contract::ModuleLevelRoot& root_;
    contract::ModuleShellHandle& shell_;
};

} // namespace

contract::ModuleShellHandle& MainScreen::shellHandle() {
    if (!shellHandle_) {
        shellHandle_ = std::make_shared<ShellHandleImpl>(*this);
    }
    return *shellHandle_;
}

contract::GameClip* MainScreen::runningGameClip() {
    if (!levelLoaded()) {
        return nullptr;
    }
    if (MainRefMc.engine != nullptr) {
        return &MainRefMc.engine->gameMc();
    }
    if (MainRefMc.module != nullptr) {
        return levelFamily(MainRefMc.id) == LevelFamily::CommonUi
                   ? MainRefMc.module->gameMc()
                   : static_cast<contract::GameClip*>(MainRefMc.module->gamecontainer());
    }
    return nullptr;
}

void MainScreen::labelChild(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                            const std::string& label) {
    if (auto clip = in ? in->child<platform::Clip>(path) : nullptr) {
        clip->gotoAndStop(label);
    }
}

void MainScreen::label(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                       const std::string& key) {
    labelChild(in, path, key);
}

void MainScreen::loadComple() {
    stopAllSounds();
    cancelTimer(drive);
    drive = 0;
    if (loader) {
        loader->handlers.complete = nullptr;
    }
    // A load that completes after the player left the page is dropped.
    if (currentFrame() != kGamePage || !loader) {
        return;
    }
    const auto object = loader->root();
    auto* engine = dynamic_cast<contract::LevelRoot*>(object.get());
    auto* module = dynamic_cast<contract::ModuleLevelRoot*>(object.get());
    const LevelFamily family = levelFamily(ssst);
    const bool follows = family == LevelFamily::Engine     ? engine != nullptr
                         : family == LevelFamily::CommonUi ? module != nullptr && module->gameMc() != nullptr
                         : family != LevelFamily::None
                             ? module != nullptr && module->gamecontainer() != nullptr
                             : false;
    if (!follows) {
        // A module that does not follow its family's contract is a module that failed to load.
        ErrorOnLoading("the module of level " + std::to_string(ssst) +
                       " does not follow its family's contract");
        return;
    }
    MainRefMc = {object, family == LevelFamily::Engine ? engine : nullptr,
                 family == LevelFamily::Engine ? nullptr : module, ssst};
    if (auto holder = levelHolder()) {
        holder->addChild(MainRefMc.engine != nullptr ? MainRefMc.engine->display()
                                                     : MainRefMc.module->display());
    }
    hideLoadingParts();
    if (!obj.isRecord()) {
        obj = Value::record();
    }
    if (!obj.present("ycon")) {
        obj.set("ycon", true);
    }
    if (!isWaitingTimeArr.isArray()) {
        isWaitingTimeArr = Value::array();
    }
    bool listed = false;
    for (std::size_t i = 0; i < isWaitingTimeArr.size(); ++i) {
        listed = listed || isWaitingTimeArr.at(i).asInt(-1) == ssst;
    }
    if (!listed) {
        isWaitingTimeArr.push(ssst);
    }
    sharedobj3.set("isWaitingTimeArr", isWaitingTimeArr);
    keepRunningLevel();
    handOver();
}

void MainScreen::keepRunningLevel() {
    // What the background handling, the continue and the language panel reach the level through.
    hostedLevel_.reset();
    hostedContainer_.reset();
    hostedPageClip_.reset();
    const auto& object = MainRefMc.object;
    if (MainRefMc.engine != nullptr) {
        hostedLevel_ = std::shared_ptr<contract::LevelRoot>(object, MainRefMc.engine);
    } else if (MainRefMc.module == nullptr) {
        return;
    } else if (auto* container = MainRefMc.module->gamecontainer(); container != nullptr) {
        hostedContainer_ = std::shared_ptr<contract::GameClip>(object, container);
        hostedPageClip_ = std::shared_ptr<contract::GameClip>(object, &container->gameMc());
    } else {
        hostedLevel_ = std::make_shared<CommonUiFamilyRoot>(object, *MainRefMc.module, shellHandle());
    }
}

void MainScreen::handOver() {
    if (MainRefMc.engine != nullptr) {
        handOverEngine(*MainRefMc.engine);
    } else if (MainRefMc.module != nullptr) {
        handOverModule(*MainRefMc.module);
    }
}

void MainScreen::handOverEngine(contract::LevelRoot& root) {
    const int id = ssst;
    contract::GameClip& game = root.gameMc();
    showObject(placedClip("earnbtn1"), !onePageOf(game.currentLabel()));
    // The first opening of a packaged level on this install starts new, whatever its range held.
    if (isPackagedLevel(id, offcount)) {
        if (!clearLevelArray.isArray()) {
            clearLevelArray = Value::array();
        }
        if (!clearLevelArray.isSetAt(static_cast<std::size_t>(id))) {
            levelRecords[id] = Value::record();
            clearLevelArray.setAt(static_cast<std::size_t>(id), id);
            sharedobj3.set("clearLevelArray", clearLevelArray);
            // On disk before the level can write progress to its range file: a mark that only
            // reached memory would make the next start throw that progress away.
            MainStorage();
        }
    }
    root.setWalkThrough_url_no(id);
    if (auto clip = game.clip()) {
        clip->on(platform::Pointer::Down, "commonfun",
                 [this](platform::PointerEvent& press) { commonfun(press); });
    }
    root.getAccess(shellHandle(), obj, languge);
    game.showPopupLanguage(languge);
}

void MainScreen::handOverModule(contract::ModuleLevelRoot& root) {
    const int id = ssst;
    contract::GameContainer* container = root.gamecontainer();
    const auto page = container != nullptr ? container->gameMc().clip() : nullptr;
    const auto handToSingleton = [this] {
        objCommon = commonObj;
        if (commonObj) {
            commonObj->setRootAccess(&shellHandle());
        }
    };
    switch (levelFamily(id)) {
    case LevelFamily::SubGame:
        showObject(placedClip("earnbtn1"), false);
        if (const auto place = subGamePlace(id)) {
            selectedGameId = place->selectedGameId;
            GameIDS = place->GameIDS;
        }
        root.setWalkThrough_url_no(id);
        handToSingleton();
        if (page) {
            page->on(platform::Pointer::Down, "commonfun",
                     [this](platform::PointerEvent& press) { commonfun(press); });
            page->gotoAndStop("start");
        }
        root.getAccess(shellHandle(), obj, dummyLang, std::nullopt);
        setText(page, "txtCoins", std::to_string(totalCoins));
        if (auto olvik = page ? page->child<platform::Clip>("Olvikbtn") : nullptr) {
            olvik->gotoAndStop(android ? 1 : 2);
        }
        break;
    case LevelFamily::Container:
        root.setWalkThrough_url_no(id);
        root.getAccess(shellHandle(), obj, languge, std::nullopt);
        handToSingleton();
        if (commonObj) {
            commonObj->setLanguge(languge);
        }
        if (page) {
            page->gotoAndStop("start");
        }
        break;
    case LevelFamily::CommonUi: {
        root.setObjCommon(commonObj);
        root.setWalkThrough_url_no(id);
        if (commonObj) {
            commonObj->setRootAccess(&shellHandle());
            commonObj->setIsMobilePlatform(true);
        }
        root.getAccess(shellHandle(), obj, dummyLang, id);
        const auto game = root.gameMc() != nullptr ? root.gameMc()->clip() : nullptr;
        labelChild(game, "playbtn1.p1", dummyLang);
        labelChild(game, "btnLoad.p1", dummyLang);
        if (commonObj) {
            commonObj->setLanguge(languge);
            commonObj->setEffctsound(effectsoundoff);
            commonObj->setBgsoundon(bgsoundoff);
            commonObj->setCoins(totalCoins);
            commonObj->setPausevar(false);
        }
        break;
    }
    case LevelFamily::Renumbered:
        root.setWalkThrough_url_no(id);
        root.setIsMobilePlatform(true);
        TotalHintCount = totalCoins;
        effctsound = effectsoundoff;
        bgsoundon = bgsoundoff;
        handToSingleton();
        root.getAccess(shellHandle(), obj, dummyLang, id);
        setText(container != nullptr ? container->clip() : nullptr, "titilepage.levno",
                std::to_string(id - 4));
        break;
    case LevelFamily::Engine:
    case LevelFamily::None:
        break;
    }
}

void MainScreen::responseFun() {
    logLevelStartEvent(levelStartName(ssst));
}

std::shared_ptr<platform::DisplayObject> MainScreen::getClass(const std::string& name) {
    std::shared_ptr<platform::Clip> made;
    if (sndAD && sndAD->has(name)) {
        made = sndAD->create(name);
    } else if (shellClasses_ && shellClasses_->has(name)) {
        made = shellClasses_->create(name);
    } else if (const auto level = loader ? loader->classSpace() : nullptr; level && level->has(name)) {
        made = level->create(name);
    }
    if (name == "Scrollbar") {
        if (auto bar = std::dynamic_pointer_cast<platform::ScrollBar>(made)) {
            bar->stageIns = stage();
        }
    }
    return made;
}

void MainScreen::commonfun(platform::PointerEvent& press) {
    const std::string name = press.target ? press.target->name() : std::string();
    const LevelFamily family = levelFamily(ssst);
    if (family == LevelFamily::Engine) {
        if (name == "playbtn" || name == "btnPlay" || name == "backbtn" || name == "continuebtn" ||
            name == "btnContinue") {
            ClickSoundFun();
            showObject(placedClip("earnbtn1"), false);
        }
    } else if (family == LevelFamily::SubGame && MainRefMc.module != nullptr &&
               MainRefMc.module->gamecontainer() != nullptr) {
        contract::GameContainer& container = *MainRefMc.module->gamecontainer();
        const std::string label = container.currentLabel();
        if (name == "backbtn" || name == "continuebtn") {
            ClickSoundFun();
        } else if (name == "btnSound") {
            bgsoundoff = !bgsoundoff;
            sharedobj3.set("bgsoundoff", bgsoundoff);
            if (auto button = std::dynamic_pointer_cast<platform::Clip>(press.target)) {
                button->gotoAndStop(bgsoundoff ? 1 : 2);
            }
            container.gamesound();
            MainStorage();
        } else if (name == "btnMute") {
            sharedobj3.set("effectsoundoff", effectsoundoff);
            MainStorage();
        } else if (label == "start" && name == "btnPlay") {
            ClickSoundFun();
            if (container.sharedobjData().has("saved")) {
                const auto page = container.gameMc().clip();
                mcGameIndication = std::dynamic_pointer_cast<platform::Clip>(getClass("fgameIndicationUI"));
                if (mcGameIndication && page) {
                    mcGameIndication->setName("mc_Indication");
                    page->addChild(mcGameIndication);
                    mcGameIndication->setVisible(true);
                    for (const char* clip : {"lang1", "btnContinue12", "btnPlay12"}) {
                        labelChild(mcGameIndication, clip, dummyLang);
                    }
                    if (auto next = mcGameIndication->child("btnContinue12")) {
                        next->on(platform::Pointer::Down, "onclcikCont12", [this] { onclcikCont12(); });
                    }
                    if (auto fresh = mcGameIndication->child("btnPlay12")) {
                        fresh->on(platform::Pointer::Down, "onclcikbtnPlay12",
                                  [this] { onclcikbtnPlay12(); });
                    }
                }
            } else {
                container.resets();
                container.sharedobjClear();
                container.gotoPage("inst");
            }
        } else if (label == "start" && name == "btnPlay12") {
            onclcikbtnPlay12();
        } else if (label == "start" && name == "btnContinue12") {
            onclcikCont12();
        } else if (name == "earnCoin_mc") {
            ClickSoundFun();
            shellHandle().earnCoins(0);
        }
    }
    if (const auto pause = placedClip("pauseMc"); pause && pause->visible()) {
        stopAllSounds();
        ClickSoundFun();
    }
}

void MainScreen::onclcikCont12() {
    ClickSoundFun();
    showObject(mcGameIndication, false);
    if (auto* container = MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr) {
        container->gotoPage("game");
    }
}

void MainScreen::onclcikbtnPlay12() {
    ClickSoundFun();
    showObject(mcGameIndication, false);
    if (auto* container = MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr) {
        container->resets();
        container->sharedobjClear();
        container->gotoPage("inst");
    }
}

void MainScreen::EarnFun1() {
    contract::GameClip* game =
        levelLoaded() && MainRefMc.engine != nullptr ? &MainRefMc.engine->gameMc() : nullptr;
    if (game == nullptr || onePageOf(game->currentLabel()) || game->mcHintContainerVisible()) {
        return;
    }
    ClickSoundFun();
    game->GlowVisFalseFun();
    shellHandle().earnCoins(0);
}

void MainScreen::Earnfun2() {
    if (levelFamily(ssst) != LevelFamily::Engine) {
        return;
    }
    const auto button = placedClip("earnbtn1");
    showObject(button, true);
    setText(button, "txtCoins", std::to_string(totalCoins));
}

void MainScreen::main_langfun() {
    const LevelFamily family = levelFamily(ssst);
    if (family == LevelFamily::Engine || family == LevelFamily::CommonUi) {
        if (auto* game = runningGameClip()) {
            game->setVisible(false);
        }
    } else if (auto* container = MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr) {
        container->gameMc().setVisible(false);
    }
    showObject(placedClip("Titlecontinue5"), true);
    showObject(placedClip("languagePanel"), true);
}

void MainScreen::langfun() {
    if (levelFamily(ssst) != LevelFamily::Renumbered) {
        return;
    }
    if (auto* container = MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr) {
        container->setVisible(false);
    }
    showObject(placedClip("Titlecontinue5"), true);
    showObject(placedClip("languagePanel"), true);
}

void MainScreen::handLanguageToLevel() {
    if (!levelLoaded()) {
        return;
    }
    const int id = ssst;
    if (MainRefMc.engine != nullptr) {
        stopAllSounds();
        MainRefMc.engine->gameMc().setVisible(true);
        MainRefMc.engine->getAccess(shellHandle(), obj, languge);
        return;
    }
    contract::ModuleLevelRoot* root = MainRefMc.module;
    if (root == nullptr) {
        return;
    }
    contract::GameContainer* container = root->gamecontainer();
    const auto page = container != nullptr ? container->gameMc().clip() : nullptr;
    const auto box = container != nullptr ? container->clip() : nullptr;
    switch (levelFamily(id)) {
    case LevelFamily::SubGame:
        showObject(page, true);
        labelChild(box, "mcGamePlayUI.menubtn.txt1", languge);
        labelChild(box, "mcGamePlayUI.hint_btn.txt1", languge);
        for (const char* button : {"btnMute", "btnSound", "langMc", "Home_btn", "earnCoin_mc", "commentMc"}) {
            labelChild(box, std::string("mcGamePlayUI2.") + button + ".txt1", languge);
        }
        break;
    case LevelFamily::Container:
        showObject(page, true);
        for (const char* clip :
             {"mc_Indication.lang1", "mc_Indication.btnContinue", "mc_Indication.btnPlay"}) {
            labelChild(page, clip, languge);
        }
        if (auto next = page ? page->child<platform::Clip>("btnContinue") : nullptr;
            next && next->totalFrames() >= 10) {
            labelChild(page, "btnContinue", languge);
            labelChild(page, "btnPlay", languge);
        }
        break;
    case LevelFamily::CommonUi: {
        contract::GameClip* game = root->gameMc();
        if (game != nullptr) {
            game->setVisible(true);
        }
        root->getAccess(shellHandle(), obj, dummyLang, id);
        if (commonObj) {
            commonObj->setLanguge(languge);
        }
        const auto clip = game != nullptr ? game->clip() : nullptr;
        for (const char* path : {"btnLoad.p1", "playbtn1.p1", "sharedPopup.lang1", "sharedPopup.btnPlay",
                                 "sharedPopup.btnContinue"}) {
            labelChild(clip, path, languge);
        }
        break;
    }
    case LevelFamily::Renumbered:
        if (container != nullptr) {
            container->setVisible(true);
        }
        root->getAccess(shellHandle(), obj, dummyLang, id);
        setText(box, "titilepage.levno", std::to_string(id - 4));
        break;
    case LevelFamily::Engine:
    case LevelFamily::None:
        break;
    }
}

} // namespace shell
