// Going to the background and coming back. Before the chain has passed "purchase" the app quits.
#include "platform/services/device.h"
#include "shell/main_screen.h"

namespace shell {

void MainScreen::deActivate() {
    const int frame = currentFrame();
    if (frame >= kPurchase) {
        stopAllSounds();
        sharedobj3.set("languge", languge);
        sharedobj3.set("str3", str3);
        sharedobj3.set("effectsoundoff", effectsoundoff);
        sharedobj3.set("bgsoundoff", bgsoundoff);
        if (auto pause = placedClip("pauseMc")) {
            pause->setVisible(false);
        }
        if (auto popup = placedClip("popupMc")) {
            popup->setVisible(true);
        }
        MainStorage();
    }
    if (frame <= kPurchase && env_.services.app != nullptr) {
        env_.services.app->exit();
    }
}

void MainScreen::Activate() {
    // Landscape is the only orientation the app has; nothing else happens until continue.
}

void MainScreen::continueFun() {
    if (currentFrame() < kPurchase) {
        return;
    }
    stopAllSounds();
    if (auto popup = placedClip("popupMc")) {
        popup->setVisible(false);
    }
    sharedobj3.set("effectsoundoff", effectsoundoff);
    sharedobj3.set("bgsoundoff", bgsoundoff);
    if (bgsoundoff && currentFrame() != kGamePage) {
        bgSoundFun();
    }
}

void MainScreen::resetpause() {
    if (auto pause = placedClip("pauseMc")) {
        pause->setVisible(false);
    }
    ClickSoundFun();
}

} // namespace shell
