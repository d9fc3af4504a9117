// The support mail's senders: the two contact panels and the contact popup.
#include "platform/core/settings.h"
#include "services/contact_mail.h"
#include "shell/main_screen.h"

namespace shell {
namespace {

// Gives an empty string when the setting is no array, is too short or holds something other than a
// string there. The index is tested before the access because reading past the end of a const JSON
// array is undefined.
std::string listed(const nlohmann::json& list, std::size_t index) {
    return list.is_array() && index < list.size() && list[index].is_string() ? list[index].get<std::string>()
                                                                             : std::string();
}

} // namespace

std::string MainScreen::socialPage(std::size_t index) const {
    return listed(env_.settings.json("socialPages"), index);
}

// Reads the addresses, subj and MySpecs at the moment of the click, so the texts must have been
// filled in by then.
void MainScreen::sendContactMail() {
    const nlohmann::json& cc = env_.settings.json("supportMailCc");
    openOutside(
        contactMailAddress({env_.settings.text("supportMail"), listed(cc, 0), listed(cc, 1)}, subj, MySpecs));
}

void MainScreen::wireContactPanel(const std::shared_ptr<platform::Clip>& panel,
                                  std::function<void()> onClose) {
    if (!panel) {
        return;
    }
    // A panel may lack some of these buttons; a missing one is skipped. The handler keeps its own
    // copy of the action, since the references captured here end with this call.
    const auto link = [&](const char* button, const char* key, std::function<void()> open) {
        if (const auto control = panel->child(button)) {
            control->on(platform::Pointer::Click, key, [this, open = std::move(open)] {
                open();
                ClickSoundFun();
            });
        }
    };
    link("mailTamsel", "EmailTamsel", [this] { sendContactMail(); });
    link("fbTamsel", "FbTamsel", [this] { openOutside(socialPage(0)); });
    link("tweetTamsel", "TweetTamsel", [this] { openOutside(socialPage(1)); });
    link("instaTamsel", "InstaTamsel", [this] { openOutside(socialPage(2)); });
    // This address is read once, at wiring, while the pages above are looked up on each click.
    link("WappTamsel", "WappFTamsel",
         [this, page = env_.settings.text("messagingChannelURL")] { openOutside(page); });
    if (const auto close = panel->child("btnClose")) {
        // The sound comes before onClose, which must hold a callable, as calling an empty function
        // throws.
        close->on(platform::Pointer::Click, "closeFun", [this, onClose = std::move(onClose)] {
            ClickSoundFun();
            onClose();
        });
    }
}

void MainScreen::contactfn() {
    ClickSoundFun();
    if (const auto popup = placedClip("mailpop")) {
        popup->setVisible(true);
        label(popup, "txt", languge);
    }
}

} // namespace shell
