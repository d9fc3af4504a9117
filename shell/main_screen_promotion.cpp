// The main screen as the new-game promotion sees it, its forwards to the promotion, and the home
// page's news badge.
#include "base/backdrop.h"
#include "catalogue/home_page.h"
#include "catalogue/promo_links.h"
#include "services/new_game_promotion.h"
#include "services/online_services.h"
#include "shell/main_screen.h"
#include "shell/main_screen_areas.h"

namespace shell {

// Supplies the new-game promotion with network, storage, time, a module loader and the main
// screen's page, and shows or hides the news badge. The promotion's icon is stored on the main
// screen in iconmc, where the news panel picks it up. Links go to the promo links and title page
// events to analytics.
class MainScreen::Areas::MainScreenPromotionHost final : public PromotionHost {
public:
    explicit MainScreenPromotionHost(MainScreen& main) : m_(main) {}

    platform::Http* http() override { return m_.env_.services.http; }
    // Does not keep the main screen alive: work that ends after the screen has gone can tell,
    // because lock() then gives null. It needs the screen to be owned by a shared_ptr; otherwise
    // the pointer is empty from the start.
    std::weak_ptr<const void> lifetime() override { return m_.weak_from_this(); }
    const platform::Settings& settings() override { return m_.env_.settings; }
    platform::Storage& storage() override { return m_.storage(); }
    platform::Millis now() override { return m_.env_.scheduler.now(); }
    std::unique_ptr<platform::ModuleLoader> moduleLoader() override {
        // Without a module source there is no loader to build, so the promotion has to accept
        // null.
        if (m_.env_.modules == nullptr) {
            return nullptr;
        }
        // Each call builds a new loader, which the caller owns. It is given the publisher key from
        // the settings, where the common UI's loader is given nullopt.
        return std::make_unique<platform::ModuleLoader>(m_.env_.scheduler, *m_.env_.modules,
                                                        platform::publisherKey(m_.env_.settings));
    }
    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    bool onHomePage() override { return m_.currentFrame() == kGameSelection; }
    bool onGamePage() override { return m_.currentFrame() == kGamePage; }
    std::shared_ptr<platform::DisplayObject> makeClass(const std::string& name) override {
        return m_.getClass(name);
    }
    void coverWithBackdrop(platform::DisplayObject& panel) override { addBackdrop(panel); }
    void iconLoaded(std::shared_ptr<platform::DisplayObject> icon) override { m_.iconmc = std::move(icon); }
    void showNewsBadge(bool visible) override { m_.showNewsBadge(visible); }
    void clickSound() override { m_.ClickSoundFun(); }
    void openDownloadedLink(const std::string& address) override {
        m_.promoLinks().confirmDownloadedLink(address);
    }
    void logMoreGameTitlePage(const std::string& what) override {
        m_.online().analytics().logMoreGameTitlePage(what);
    }

private:
    MainScreen& m_;
};

NewGamePromotion& MainScreen::promotion() {
    return madeWithHost(areas_->promotion, areas_->promotionHost, *this);
}

void MainScreen::newGamePromotionNew() {
    promotion().newGamePromotionNew();
}
void MainScreen::newGamePromotion1() {
    promotion().newGamePromotion1();
}

void MainScreen::showNewsBadge(bool visible) {
    // The button and its mark can each be missing. The request is then dropped and not remembered,
    // so it has to be made again once they exist.
    if (const auto& button = homePage().newsButton()) {
        if (const auto mark = button->child("exm")) {
            mark->setVisible(visible);
        }
    }
}

} // namespace shell
