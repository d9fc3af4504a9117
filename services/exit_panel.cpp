// The back key's exit panel: outside a level it quits the app, inside one it leaves the level.
#include "catalogue/home_page.h"
#include "shell/main_screen.h"

namespace shell {
namespace {

void takeOut(const std::shared_ptr<platform::Clip>& panel) {
    if (panel) {
        panel->setVisible(false);
        panel->removeFromParent();
    }
}

} // namespace

bool MainScreen::buttonPressed() {
    if (!exitKeyArmed_ || !exit_panel) {
        return false;
    }
    label(exit_panel, "skp", languge);
    label(exit_panel, "skip1", languge);
    if (const auto confirm = placedClip("promoyes"); confirm && confirm->visible()) {
        confirm->setVisible(false);
    }
    const bool inLevel = levelLoaded();
    if (const auto message = exit_panel->child("skp")) {
        message->setVisible(!inLevel);
    }
    if (const auto message = exit_panel->child("skip1")) {
        message->setVisible(inLevel);
    }
    if (const auto button = exit_panel->child("exit_btn")) {
        button->on(platform::Pointer::Down, "quitFun22", [this] { quitFun22(); });
    }
    if (const auto button = exit_panel->child("enter_inside")) {
        button->on(platform::Pointer::Down, "Enter_in", [this] { Enter_in(); });
    }
    if (!exit_panel->visible() || exit_panel->parent() == nullptr) {
        if (const auto holder = placedClip("Exmc")) {
            holder->addChild(exit_panel);
        }
        exit_panel->setVisible(true);
    } else {
        takeOut(exit_panel);
    }
    return true;
}

void MainScreen::Enter_in() {
    ClickSoundFun();
    takeOut(exit_panel);
}

void MainScreen::quitFun22() {
    ClickSoundFun();
    if (!levelLoaded()) {
        quitFun();
        return;
    }
    takeOut(exit_panel);
    // The spend panels close unanswered; leaving the level drops what they were waiting for.
    takeOut(homePage().hintPanel());
    takeOut(homePage().puzzleHintPanel());
    takeOut(homePage().skipPanel());
    newGamePromotion();
    MainMenu();
    rewardOffers().closeRewardBox();
}

void MainScreen::quitFun2() {
    ClickSoundFun();
    quitFun();
}

} // namespace shell
