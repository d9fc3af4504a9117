// The social popup of the level-complete page, offered on every eighth level id until the three
// tracked pages were visited (`socA`, `socB`, `socC`, kept in the main record), and the share page of
// this game's store link.
//
// The popup is made anew at each visit of the home page; it and the rest (its holder, the links,
// sound) are reached through SocialPopupHost, so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/core/settings.h"
#include "platform/runtime/clip.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

// What the social popup needs of the main screen.
class SocialPopupHost : public ButtonPageHost {
public:
    virtual ~SocialPopupHost() = default;

    // The popup (`socialPopUps`), null before the first visit of the home page.
    virtual std::shared_ptr<platform::Clip> popup() = 0;
    // The page's clips it asks for: "SMc".

    virtual const platform::Settings& settings() = 0;
    // The maker's social pages, in the popup's order.
    virtual std::string socialPage(std::size_t index) = 0;
    virtual void openAddress(const std::string& address) = 0;
};

class SocialPopup {
public:
    SocialPopup(ShellCore& state, SocialPopupHost& host) : s_(state), host_(host) {}

    // The completion's offer: the popup in its holder, when the level id and the tracked pages call
    // for it.
    void socialPop();
    // A link of the popup by its button's instance name ("fbBtn", "twitBtn", "instaBtn", "whatBtn").
    void socialLink(const char* button);
    void socialclosefun();
    // A social share page of this game's store link.
    void postFun();

private:
    ShellCore& s_;
    SocialPopupHost& host_;
};

} // namespace shell
