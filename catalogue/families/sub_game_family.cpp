// The sub-game family (ids 102 to 202): six sub-games in one container, whose page clip takes the
// shell's presses and carries the shell's own level-complete page (`More1`).
#include "base/display_helpers.h"
#include "base/level_families.h"
#include "catalogue/complete_pages.h"
#include "catalogue/families/families.h"
#include "catalogue/families/family_parts.h"
#include "catalogue/level_exit.h"
#include "catalogue/level_hosting.h"

namespace shell::families {

namespace {

// The start page's play button: the saved-game question when the sub-game has a saved game, else
// the instructions of a fresh game.
void playFromStart(RunningLevel& level, contract::GameContainer& container) {
    ShellCore& s = level.state();
    level.host().clickSound();
    // Without a saved game no question is asked. The record is cleared before the instructions
    // open, so the fresh game does not start on old values.
    if (!container.sharedobjData().has("saved")) {
        container.resets();
        container.sharedobjClear();
        container.gotoPage("inst");
        return;
    }
    const auto page = container.gameMc().clip();
    // A reference to the level's own slot, so the popup made here can still be reached through the
    // level after this function returns. If the class is missing or is not a clip, the slot
    // becomes null and no question appears.
    auto& question = level.gameIndication();
    question = std::dynamic_pointer_cast<platform::Clip>(level.getClass("fgameIndicationUI"));
    if (!question || !page) {
        return;
    }
    question->setName("mc_Indication");
    page->addChild(question);
    question->setVisible(true);
    for (const char* clip : {"lang1", "btnContinue12", "btnPlay12"}) {
        labelChild(question, clip, s.dummyLang);
    }
    if (auto next = question->child("btnContinue12")) {
        // The handler holds the level by reference, so the level has to outlive this button. The
        // same goes for the one below.
        next->on(platform::Pointer::Down, "onclcikCont12", [&level] { level.onclcikCont12(); });
    }
    if (auto fresh = question->child("btnPlay12")) {
        fresh->on(platform::Pointer::Down, "onclcikbtnPlay12", [&level] { level.onclcikbtnPlay12(); });
    }
}

// The buttons, labels and texts of the shell's page on the page clip.
void wireCompletePage(LevelCompletePages& pages) {
    // Reads the page back from `pages`, so it must run after placeSubGamePage; without a page or a
    // container it does nothing.
    ShellCore& s = pages.state();
    const auto& page = pages.subGamePage();
    contract::GameContainer* container = completedContainer(pages);
    if (!page || container == nullptr) {
        return;
    }
    for (const char* caption : {"CongHome", "CongRetry", "CongRate", "txt1", "txt2"}) {
        labelChild(page, caption, s.dummyLang);
    }
    // The id is shown unshifted: level 102 reads 102.
    setText(page, "leveltxt", std::to_string(s.ssst));
    pages.pressOn(page, "CongHome", "onclickHomeFun", &LevelCompletePages::onclickHomeFun);
    pages.pressOn(page, "CongRetry", "onclickRetryFun", &LevelCompletePages::onclickRetryFun);
    pages.pressOn(page, "CongRate", "onclickRateFun", &LevelCompletePages::onclickRateFun);
    pages.pressOn(page, "earnbtn1", "onEarnFun1", &LevelCompletePages::onEarnFun1);
    setText(page, "txtCoins", std::to_string(s.totalCoins));
    // The score comes from the running game clip, while the coin total above comes from the
    // shell's state.
    setText(page, "Congscore", container->gameMc().scoreText());
}

// Work is split between two clips: the page clip takes the presses, the pause flag and the clock,
// while the container holds the saved record and resets the sounds. A change to pausing or leaving
// has to address the right one of the two.
class SubGameFamily final : public ContainerHostedFamily {
public:
    void handOver(RunningLevel& level) const override {
        contract::ModuleLevelRoot* root = level.roots().module;
        if (root == nullptr) {
            return;
        }
        ShellCore& s = level.state();
        RunningLevelHost& host = level.host();
        const int id = s.ssst;
        contract::GameContainer* container = root->gamecontainer();
        // Null when there is no container or it has no page clip. The later steps that need the
        // page test for this, and the root still gets its access.
        const auto page = container != nullptr ? container->gameMc().clip() : nullptr;
        // The shell's floating coin button is hidden; the level's own `earnCoin_mc` is answered in
        // press().
        showObject(host.placed("earnbtn1"), false);
        // For an id without a place both fields keep their former values. They are set before the
        // level is handed over, so it starts with the sub-game that belongs to this id.
        if (const auto place = subGamePlace(id)) {
            s.selectedGameId = place->selectedGameId;
            s.GameIDS = place->GameIDS;
        }
        root->setWalkThrough_url_no(id);
        level.handToSingleton();
        if (page) {
            // Armed before the start page is shown, so its buttons are answered from the
            // beginning.
            level.armPresses(*page);
            page->gotoAndStop("start");
        }
        // No level id is passed as the last argument, unlike in the renumbered family.
        root->getAccess(host.shellHandle(), s.obj, s.dummyLang, std::nullopt);
        setText(page, "txtCoins", std::to_string(s.totalCoins));
        // Picks the button's look for the platform: frame 1 on Android, frame 2 elsewhere.
        if (auto olvik = page ? page->child<platform::Clip>("Olvikbtn") : nullptr) {
            olvik->gotoAndStop(s.android ? 1 : 2);
        }
    }

