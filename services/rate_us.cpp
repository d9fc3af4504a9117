/*
 * Runs the rating panel as a small sequence of pages on one clip. mrate decides whether to open
 * it, rateuspanell wires the stars, and ratefunnn records the press and, after a short pause,
 * turns the clip to the mail or the store page. The clip is looked up by name at each step, so a
 * page without it simply ends the sequence. Progress lives in the shared shell state and not in
 * this class.
 */
#include "services/rate_us.h"

#include "base/display_helpers.h"

namespace shell {
namespace {

// Applied as a remainder: level 10 qualifies and level 12 does not.
constexpr int kRateEvery = 5;
constexpr platform::Millis kStarPause = 300;
// This and kStorePage are frames of the panel clip, whose star page is frame 1.
constexpr int kMailPage = 4;
constexpr int kStorePage = 3;

} // namespace

void RateUsPanel::RateMe() {
    host_.logRatingEvent("RateLevel");
    host_.openAddress(s_._urlStr);
}

void RateUsPanel::mrate() {
    if (s_.ssst % kRateEvery == 0 && s_.ULrateusstar11 == 0) {
        rateuspanell();
    }
}

void RateUsPanel::rateuspanell() {
    const auto panel = host_.placed("rateuspanel");
    if (!panel) {
        return;
    }
    panel->setVisible(true);
    // The same clip is reused, so it may still stand on the mail or store page from before.
    panel->gotoAndStop(1);
    if (const auto close = panel->child("btnClose")) {
        close->on(platform::Pointer::Down, "closefun", [this] { closefun(); });
    }
    labelChild(panel, "txt1", s_.languge);
    labelChild(panel, "txt2", s_.languge);
    for (int star = 1; star <= 5; ++star) {
        if (const auto button = panel->child("a" + std::to_string(star))) {
            button->on(platform::Pointer::Down, "ratefunnn", [this, star] { ratefunnn(star); });
        }
    }
}

void RateUsPanel::ratefunnn(int star) {
    const auto panel = host_.placed("rateuspanel");
    if (!panel) {
        return;
    }
    if (const auto lit = panel->child<platform::Clip>("starrate")) {
        // The frame is one above the star pressed: three stars stop the clip at frame 4.
        lit->gotoAndStop(star + 1);
    }
    s_.ULrateusstar11 += 1;
    s_.sharedobj3.set("ULrateusstar11", s_.ULrateusstar11);
    host_.clickSound();
    // Taken off before the pause, so a second press during it cannot raise the counter or start
    // another timer.
    for (int n = 1; n <= 5; ++n) {
        if (const auto button = panel->child("a" + std::to_string(n))) {
            button->off(platform::Pointer::Down, "ratefunnn");
        }
    }
    // The counter is kept at once, so the panel stays away even when the app stops in the pause.
    s_.MainStorage();
    host_.scheduler().after(
        kStarPause,
        [this, star, weak = std::weak_ptr<platform::Clip>(panel)] {
            const auto shown = weak.lock();
            if (!shown) {
                return;
            }
            if (star <= 3) {
                // A low rating thus leaves the counter at 2 and a high one at 1. mrate only asks
                // whether it is zero.
                s_.ULrateusstar11 += 1;
                s_.sharedobj3.set("ULrateusstar11", s_.ULrateusstar11);
                s_.MainStorage();
                shown->gotoAndStop(kMailPage);
                labelChild(shown, "emailbtn.txt2", s_.languge);
                labelChild(shown, "txt3", s_.languge);
                labelChild(shown, "txt4", s_.languge);
                if (const auto mail = shown->child("emailbtn")) {
                    mail->on(platform::Pointer::Down, "emailfun", [this] { emailfun(); });
                }
                if (const auto close = shown->child("btnClose")) {
                    close->on(platform::Pointer::Down, "closefun", [this] { closefun(); });
                }
            } else {
                shown->gotoAndStop(kStorePage);
                labelChild(shown, "txt1", s_.languge);
                labelChild(shown, "txt4", s_.languge);
                labelChild(shown, "ratenow.txt5", s_.languge);
                if (const auto store = shown->child("ratenow")) {
                    store->on(platform::Pointer::Down, "ratfunnn", [this] { ratfunnn(); });
                }
            }
        },
        panel.get());
}

void RateUsPanel::closefun() {
    showObject(host_.placed("rateuspanel"), false);
    host_.clickSound();
}

void RateUsPanel::emailfun() {
    showObject(host_.placed("rateuspanel"), false);
    host_.clickSound();
    if (const auto contact = host_.placed("mailpop")) {
        contact->setVisible(true);
        contact->gotoAndStop(2);
        labelChild(contact, "txt", s_.languge);
    }
}

void RateUsPanel::ratfunnn() {
    // Marks that the store button was pressed, apart from the star counter.
    s_.ULrateusstar = true;
    s_.sharedobj3.set("ULrateusstar", true);
    host_.clickSound();
    host_.openAddress(s_._urlStr);
    host_.logRatingEvent("RatePop_in_L" + std::to_string(s_.ssst));
    showObject(host_.placed("rateuspanel"), false);
}

} // namespace shell
