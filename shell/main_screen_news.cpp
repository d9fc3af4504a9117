// The main screen as the news panel sees it, and its accessor to the panel.
#include "catalogue/promo_links.h"
#include "services/news_panel.h"
#include "services/online_services.h"
#include "services/rate_us.h"
#include "services/support_contact.h"
#include "shell/main_screen_areas.h"

namespace shell {

// Gives the news panel its view of the main screen, from the page and the badge to links, mail and
// analytics. Its requests spread over several areas: social pages and mail go to the support
// contact, the store page to the rate-us panel and downloaded links to the promo links.
class MainScreen::Areas::MainScreenNewsHost final : public NewsHost {
public:
    explicit MainScreenNewsHost(MainScreen& main) : m_(main) {}

    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    const platform::Settings& settings() override { return m_.env_.settings; }
    // The promotion host's iconLoaded puts the icon in iconmc, so the news panel depends on the
    // promotion having loaded it.
    std::shared_ptr<platform::DisplayObject> promotionIcon() override { return m_.iconmc; }
    bool onHomePage() override { return m_.currentFrame() == kGameSelection; }
    void showNewsBadge(bool visible) override { m_.showNewsBadge(visible); }

    void clickSound() override { m_.ClickSoundFun(); }
    void openAddress(const std::string& address) override { m_.openOutside(address); }
    void openDownloadedLink(const std::string& address) override {
        // A link that came with downloaded content goes through confirmDownloadedLink, not
        // straight to openOutside as openAddress does.
        m_.promoLinks().confirmDownloadedLink(address);
    }
    std::string socialPage(std::size_t index) override { return m_.supportContact().socialPage(index); }
    void sendContactMail() override { m_.supportContact().sendContactMail(); }
    void openStorePage() override { m_.rateUs().RateMe(); }

    void logMoreGameNews(const std::string& name) override {
        m_.online().analytics().logMoreGameNewsEvent(name);
    }
    void logMoreGameTitlePage(const std::string& what) override {
        m_.online().analytics().logMoreGameTitlePage(what);
    }

private:
    MainScreen& m_;
};

NewsPanel& MainScreen::newsPanel() {
    return madeWithHost(areas_->news, areas_->newsHost, *this);
}

} // namespace shell
