// Rate-us: the store page directly, or the five-star panel of the level-complete page, offered on
// every fifth level id until a star was pressed once.
#include "platform/runtime/scheduler.h"
#include "shell/main_screen.h"

#include <string>

namespace shell {
namespace {

constexpr int kRateEvery = 5;
constexpr platform::Millis kStarPause = 300;
constexpr int kMailPage = 4;
constexpr int kStorePage = 3;

} // namespace

void MainScreen::RateMe() {
    logRatingEvent("RateLevel");
    openOutside(_urlStr);
}

void MainScreen::mrate() {
    if (ssst % kRateEvery == 0 && ULrateusstar11 == 0) {
        rateuspanell();
    }
}

void MainScreen::rateuspanell() {
    const auto panel = placedClip("rateuspanel");
    if (!panel) {
        return;
    }
    panel->setVisible(true);
    panel->gotoAndStop(1);
    if (const auto close = panel->child("btnClose")) {
        close->on(platform::Pointer::Down, "closefun", [this] { closefun(); });
    }
    label(panel, "txt1", languge);
    label(panel, "txt2", languge);
    for (int star = 1; star <= 5; ++star) {
        if (const auto button = panel->child("a" + std::to_string(star))) {
            button->on(platform::Pointer::Down, "ratefunnn", [this, star] { ratefunnn(star); });
        }
    }
}

void MainScreen::ratefunnn(int star) {
    const auto panel = placedClip("rateuspanel");
    if (!panel) {
        return;
    }
    if (const auto lit = panel->child<platform::Clip>("starrate")) {
        lit->gotoAndStop(star + 1);
    }
    ULrateusstar11 += 1;
    sharedobj3.set("ULrateusstar11", ULrateusstar11);
    ClickSoundFun();
    for (int n = 1; n <= 5; ++n) {
        if (const auto button = panel->child("a" + std::to_string(n))) {
            button->off(platform::Pointer::Down, "ratefunnn");
        }
    }
    // The counter is kept at once, so the panel stays away even when the app stops in the pause.
    MainStorage();
    env_.scheduler.after(
        kStarPause,
        [this, star, weak = std::weak_ptr<platform::Clip>(panel)] {
            const auto shown = weak.lock();
            if (!shown) {
                return;
            }
            if (star <= 3) {
                ULrateusstar11 += 1;
                sharedobj3.set("ULrateusstar11", ULrateusstar11);
                MainStorage();
                shown->gotoAndStop(kMailPage);
                label(shown, "emailbtn.txt2", languge);
                label(shown, "txt3", languge);
                label(shown, "txt4", languge);
                if (const auto mail = shown->child("emailbtn")) {
                    mail->on(platform::Pointer::Down, "emailfun", [this] { emailfun(); });
                }
                if (const auto close = shown->child("btnClose")) {
                    close->on(platform::Pointer::Down, "closefun", [this] { closefun(); });
                }
            } else {
                shown->gotoAndStop(kStorePage);
                label(shown, "txt1", languge);
                label(shown, "txt4", languge);
                label(shown, "ratenow.txt5", languge);
                if (const auto store = shown->child("ratenow")) {
                    store->on(platform::Pointer::Down, "ratfunnn", [this] { ratfunnn(); });
                }
            }
        },
        panel.get());
}

void MainScreen::closefun() {
    if (const auto panel = placedClip("rateuspanel")) {
        panel->setVisible(false);
    }
    ClickSoundFun();
}

void MainScreen::emailfun() {
    if (const auto panel = placedClip("rateuspanel")) {
        panel->setVisible(false);
    }
    ClickSoundFun();
    if (const auto contact = placedClip("mailpop")) {
        contact->setVisible(true);
        contact->gotoAndStop(2);
        label(contact, "txt", languge);
    }
}

void MainScreen::ratfunnn() {
    ULrateusstar = true;
    sharedobj3.set("ULrateusstar", true);
    ClickSoundFun();
    openOutside(_urlStr);
    logRatingEvent("RatePop_in_L" + std::to_string(ssst));
    if (const auto panel = placedClip("rateuspanel")) {
        panel->setVisible(false);
    }
}

} // namespace shell
