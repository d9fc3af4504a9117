/*
 * Builds the support mail's texts into the shared shell state and, on a press, joins them with the
 * configured addresses into one address that the host opens. ContactDetails has to run before
 * sendContactMail, which reads the subject and body from that state without building them. The
 * panel's other links open pages taken from the settings.
 */
#include "services/support_contact.h"

#include "base/display_helpers.h"
#include "services/contact_mail.h"

namespace shell {
namespace {

// Anything but a string at that index gives "", so callers need no check of their own: with one cc
// entry, listed(cc, 1) is empty.
std::string listed(const nlohmann::json& list, std::size_t index) {
    return list.is_array() && index < list.size() && list[index].is_string() ? list[index].get<std::string>()
                                                                             : std::string();
}

} // namespace

void SupportContact::ContactDetails() {
    const auto texts = contactTexts(s_.languge, s_.version, {s_.MyOS, s_.MyManufacturer, s_.MyModel});
    if (!texts) {
        return;
    }
    s_.GameName = texts->gameName;
    s_.MyMess = texts->greetingPart;
    s_.subj = texts->subject;
    s_.MySpecs = texts->body;
}

std::string SupportContact::socialPage(std::size_t index) const {
    return listed(host_.settings().json("socialPages"), index);
}

void SupportContact::sendContactMail() {
    const platform::Settings& settings = host_.settings();
    const nlohmann::json& cc = settings.json("supportMailCc");
    host_.openAddress(contactMailAddress({settings.text("supportMail"), listed(cc, 0), listed(cc, 1)},
                                         s_.subj, s_.MySpecs));
}

void SupportContact::wireContactPanel(const std::shared_ptr<platform::Clip>& panel,
                                      std::function<void()> onClose) {
    if (!panel) {
        return;
    }
    // Runs only during this call, so borrowing panel by reference is fine; the handler it leaves
    // behind owns its copy of open but still needs this object alive.
    const auto link = [&](const char* button, const char* key, std::function<void()> open) {
        if (const auto control = panel->child(button)) {
            control->on(platform::Pointer::Click, key, [this, open = std::move(open)] {
                open();
                host_.clickSound();
            });
        }
    };
    link("mailTamsel", "EmailTamsel", [this] { sendContactMail(); });
    link("fbTamsel", "FbTamsel", [this] { host_.openAddress(socialPage(0)); });
    link("tweetTamsel", "TweetTamsel", [this] { host_.openAddress(socialPage(1)); });
    link("instaTamsel", "InstaTamsel", [this] { host_.openAddress(socialPage(2)); });
    // This address is read once, at wiring, while the social pages are looked up at each press.
    link("WappTamsel", "WappFTamsel",
         [this, page = host_.settings().text("messagingChannelURL")] { host_.openAddress(page); });
    if (const auto close = panel->child("btnClose")) {
        // onClose is called unchecked, so the caller must pass a filled function.
        close->on(platform::Pointer::Click, "closeFun", [this, onClose = std::move(onClose)] {
            host_.clickSound();
            onClose();
        });
    }
}

void SupportContact::contactfn() {
    host_.clickSound();
    if (const auto popup = host_.placed("mailpop")) {
        popup->setVisible(true);
        labelChild(popup, "txt", s_.languge);
    }
}

} // namespace shell
