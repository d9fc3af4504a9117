// The news panel of the home page (`news_panel`): two banners of the maker's other games, the
// promoted game's banner, the update notice and the contact block. Every opening rebuilds it from
// the record.
//
// It reads and writes the banner positions and the version fields in the shell state and reaches
// the panel, the links, sound and analytics through NewsHost, so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/core/settings.h"
#include "platform/runtime/clip.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

// What the news panel needs of the main screen.
class NewsHost : public ButtonPageHost {
public:
    virtual ~NewsHost() = default;

    // The page's clips it asks for: "news_panel".

    virtual const platform::Settings& settings() = 0;
    // The promoted game's icon, none until one has loaded.
    virtual std::shared_ptr<platform::DisplayObject> promotionIcon() = 0;
    virtual bool onHomePage() = 0;
    // The home page's news badge.
    virtual void showNewsBadge(bool visible) = 0;

    virtual void openAddress(const std::string& address) = 0;
    // A link from a downloaded list, through the promo-link confirm.
    virtual void openDownloadedLink(const std::string& address) = 0;
    // The maker's social pages, in the contact panels' order.
    virtual std::string socialPage(std::size_t index) = 0;
    virtual void sendContactMail() = 0;
    // The store page of this game with its rating event, as the rate-us panel opens it.
    virtual void openStorePage() = 0;

    virtual void logMoreGameNews(const std::string& name) = 0;
    virtual void logMoreGameTitlePage(const std::string& what) = 0;
};

class NewsPanel {
public:
    NewsPanel(ShellCore& state, NewsHost& host) : s_(state), host_(host) {}

    // The news button: the panel shown and rebuilt.
    void news_btnFun();
    // The panel's set-up on its frames 1 and 2.
    void newsSetUp();
    void gamebar1Fun();
    void gamebar2Fun();
    // The promoted game's banner.
    void newsNewgamenavigate();
    void updatenewversion();
    void btnCloseFun();

private:
    void newsUpdateNotice();
    // A banner's press: the store page of its game in the settings list opened, and logged.
    void openBannerGame(const char* listKey, std::int32_t entry);

    ShellCore& s_;
    NewsHost& host_;
};

} // namespace shell
