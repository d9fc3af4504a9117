// The privacy pages: two pages side by side in one strip that slides one page width at a press,
// shown through a window one page wide, with a contact link that sends the support mail.
//
// The panel is made anew at each visit of the home page; it and the rest (its holder, the captions'
// language, the support mail) are reached through PrivacyPagesHost, so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string_view>

namespace shell {

// What the privacy pages need of the main screen.
class PrivacyPagesHost : public PageHost {
public:
    virtual ~PrivacyPagesHost() = default;

    // The pages' panel (`privacy`), null before the first visit of the home page.
    virtual std::shared_ptr<platform::Clip> privacyPanel() = 0;
    // The page's clips it asks for: "PMc".

    // The privacy pages' and the new-release button's captions in the current language.
    virtual void relabelCaptions() = 0;
    // The support mail's texts rebuilt, then the mail handed to the mail composer.
    virtual void refreshContactDetails() = 0;
    virtual void sendContactMail() = 0;
};

class PrivacyPages {
public:
    PrivacyPages(ShellCore& state, PrivacyPagesHost& host) : s_(state), host_(host) {}

    // The pages shown at the first page, in their holder.
    void ShowPrivacyPop();
    void NextPage();
    void PrevPage();
    // The pages hidden and taken out, their buttons unwired.
    void ClsPopup();
    // The contact link: the support mail.
    void PrivacyCtFun();

private:
    // The strip slides by one page width: the pressed button hides at once, the other shows once
    // the strip is there.
    void turnPage(double by, const char* pressed, const char* shownAfter);

    ShellCore& s_;
    PrivacyPagesHost& host_;
};

} // namespace shell
