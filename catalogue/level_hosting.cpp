// The level host: the placing, keeping and hand-over of a loaded level, and its requests.
#include "catalogue/level_hosting.h"

#include "base/display_helpers.h"
#include "base/level_families.h"
#include "platform/runtime/scroll_bar.h"
#include "platform/runtime/text_field.h"

#include <array>

namespace shell {

namespace {

constexpr std::array<std::string_view, 4> kPagesWithoutCoinButton = {"start", "inst", "game", "cong"};

bool pageWithoutCoinButton(const std::string& label) {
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

contract::GameClip* RunningLevel::runningGameClip() {
    if (!loaded()) {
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

contract::GameContainer* RunningLevel::levelContainer() const {
    return MainRefMc.module != nullptr ? MainRefMc.module->gamecontainer() : nullptr;
}

bool RunningLevel::loaded() {
    const auto holder = host_.placed("MC1");
    return holder && holder->numChildren() > 0;
}

bool RunningLevel::place(const std::shared_ptr<platform::DisplayObject>& object) {
    auto* engine = dynamic_cast<contract::LevelRoot*>(object.get());
    auto* module = dynamic_cast<contract::ModuleLevelRoot*>(object.get());
    const LevelFamily family = levelFamily(s_.ssst);
    const bool follows = family == LevelFamily::Engine     ? engine != nullptr
                         : family == LevelFamily::CommonUi ? module != nullptr && module->gameMc() != nullptr
                         : family != LevelFamily::None
                             ? module != nullptr && module->gamecontainer() != nullptr
                             : false;
    if (!follows) {
        return false;
    }
    MainRefMc = {object, family == LevelFamily::Engine ? engine : nullptr,
                 family == LevelFamily::Engine ? nullptr : module, s_.ssst};
    if (auto holder = host_.placed("MC1")) {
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
    for (std::size_t i = 0; i < s_.isWaitingTimeArr.size(); ++i) {
        listed = listed || s_.isWaitingTimeArr.at(i).asInt(-1) == s_.ssst;
    }
    if (!listed) {
        s_.isWaitingTimeArr.push(s_.ssst);
    }
    s_.sharedobj3.set("isWaitingTimeArr", s_.isWaitingTimeArr);
    keepRunningLevel();
    handOver();
}

void RunningLevel::keepRunningLevel() {
    // What the background handling, the continue and the language panel reach the level through.
    const auto& object = MainRefMc.object;
    if (MainRefMc.engine != nullptr) {
        host_.keepRunningLevel(std::shared_ptr<contract::LevelRoot>(object, MainRefMc.engine), nullptr,
                               nullptr);
    } else if (MainRefMc.module == nullptr) {
        host_.keepRunningLevel(nullptr, nullptr, nullptr);
    } else if (auto* container = MainRefMc.module->gamecontainer(); container != nullptr) {
        host_.keepRunningLevel(nullptr, std::shared_ptr<contract::GameClip>(object, container),
                               std::shared_ptr<contract::GameClip>(object, &container->gameMc()));
    } else {
        host_.keepRunningLevel(
            std::make_shared<CommonUiFamilyRoot>(object, *MainRefMc.module, host_.shellHandle()), nullptr,
            nullptr);
    }
}

void RunningLevel::handOver() {
    if (MainRefMc.engine != nullptr) {
        handOverEngine(*MainRefMc.engine);
    } else if (MainRefMc.module != nullptr) {
        handOverModule(*MainRefMc.module);
    }
}

void RunningLevel::handOverEngine(contract::LevelRoot& root) {
    const int id = s_.ssst;
    contract::GameClip& game = root.gameMc();
    showObject(host_.placed("earnbtn1"), !pageWithoutCoinButton(game.currentLabel()));
    // The first opening of a packaged level on this install starts new, whatever its range held.
    if (isPackagedLevel(id, s_.offcount)) {
        if (!s_.clearLevelArray.isArray()) {
            s_.clearLevelArray = Value::array();
        }
        if (!s_.clearLevelArray.isSetAt(static_cast<std::size_t>(id))) {
            s_.levelRecords[id] = Value::record();
            s_.clearLevelArray.setAt(static_cast<std::size_t>(id), id);
            s_.sharedobj3.set("clearLevelArray", s_.clearLevelArray);
            // On disk before the level can write progress to its range file: a mark that only
            // reached memory would make the next start throw that progress away.
            s_.MainStorage();
        }
    }
    root.setWalkThrough_url_no(id);
    if (auto clip = game.clip()) {
        clip->on(platform::Pointer::Down, "commonfun",
                 [this](platform::PointerEvent& press) { commonfun(press); });
    }
    root.getAccess(host_.shellHandle(), s_.obj, s_.languge);
    game.showPopupLanguage(s_.languge);
}

void RunningLevel::handOverModule(contract::ModuleLevelRoot& root) {
    const int id = s_.ssst;
    contract::GameContainer* container = root.gamecontainer();
    const auto page = container != nullptr ? container->gameMc().clip() : nullptr;
    const auto handToSingleton = [this] {
        objCommon = commonObj;
        if (commonObj) {
            commonObj->setRootAccess(&host_.shellHandle());
        }
    };
    switch (levelFamily(id)) {
    case LevelFamily::SubGame:
        showObject(host_.placed("earnbtn1"), false);
        if (const auto place = subGamePlace(id)) {
            s_.selectedGameId = place->selectedGameId;
            s_.GameIDS = place->GameIDS;
        }
        root.setWalkThrough_url_no(id);
        handToSingleton();
        if (page) {
            page->on(platform::Pointer::Down, "commonfun",
                     [this](platform::PointerEvent& press) { commonfun(press); });
            page->gotoAndStop("start");
        }
        root.getAccess(host_.shellHandle(), s_.obj, s_.dummyLang, std::nullopt);
        setText(page, "txtCoins", std::to_string(s_.totalCoins));
        if (auto olvik = page ? page->child<platform::Clip>("Olvikbtn") : nullptr) {
            olvik->gotoAndStop(s_.android ? 1 : 2);
        }
        break;
    case LevelFamily::Container:
        root.setWalkThrough_url_no(id);
        root.getAccess(host_.shellHandle(), s_.obj, s_.languge, std::nullopt);
        handToSingleton();
        if (commonObj) {
            commonObj->setLanguge(s_.languge);
        }
        if (page) {
            page->gotoAndStop("start");
        }
        break;
    case LevelFamily::CommonUi: {
        root.setObjCommon(commonObj);
        root.setWalkThrough_url_no(id);
        if (commonObj) {
            commonObj->setRootAccess(&host_.shellHandle());
            commonObj->setIsMobilePlatform(true);
        }
        root.getAccess(host_.shellHandle(), s_.obj, s_.dummyLang, id);
        const auto game = root.gameMc() != nullptr ? root.gameMc()->clip() : nullptr;
        labelChild(game, "playbtn1.p1", s_.dummyLang);
        labelChild(game, "btnLoad.p1", s_.dummyLang);
        if (commonObj) {
            commonObj->setLanguge(s_.languge);
            commonObj->setEffctsound(s_.effectsoundoff);
            commonObj->setBgsoundon(s_.bgsoundoff);
            commonObj->setCoins(s_.totalCoins);
            commonObj->setPausevar(false);
        }
        break;
    }
    case LevelFamily::Renumbered:
        root.setWalkThrough_url_no(id);
        root.setIsMobilePlatform(true);
        s_.TotalHintCount = s_.totalCoins;
        s_.effctsound = s_.effectsoundoff;
        s_.bgsoundon = s_.bgsoundoff;
        handToSingleton();
        root.getAccess(host_.shellHandle(), s_.obj, s_.dummyLang, id);
        setText(container != nullptr ? container->clip() : nullptr, "titilepage.levno",
                std::to_string(id - 4));
        break;
    case LevelFamily::Engine:
    case LevelFamily::None:
        break;
    }
}

void RunningLevel::responseFun() {
    host_.logLevelStartEvent(levelStartName(s_.ssst));
}

std::shared_ptr<platform::DisplayObject> RunningLevel::getClass(const std::string& name) {
    std::shared_ptr<platform::Clip> made;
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
    const std::string name = press.target ? press.target->name() : std::string();
    const LevelFamily family = levelFamily(s_.ssst);
    if (family == LevelFamily::Engine) {
        if (name == "playbtn" || name == "btnPlay" || name == "backbtn" || name == "continuebtn" ||
            name == "btnContinue") {
            host_.clickSound();
            showObject(host_.placed("earnbtn1"), false);
        }
    } else if (family == LevelFamily::SubGame && levelContainer() != nullptr) {
        contract::GameContainer& container = *levelContainer();
        const std::string label = container.currentLabel();
        if (name == "backbtn" || name == "continuebtn") {
            host_.clickSound();
        } else if (name == "btnSound") {
            s_.bgsoundoff = !s_.bgsoundoff;
            s_.sharedobj3.set("bgsoundoff", s_.bgsoundoff);
            if (auto button = std::dynamic_pointer_cast<platform::Clip>(press.target)) {
                button->gotoAndStop(s_.bgsoundoff ? 1 : 2);
            }
            container.gamesound();
            s_.MainStorage();
        } else if (name == "btnMute") {
            s_.sharedobj3.set("effectsoundoff", s_.effectsoundoff);
            s_.MainStorage();
        } else if (label == "start" && name == "btnPlay") {
            host_.clickSound();
            if (container.sharedobjData().has("saved")) {
                const auto page = container.gameMc().clip();
                mcGameIndication = std::dynamic_pointer_cast<platform::Clip>(getClass("fgameIndicationUI"));
                if (mcGameIndication && page) {
                    mcGameIndication->setName("mc_Indication");
                    page->addChild(mcGameIndication);
                    mcGameIndication->setVisible(true);
                    for (const char* clip : {"lang1", "btnContinue12", "btnPlay12"}) {
                        labelChild(mcGameIndication, clip, s_.dummyLang);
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
            host_.clickSound();
            host_.shellHandle().earnCoins(0);
        }
    }
    if (const auto pause = host_.placed("pauseMc"); pause && pause->visible()) {
        host_.stopAllSounds();
        host_.clickSound();
    }
}

void RunningLevel::onclcikCont12() {
    host_.clickSound();
    showObject(mcGameIndication, false);
    if (auto* container = levelContainer()) {
        container->gotoPage("game");
    }
}

void RunningLevel::onclcikbtnPlay12() {
    host_.clickSound();
    showObject(mcGameIndication, false);
    if (auto* container = levelContainer()) {
        container->resets();
        container->sharedobjClear();
        container->gotoPage("inst");
    }
}

void RunningLevel::EarnFun1() {
    contract::GameClip* game =
        loaded() && MainRefMc.engine != nullptr ? &MainRefMc.engine->gameMc() : nullptr;
    if (game == nullptr || pageWithoutCoinButton(game->currentLabel()) || game->mcHintContainerVisible()) {
        return;
    }
    host_.clickSound();
    game->GlowVisFalseFun();
    host_.shellHandle().earnCoins(0);
}

void RunningLevel::Earnfun2() {
    if (levelFamily(s_.ssst) != LevelFamily::Engine) {
        return;
    }
    const auto button = host_.placed("earnbtn1");
    showObject(button, true);
    setText(button, "txtCoins", std::to_string(s_.totalCoins));
}

void RunningLevel::main_langfun() {
    const LevelFamily family = levelFamily(s_.ssst);
    if (family == LevelFamily::Engine || family == LevelFamily::CommonUi) {
        if (auto* game = runningGameClip()) {
            game->setVisible(false);
        }
    } else if (auto* container = levelContainer()) {
        container->gameMc().setVisible(false);
    }
    showObject(host_.placed("Titlecontinue5"), true);
    showObject(host_.placed("languagePanel"), true);
}

void RunningLevel::langfun() {
    if (levelFamily(s_.ssst) != LevelFamily::Renumbered) {
        return;
    }
    if (auto* container = levelContainer()) {
        container->setVisible(false);
    }
    showObject(host_.placed("Titlecontinue5"), true);
    showObject(host_.placed("languagePanel"), true);
}

void RunningLevel::handLanguageToLevel() {
    if (!loaded()) {
        return;
    }
    const int id = s_.ssst;
    if (MainRefMc.engine != nullptr) {
        host_.stopAllSounds();
        MainRefMc.engine->gameMc().setVisible(true);
        MainRefMc.engine->getAccess(host_.shellHandle(), s_.obj, s_.languge);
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
        labelChild(box, "mcGamePlayUI.menubtn.txt1", s_.languge);
        labelChild(box, "mcGamePlayUI.hint_btn.txt1", s_.languge);
        for (const char* button : {"btnMute", "btnSound", "langMc", "Home_btn", "earnCoin_mc", "commentMc"}) {
            labelChild(box, std::string("mcGamePlayUI2.") + button + ".txt1", s_.languge);
        }
        break;
    case LevelFamily::Container:
        showObject(page, true);
        for (const char* clip :
             {"mc_Indication.lang1", "mc_Indication.btnContinue", "mc_Indication.btnPlay"}) {
            labelChild(page, clip, s_.languge);
        }
        if (auto next = page ? page->child<platform::Clip>("btnContinue") : nullptr;
            next && next->totalFrames() >= 10) {
            labelChild(page, "btnContinue", s_.languge);
            labelChild(page, "btnPlay", s_.languge);
        }
        break;
    case LevelFamily::CommonUi: {
        contract::GameClip* game = root->gameMc();
        if (game != nullptr) {
            game->setVisible(true);
        }
        root->getAccess(host_.shellHandle(), s_.obj, s_.dummyLang, id);
        if (commonObj) {
            commonObj->setLanguge(s_.languge);
        }
        const auto clip = game != nullptr ? game->clip() : nullptr;
        for (const char* path : {"btnLoad.p1", "playbtn1.p1", "sharedPopup.lang1", "sharedPopup.btnPlay",
                                 "sharedPopup.btnContinue"}) {
            labelChild(clip, path, s_.languge);
        }
        break;
    }
    case LevelFamily::Renumbered:
        if (container != nullptr) {
            container->setVisible(true);
        }
        root->getAccess(host_.shellHandle(), s_.obj, s_.dummyLang, id);
        setText(box, "titilepage.levno", std::to_string(id - 4));
        break;
    case LevelFamily::Engine:
    case LevelFamily::None:
        break;
    }
}

void RunningLevel::commonUiLoaded(const platform::ModuleLoader& loader) {
    sndAD = loader.classSpace();
    commonUiRoot = loader.root();
    if (auto* module = dynamic_cast<contract::CommonUiModule*>(commonUiRoot.get())) {
        commonObj = module->commonObj();
    }
}

std::shared_ptr<platform::DisplayObject> RunningLevel::commonUiClass(const std::string& name) const {
    return sndAD && sndAD->has(name) ? sndAD->create(name) : nullptr;
}

} // namespace shell
