/*
 * Offers links to the social pages in a popup and remembers which of the tracked ones were opened.
 * socialPop places the host's popup and wires its buttons, socialLink sets the page's flag and
 * opens its address, and those flags later stop the offer.
 */
#include "services/social_popup.h"

#include "base/display_helpers.h"
#include "services/contact_mail.h"

namespace shell {
namespace {

constexpr int kSocialEvery = 8;

} // namespace

void SocialPopup::socialPop() {
    const auto popup = host_.popup();
    // Level 16 qualifies and level 12 does not. One tracked page still unvisited is enough to
    // offer it again.
    if (s_.ssst % kSocialEvery != 0 || (s_.socA && s_.socB && s_.socC) || !popup) {
        return;
    }
    if (const auto holder = host_.placed("SMc")) {
        holder->addChild(popup);
    }
    popup->setVisible(true);
    labelChild(popup, "popMc.txt1", s_.languge);
    labelChild(popup, "popMc.txt2", s_.languge);
    if (const auto close = popup->child("mcClose")) {
        // The button closes its own popup, whichever copy the home page holds by then.
        close->on(platform::Pointer::Down, "socialclosefun",
                  [this, own = std::weak_ptr<platform::Clip>(popup)] {
                      host_.clickSound();
                      takeOut(own.lock());
                  });
    }
    for (const char* button : {"fbBtn", "twitBtn", "instaBtn", "whatBtn"}) {
        if (const auto link = popup->child(button)) {
            link->on(platform::Pointer::Down, "socialLink", [this, button] { socialLink(button); });
        }
    }
}

void SocialPopup::socialLink(const char* button) {
    const std::string_view name = button;
    const auto track = [this](bool& flag, const char* key) {
        // Goes into the record only; the file waits for a later save.
        flag = true;
        s_.sharedobj3.set(key, true);
    };
    if (name == "fbBtn") {
        track(s_.socA, "socA");
        host_.openAddress(host_.socialPage(0));
    } else if (name == "twitBtn") {
        track(s_.socB, "socB");
        host_.openAddress(host_.socialPage(1));
    } else if (name == "instaBtn") {
        track(s_.socC, "socC");
        host_.openAddress(host_.socialPage(2));
    } else {
        // The messaging channel has no flag, so opening it does not help to end the offer.
        host_.openAddress(host_.settings().text("messagingChannelURL"));
    }
    host_.clickSound();
}

void SocialPopup::socialclosefun() {
    takeOut(host_.popup());
}

void SocialPopup::postFun() {
    // Encoded because the link travels inside another address, where its own reserved characters
    // would be misread.
    host_.openAddress(host_.settings().text("sharePageURL") + percentEncoded(s_._urlStr));
}

} // namespace shell
