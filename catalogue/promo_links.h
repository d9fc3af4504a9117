// The new-release button and the promo-link confirm `promoyes`: every way out of the app to a store
// page asks first, and the promo code `promoval` set by the caller decides which address the yes opens.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Promo codes that callers of the confirm set in `promoval`: the developer's page and a more-games
// tile's store page (`_morestr1`).
inline constexpr int kDeveloperPageCode = 16;
inline constexpr int kMoreGamesTileCode = 65;
// Codes that open a fixed store page of one of the maker's games, from the settings
// (`promoStoreURL<code>`): the game the new-release button promotes, then the other two games that
// the more-games page offers beside it.
inline constexpr int kPromotedGameCode = 72;
inline constexpr int kStorePageCodes[] = {kPromotedGameCode, 255, 256};

// What the promo links need of the main screen.
class PromoLinksHost : public ButtonPageHost {
public:
    virtual ~PromoLinksHost() = default;

    // A text of the app's settings ("promoFallbackName", "developerPageURL", "promoStoreURL72", ...).
    virtual std::string settingText(const std::string& key) = 0;
    // Analytics is set up on the start-up page "ganalytics"; before it nothing is logged.
    virtual bool analyticsReady() = 0;
    virtual void logNewReleaseEvent(const std::string& name) = 0;
    // Opens an address outside the app; "" opens nothing.
    virtual void openAddress(const std::string& address) = 0;
};

class PromoLinks {
public:
    PromoLinks(ShellCore& state, PromoLinksHost& host) : s_(state), host_(host) {}

    // The new-release button: the confirm for the promoted game's store page.
    void ReleasedGame();
    // Shows the confirm for the code in `promoval`; `promopos` false adds the don't-show box.
    void promoyesfun();
    void yesfun2();
    void nofun2();
    void DontShowLink();
    // A downloaded level's link: the confirm shows, and yes opens nothing.
    void exlink();
    // A link taken from a downloaded list: yes opens it only as https or a store page.
    void confirmDownloadedLink(const std::string& address);
    // The address the confirm's yes opens for a promo code ("" for none).
    std::string promoAddress(int code) const;
    // Links from downloaded lists that the confirm refused to open, for this run.
    const std::vector<std::string>& refusedLinks() const { return refusedLinks_; }

private:
    // The confirm for one of this area's own codes, without the don't-show box.
    void confirmLink(int code);

    ShellCore& s_;
    PromoLinksHost& host_;
    std::string downloadedLink_;
    std::vector<std::string> refusedLinks_;
};

} // namespace shell
