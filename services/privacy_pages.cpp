/*
 * Opens, turns and closes a two-page panel that it fetches from the host at each call and never
 * stores. Opening resets the strip and the buttons and wires the clicks; a press then slides the
 * strip under a mask that stays put; closing unwires the buttons and detaches the panel. The
 * strip's position and the buttons' visibility are the only record of the page shown, so opening
 * has to come before a turn.
 */
#include "services/privacy_pages.h"

#include "base/display_helpers.h"
#include "platform/runtime/stage.h"

#include <utility>

namespace shell {
namespace {

constexpr double kFirstPageX = 126.9;
// Both the mask's width and the step of a turn, so the strip rests at 126.9 or at 126.9 - 580 =
// -453.1.
constexpr double kPageWidth = 580;
constexpr platform::Millis kPageTurn = 500;

void showOrHideChild(const std::shared_ptr<platform::Clip>& in, std::string_view path, bool shown) {
    if (const auto object = in ? in->child(path) : nullptr) {
        object->setVisible(shown);
    }
}

} // namespace

void PrivacyPages::ShowPrivacyPop() {
    const auto privacy = host_.privacyPanel();
    if (!privacy) {
        return;
    }
    // Whatever an earlier opening changed is set back here and below: closing on the second page
    // leaves nxt hidden, prev shown and the strip at -453.1.
    showOrHideChild(privacy, "cls", true);
    labelChild(privacy, "mc", s_.languge);
    labelChild(privacy, "txt1", s_.languge);
    if (const auto strip = privacy->child("mc")) {
        strip->setX(kFirstPageX);
    }
    // A window one page wide at the first page's place: only the page in it shows.
    privacy->setMask(platform::Rect{kFirstPageX, 0, kPageWidth, privacy->size().height});
    showOrHideChild(privacy, "nxt", true);
    host_.relabelCaptions();
    if (const auto holder = host_.placed("PMc")) {
        holder->addChild(privacy);
    }
    privacy->setVisible(true);
    showOrHideChild(privacy, "prev", false);
    const auto click = [this, &privacy](std::string_view path, const char* key,
                                        void (PrivacyPages::*handler)()) {
        if (const auto button = privacy->child(path)) {
            button->on(platform::Pointer::Click, key, [this, handler] { (this->*handler)(); });
        }
    };
    click("nxt", "NextPage", &PrivacyPages::NextPage);
    click("prev", "PrevPage", &PrivacyPages::PrevPage);
    click("cls", "ClsPopup", &PrivacyPages::ClsPopup);
    click("mc.ct", "PrivacyCtFun", &PrivacyPages::PrivacyCtFun);
}

void PrivacyPages::NextPage() {
    turnPage(-kPageWidth, "nxt", "prev");
}

void PrivacyPages::PrevPage() {
    turnPage(kPageWidth, "prev", "nxt");
}

// The turn ends on the panel the home page holds by then.
void PrivacyPages::turnPage(double by, const char* pressed, const char* shownAfter) {
    const auto privacy = host_.privacyPanel();
    const auto strip = privacy ? privacy->child("mc") : nullptr;
    // Tweens belong to the stage, so a strip off it cannot slide. Returning before the pressed
    // button is hidden keeps that button usable.
    if (!strip || strip->stage() == nullptr) {
        return;
    }
    showOrHideChild(privacy, pressed, false);
    // The target counts from where the strip is now. Both buttons stay hidden during the slide, so
    // a second press cannot start halfway and end between two pages.
    strip->stage()->tweens().to(
        strip, {{platform::TweenProperty::X, strip->x() + by}}, kPageTurn, platform::Ease::QuadOut,
        [this, shownAfter] { showOrHideChild(host_.privacyPanel(), shownAfter, true); });
}

void PrivacyPages::ClsPopup() {
    const auto privacy = host_.privacyPanel();
    if (!privacy) {
        return;
    }
    privacy->setVisible(false);
    // The keys have to match those given to on in ShowPrivacyPop.
    for (const auto& [path, key] :
         {std::pair{"cls", "ClsPopup"}, {"nxt", "NextPage"}, {"prev", "PrevPage"}}) {
        if (const auto button = privacy->child(path)) {
            button->off(platform::Pointer::Click, key);
        }
    }
    privacy->removeFromParent();
}

void PrivacyPages::PrivacyCtFun() {
    host_.refreshContactDetails();
    host_.sendContactMail();
}

} // namespace shell