    void press(RunningLevel& level, platform::PointerEvent& press) const override {
        contract::GameContainer* container = level.roots().container();
        if (container == nullptr) {
            return;
        }
        ShellCore& s = level.state();
        RunningLevelHost& host = level.host();
        // A press without a target gives an empty name, which matches none of the branches below.
        const std::string name = press.target ? press.target->name() : std::string();
        const std::string label = container->currentLabel();
        if (name == "backbtn" || name == "continuebtn") {
            host.clickSound();
        } else if (name == "btnSound") {
            // The flag is flipped first, and the later steps use the new value. Going from false
            // to true, for example, stores true, puts the button on frame 1, lets the container
            // renew its sound and then saves the record.
            s.bgsoundoff = !s.bgsoundoff;
            s.sharedobj3.set("bgsoundoff", s.bgsoundoff);
            if (auto button = std::dynamic_pointer_cast<platform::Clip>(press.target)) {
                button->gotoAndStop(s.bgsoundoff ? 1 : 2);
            }
            container->gamesound();
            s.MainStorage();
        } else if (name == "btnMute") {
            // Here the flag is stored as it stands; this branch does not flip it.
            s.sharedobj3.set("effectsoundoff", s.effectsoundoff);
            s.MainStorage();
        } else if (label == "start" && name == "btnPlay") {
            // The play, new-game and continue names count only while the container is on its start
            // page; under another label the same names fall through.
            playFromStart(level, *container);
        } else if (label == "start" && name == "btnPlay12") {
            level.onclcikbtnPlay12();
        } else if (label == "start" && name == "btnContinue12") {
            level.onclcikCont12();
        } else if (name == "earnCoin_mc") {
            host.clickSound();
            host.shellHandle().earnCoins(0);
        }
    }

    bool hasOwnLanguageButton() const override { return false; }

    // The level is not entered again for a new language: its page is shown and the captions are
    // replaced in place.
    void handLanguage(RunningLevel& level) const override {
        contract::GameContainer* container = level.roots().container();
        const ShellCore& s = level.state();
        const auto page = container != nullptr ? container->gameMc().clip() : nullptr;
        const auto box = container != nullptr ? container->clip() : nullptr;
        showObject(page, true);
        labelChild(box, "mcGamePlayUI.menubtn.txt1", s.languge);
        labelChild(box, "mcGamePlayUI.hint_btn.txt1", s.languge);
        for (const char* button : {"btnMute", "btnSound", "langMc", "Home_btn", "earnCoin_mc", "commentMc"}) {
            // The path runs from the container's clip through the panel and the button to its
            // text, for example `mcGamePlayUI2.btnMute.txt1`.
            labelChild(box, std::string("mcGamePlayUI2.") + button + ".txt1", s.languge);
        }
    }

    void pause(const PausedLevel& level) const override {
        if (level.container == nullptr || level.page == nullptr) {
            return;
        }
        // The sound flags are put into the state before the record is stored.
        putSoundFlags(level.state);
        level.page->setPausevar(true);
        // The record is read from the container although the pause flag and the clock belong to
        // the page clip.
        level.state.storeData1(level.container->sharedobjData());
        level.page->clearClock();
    }

    void resume(const PausedLevel& level) const override {
        if (level.container == nullptr || level.page == nullptr || onAnyOf(*level.page, kUnresumedPages)) {
            return;
        }
        // The game's own pause clip is put back on its first frame; this method makes no clock
        // call itself. A sub-game without that clip just skips the step.
        if (const auto clip = level.page->clip()) {
            if (const auto ownPause = clip->child<platform::Clip>("pauseMc")) {
                ownPause->gotoAndStop(1);
            }
        }
        // Old sounds are stopped before the container resets its own, or the reset ones would be
        // cut off. The function may be empty and must then not be called.
        if (level.stopAllSounds) {
            level.stopAllSounds();
        }
        level.container->soundreset();
    }

    // Its clock runs on the page clip.
    void leave(ShellCore& state, LevelExitHost& host) const override { leaveModule(state, host, true); }

    // The shell's page (`More1`) on the page clip.
    void completePage(LevelCompletePages& pages) const override {
        const ShellCore& s = pages.state();
        contract::GameContainer* container = completedContainer(pages);
        // One test on `game` covers both a missing container and a missing page clip.
        const auto game = container != nullptr ? container->gameMc().clip() : nullptr;
        if (!game) {
            return;
        }
        const auto page = pages.placeSubGamePage(*game);
        page->setPosition(0, 0);
        // The level is over, so its clock must not run on under the page.
        container->gameMc().clearClock();
        page->gotoAndStop(1);
        labelChild(page, "achivetxt2", s.dummyLang);
        pages.moreTiles(*page, &LevelCompletePages::morefunCat2);
        // Brings the page in front of the game's other children, so that they do not cover its
        // buttons.
        game->moveToTop(page);
        // Needs the page placed above, because it fetches it from `pages` rather than taking it as
        // an argument.
        wireCompletePage(pages);
        pages.pressOn(page, "sharebtn", "shareGameFun", &LevelCompletePages::shareGameFun);
        pages.pressOn(page, "supportbtn", "contactfn", &LevelCompletePages::contactfn);
        // There is no special case for a last level here: the next button is shown for every id of
        // this family.
        showObject(page->child("next_level"), true);
        labelChild(page, "next_level.txt", s.dummyLang);
        pages.pressOn(page, "next_level", "onclickNextFun", &LevelCompletePages::onclickNextFun);
    }

    // The sub-game page's own earn button keeps the banner hidden.
    bool bannerBackAfterEarnPanel(const LevelCompletePages&, const LevelRoots&,
                                  contract::GameClip&) const override {
        return false;
    }
};

} // namespace

// One stateless object shared by all callers, made on the first call and never handed over.
const LevelFamilyHost& subGameFamily() {
    static const SubGameFamily family;
    return family;
}

} // namespace shell::families
