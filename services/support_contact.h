// The support mail and where it is sent from: the texts of the mail in the player's language, the
// two contact panels (the start-up page's and the settings panel's) with their mail and social
// links, and the contact popup of the level-complete pages and the common UI.
//
// It keeps the mail's texts in the shell state (`GameName`, `MyMess`, `subj`, `MySpecs`) and reaches
// the popup, the settings, sound and the URL opener through SupportContactHost, so it runs without a
// stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/core/settings.h"
#include "platform/runtime/clip.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

// What the support mail needs of the main screen.
class SupportContactHost : public ButtonPageHost {
public:
    virtual ~SupportContactHost() = default;

    // The page's clips it asks for: "mailpop".

    virtual const platform::Settings& settings() = 0;
    virtual void openAddress(const std::string& address) = 0;
};

class SupportContact {
public:
    SupportContact(ShellCore& state, SupportContactHost& host) : s_(state), host_(host) {}

    // The mail's texts for the current language and device; kept as they were for a language the
    // mail has no row for.
    void ContactDetails();
    // Hands the support mail, as last built by ContactDetails, to the mail composer.
    void sendContactMail();
    // The maker's social pages, in the contact panels' order; "" past the list.
    std::string socialPage(std::size_t index) const;
    // A contact panel's mail and social links, and its close (click sound, then onClose).
    void wireContactPanel(const std::shared_ptr<platform::Clip>& panel, std::function<void()> onClose);
    // Click sound and the contact popup.
    void contactfn();

private:
    ShellCore& s_;
    SupportContactHost& host_;
};

} // namespace shell
