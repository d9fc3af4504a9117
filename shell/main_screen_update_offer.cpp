// The main screen as the offers list and the update reward see it, and its forwards to them.
#include "catalogue/home_page.h"
#include "services/update_offer.h"
#include "shell/main_screen_areas.h"

namespace shell {

// Answers the update offer's questions from the main screen. Services, settings, time, clips and
// the current frame are fetched anew at each call, so no copy here can go stale. The host keeps a
// plain reference, so the screen must outlive every call made through it. updateOffer() pairs the
// offer with this host, and both forwards at the end go through it.
class MainScreen::Areas::MainScreenUpdateOfferHost final : public UpdateOfferHost {
public:
    explicit MainScreenUpdateOfferHost(MainScreen& main) : m_(main) {}

    platform::Http* http() override { return m_.env_.services.http; }
    // A weak handle: its holder can tell that the screen has gone, yet does not keep it alive.
    std::weak_ptr<const void> lifetime() override { return m_.weak_from_this(); }
    const platform::Settings& settings() override { return m_.env_.settings; }
    platform::Millis now() override { return m_.env_.scheduler.now(); }
    std::shared_ptr<platform::Clip> placed(std::string_view name) override { return m_.placedClip(name); }
    std::shared_ptr<platform::TextField> homeCoinText() override { return m_.homePage().coinText(); }
    bool onHomePage() override { return m_.currentFrame() == kGameSelection; }
    void clickSound() override { m_.ClickSoundFun(); }
    void openAddress(const std::string& address) override { m_.openOutside(address); }

private:
    MainScreen& m_;
};

UpdateOffer& MainScreen::updateOffer() {
    return madeWithHost(areas_->updateOffer, areas_->updateOfferHost, *this);
}

void MainScreen::LoadExternalOffers() {
    updateOffer().LoadExternalOffers();
}
void MainScreen::showUpdateReward() {
    updateOffer().showUpdateReward();
}

} // namespace shell
