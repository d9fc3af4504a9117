// The main screen as the adverts see it, and the main screen's advert members, which forward to them.
#include "catalogue/home_page.h"
#include "catalogue/level_loading.h"
#include "economy/adverts.h"
#include "services/online_services.h"
#include "shell/main_screen_areas.h"

namespace shell {

// Lets the adverts ask about panels and pages, and passes their events on to pausing, level
// loading, rewards and analytics. It keeps nothing but the reference to the main screen, so
// answers reflect the state at the moment of the call.
class MainScreen::Areas::MainScreenAdvertHost final : public AdvertHost {
public:
    explicit MainScreenAdvertHost(MainScreen& main) : m_(main) {}

    platform::AdvertService* advertService() override { return m_.env_.services.adverts; }
    std::shared_ptr<platform::Clip> panel(AdvertPanel which) override {
        switch (which) {
        case AdvertPanel::Earn:
            return m_.mcEarnCoins;
        case AdvertPanel::Hint:
            return m_.homePage().hintPanel();
        case AdvertPanel::PuzzleHint:
            return m_.homePage().puzzleHintPanel();
        case AdvertPanel::Skip:
            return m_.homePage().skipPanel();
        case AdvertPanel::Gift:
            return m_.BonusBox;
        case AdvertPanel::Reward:
            return m_.RewardBox;
        }
        return nullptr;
    }
    bool onCoinPage() override {
        const int frame = m_.currentFrame();
        return frame == kGameSelection || frame == kGamePage;
    }

    // An open advert is treated like going to the background: sounds stop, and a level loaded on
    // the game page is paused and stored. Up to and including the page "purchase" the same call
    // quits the app, so adverts must open on later frames only.
    void advertOpened() override { m_.deActivate(); }
    void advertClosed() override { m_.continueFun(); }
    void interstitialDone() override { m_.levelLoader().advertDone(); }
    void videoRewarded() override { m_.rewardOffers().WatchVideoSuccess(); }

    void logFullVideoRequest() override { m_.online().analytics().logFullVideoRequestEvent(); }
    void logFullVideoFailed() override { m_.online().analytics().logFullVideoRequestFailed(); }
    void logFullVideoShown() override { m_.online().analytics().logFullVideoSuccessEvent(); }
    void logRewardVideoOpened(const std::string& placement) override {
        m_.online().analytics().logRewardVideoOpenedEvent(placement);
    }

private:
    MainScreen& m_;
};

// The holder is filled only once the constructor has returned, so constructing Adverts must not
// lead back into this accessor.
Adverts& MainScreen::adverts() {
    return madeWithHost(areas_->adverts, areas_->advertHost, *this);
}

} // namespace shell
