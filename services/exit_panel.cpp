/*
 * Handles the exit prompt, which one button press opens and the next puts away. Opening picks the
 * message by whether a level is loaded, and confirming asks the host again, then either quits the
 * app or leaves the level.
 */
#include "services/exit_panel.h"

#include "base/display_helpers.h"

#include <string>

namespace shell {

bool ExitPanel::buttonPressed() {
    const auto panel = host_.panel();
    if (!panel) {
        return false;
    }
    labelChild(panel, "skp", s_.languge);
    labelChild(panel, "skip1", s_.languge);
    if (const auto confirm = host_.placed("promoyes"); confirm && confirm->visible()) {
        confirm->setVisible(false);
    }
    const bool inLevel = host_.levelLoaded();
    if (const auto message = panel->child("skp")) {
        message->setVisible(!inLevel);
    }
    if (const auto message = panel->child("skip1")) {
        message->setVisible(inLevel);
    }
    if (const auto button = panel->child("exit_btn")) {
        button->on(platform::Pointer::Down, "quitFun22", [this] { quitFun22(); });
    }
    if (const auto button = panel->child("enter_inside")) {
        button->on(platform::Pointer::Down, "Enter_in", [this] { Enter_in(); });
    }
    // A panel counts as open only when it is both visible and attached; a visible one without a
    // parent is attached anew instead of being taken out.
    if (!panel->visible() || panel->parent() == nullptr) {
        if (const auto holder = host_.placed("Exmc")) {
            holder->addChild(panel);
        }
        panel->setVisible(true);
    } else {
        takeOut(panel);
    }
    return true;
}

void ExitPanel::Enter_in() {
    host_.clickSound();
    takeOut(host_.panel());
}

// Outside a level this quits and skips the clean-up below.
void ExitPanel::quitFun22() {
    host_.clickSound();
    if (!host_.levelLoaded()) {
        host_.quitApp();
        return;
    }
    takeOut(host_.panel());
    // The spend panels close unanswered; leaving the level drops what they were waiting for.
    host_.closeSpendPanels();
    host_.offerNewGame();
    host_.leaveLevel();
    host_.closeRewardBox();
}

// Quits even while a level is loaded, unlike quitFun22.
void ExitPanel::quitFun2() {
    host_.clickSound();
    host_.quitApp();
}

} // namespace shell
