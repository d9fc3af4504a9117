// The offers list and the update reward: the published list read at start, the update popup
// (`updatePop`) when the running app is older than the list's version, and the one reward panel
// (`rewardPanel1`) on the home page once the announced version runs.
//
// It reads and writes the version fields, the popup mark and the wallet in the shell state and
// reaches the network, the popup, the panel and the home page's coin text through UpdateOfferHost,
// so it runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/core/settings.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/text_field.h"
#include "platform/services/http.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

// What the offers list and the update reward need of the main screen.
class UpdateOfferHost : public ButtonPageHost {
public:
    virtual ~UpdateOfferHost() = default;

    // Null when the device has no network service.
    virtual platform::Http* http() = 0;
    // Expires with the host: an answer that comes after it is ignored.
    virtual std::weak_ptr<const void> lifetime() = 0;
    virtual const platform::Settings& settings() = 0;
    // The time since start, which keeps the list's address out of any cache.
    virtual platform::Millis now() = 0;
    // The page's clips it asks for: "updatePop", "rewardPanel1".

    // The home page's coin text, null while not made.
    virtual std::shared_ptr<platform::TextField> homeCoinText() = 0;
    virtual bool onHomePage() = 0;
    virtual void openAddress(const std::string& address) = 0;
};

class UpdateOffer {
public:
    UpdateOffer(ShellCore& state, UpdateOfferHost& host) : s_(state), host_(host) {}

    // The list requested; its answer decides the popup and the reward.
    void LoadExternalOffers();
    void processXML(const std::string& xml);
    void processUpdateXML(const std::string& latest);
    // The reward panel on the home page, shown when the reward is due.
    void showUpdateReward();
    // The popup's store button and close button, and the panel's claim.
    void Func();
    void closeBtnFun();
    void ClaimBonus();

private:
    ShellCore& s_;
    UpdateOfferHost& host_;
};

} // namespace shell
