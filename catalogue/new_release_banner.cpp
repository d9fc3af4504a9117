// The new-release banner: four placed clips shown and hidden together, from the second start on.
#include "shell/main_screen.h"

namespace shell {

namespace {
constexpr const char* kBannerParts[] = {"OuterFrame", "newReleaseButton", "OutMc", "NewDummy"};
}

void MainScreen::outertrue() {
    if (SessionNumber < 1) {
        return;
    }
    if (auto button = placedClip("newReleaseButton")) {
        if (auto caption = button->child<platform::Clip>("txt1")) {
            caption->gotoAndStop(languge);
        }
    }
    for (const char* part : kBannerParts) {
        if (auto clip = placedClip(part)) {
            clip->setVisible(true);
        }
    }
}

void MainScreen::outerfalse() {
    for (const char* part : kBannerParts) {
        if (auto clip = placedClip(part)) {
            clip->setVisible(false);
        }
    }
    nextvar = true;
    // The caption follows the language even while the banner is hidden.
    if (auto button = placedClip("newReleaseButton")) {
        if (auto caption = button->child<platform::Clip>("txt1")) {
            caption->gotoAndStop(languge);
        }
    }
}

} // namespace shell
