// Every setting with its built-in default, in one table. Addresses are placeholders on the reserved
// .invalid domain, so nothing reaches a real host until a settings file says where. Where the shell
// has a field that takes the setting, the key is that field's name.
//
// To add settings for a service, add a group here with a comment naming its owner.
#include "platform/core/settings.h"

namespace platform {
namespace {

using nlohmann::json;

// A stand-in's delay in ms: up to about 24 days, as far as a script's `wait` reaches.
constexpr SettingDefault::Range kDelay{0, 2147483647};

// Placeholder names of the maker's other games: what their pictures show and what analytics logs.
constexpr const char* kOtherGameNames[] = {
    "Clocktower Escape", "Sunken Ship",     "Winter Cabin",    "Desert Temple",  "Old Windmill",
    "Moon Base",         "Toy Workshop",    "Castle Dungeon",  "Jungle Hut",     "Observatory",
    "Pirate Cove",       "Forest Cottage",  "Night Train",     "Paper Garden",   "Glass Greenhouse",
    "Candle Factory",    "Harbour Storage", "Mountain Chalet", "Secret Library", "Circus Wagon",
};

// `count` games from the name at `first`, so that two lists shown side by side start on different
// games.
json otherGames(int count = 12, const std::string& slug = "other-game-", int first = 0) {
    // Index 0 is empty: picture frames 1 to count index the list directly.
    json list = json::array({json::object({{"name", ""}, {"storeURL", ""}})});
    for (int i = 1; i <= count; ++i) {
        const std::size_t name = static_cast<std::size_t>(first + i - 1) % std::size(kOtherGameNames);
        list.push_back(
            json::object({{"name", kOtherGameNames[name]},
                          {"storeURL", "https://store.example.invalid/app/" + slug + std::to_string(i)}}));
    }
    return list;
}

} // namespace

const std::vector<SettingDefault>& settingDefaults() {
    static const std::vector<SettingDefault> table = {
        // Level catalogue: where level modules and the level version list are downloaded from.
        {"serverURL", "https://levels.example.invalid/levels/", "level server base address"},
        {"serverTestURL", "https://levels-test.example.invalid/Gorvane/file/Game",
         "test server base address, chosen by the home page's hidden server button"},
        {"walkthroughURLTo101", "https://walkthrough.example.invalid/level/",
         "walkthrough page address of level ids 1 to 101, followed by the id"},
        {"walkthroughURLFrom102", "https://walkthrough.example.invalid/downloaded/",
         "walkthrough page address of level ids 102 to 202, followed by the id"},

        // Shell and store links: this app, the maker and the maker's other games.
        {"_urlStr", "https://store.example.invalid/app/escape-collection", "this app's store page"},
        {"appStorePrefix", "https://store.example.invalid/app/",
         "store address prefix in front of an app identifier"},
        {"developerPageURL", "https://store.example.invalid/developer/maker", "the maker's developer page"},
        {"otherGames", otherGames(),
         "the maker's other games for the level-complete pages: name and store address, index 1 to 12"},
        {"newsBanner1Games", otherGames(20, "news-game-"),
         "the maker's other games of the news panel's first banner: name and store address, index 1 to 20"},
        {"newsBanner2Games", otherGames(12, "news-second-game-", 8),
         "the maker's other games of the news panel's second banner: name and store address, index 1 to 12"},
        {"promoStoreURL72", "https://store.example.invalid/app/promoted-game",
         "store page of the game behind promo code 72 (new-release banner, more-games page)"},
        {"promoStoreURL255", "https://store.example.invalid/app/other-game-a",
         "store page of the game behind promo code 255 (more-games page)"},
        {"promoStoreURL256", "https://store.example.invalid/app/other-game-b",
         "store page of the game behind promo code 256 (more-games page)"},
        {"promoFallbackName", "Lantern Island",
         "name logged for the promoted game of the new-release banner"},

        // Connectivity monitor (adverts and cloud save): a public web page that is probed.
        {"connectivityProbeURL", "https://probe.example.invalid/", "connectivity probe address"},

        // Adverts: unit ids.
        {"videoads", "interstitial-unit.example", "interstitial advert unit id"},
        {"Rewaredvideoads", "rewarded-video-unit.example", "rewarded video advert unit id"},
        {"RewaredInterstitialAd", "rewarded-interstitial-unit.example",
         "rewarded interstitial advert unit id"},

        // Online services: offers and promotion lists, leaderboard, contact and social links.
        {"offersFolderURL", "https://offers.example.invalid/offers/",
         "folder of the offers list with the latest app version"},
        {"promotionFolderURL", "https://offers.example.invalid/promotion/",
         "folder of the new-game promotion list and its module"},
        {"Lead_ID", "leaderboard.example", "leaderboard id for the number of completed levels"},
        {"supportMail", "support@example.invalid", "address of the support mail"},
        {"supportMailCc", json::array({"support-copy@example.invalid", "feedback@example.invalid"}),
         "the support mail's two copy addresses"},
        {"messagingChannelURL", "https://chat.example.invalid/channel/maker",
         "the maker's messaging channel"},
        {"sharePageURL", "https://social.example.invalid/share?u=",
         "a social network's share page, followed by the shared link (percent-encoded)"},
        {"socialPages",
         json::array({"https://social.example.invalid/page-a", "https://social.example.invalid/page-b",
                      "https://social.example.invalid/page-c"}),
         "the maker's social pages, in the order of the social popup's three links"},

        // Common level UI: the fixed web page its rate button opens outside the mobile platform.
        {"commonUiWebPageURL", "https://maker.example.invalid/", "web page of the common UI's rate button"},

        // Platform services (platform/services/): the publisher key of downloaded modules, the stand-ins'
        // device folder, and the behaviours of the outside services' local stand-ins ("standIn." and the
        // behaviour's name, which the headless runner's `set` also takes without the prefix).
        {"modulePublicKey",
         "",
         "Ed25519 key (64 hex digits) that downloaded modules are signed with; empty: none is opened",
         {},
         TextForm::HexKey},
        {"deviceFolder", "", "folder of the stand-ins' device state; empty: \"device\" beside app storage"},
        {"standIn.adverts.available", true, "the advertising service is there"},
        {"standIn.adverts.interstitial.fills", true, "interstitial requests fill"},
        {"standIn.adverts.rewardedVideo.fills", true, "rewarded video requests fill"},
        {"standIn.adverts.rewardedInterstitial.fills", true, "rewarded interstitial requests fill"},
        {"standIn.adverts.loadMs", 500, "ms before an advert request is answered", {}, TextForm::Any, kDelay},
        {"standIn.adverts.showFails", false, "a loaded advert fails to show"},
        {"standIn.adverts.closeAfterMs",
         -1,
         "ms after which a shown advert closes itself; -1: the player closes it",
         {},
         TextForm::Any,
         SettingDefault::Range{-1, kDelay.high}},
        {"standIn.adverts.rewardCountdownMs",
         5000,
         "ms a rewarded advert shows before it rewards",
         {},
         TextForm::Any,
         kDelay},
        {"standIn.consent.updateSucceeds", true, "the consent information update succeeds"},
        {"standIn.consent.formAvailable", true, "a consent form is available"},
        {"standIn.consent.required", false, "consent is required (the form is then shown)"},
        {"standIn.consent.formLoads", true, "the consent form loads"},
        {"standIn.consent.answerMs",
         100,
         "ms before consent and tracking requests are answered",
         {},
         TextForm::Any,
         kDelay},
        {"standIn.tracking.answer",
         "authorised",
         "tracking answer: authorised, denied, restricted or notDetermined",
         {"authorised", "denied", "restricted", "notDetermined"}},
        {"standIn.analytics.available", true, "the analytics service is there"},
        {"standIn.gameServices.available", true, "game services are available on the device"},
        {"standIn.gameServices.recoverable", false, "when not available: the platform's dialog could fix it"},
        {"standIn.gameServices.signInSucceeds", true, "sign-in requests succeed"},
        {"standIn.gameServices.signedIn",
         "",
         "\"true\" or \"false\" signs the account in or out; empty: as it was",
         {"", "true", "false"}},
        {"standIn.gameServices.answerMs",
         200,
         "ms before game-services requests are answered",
         {},
         TextForm::Any,
         kDelay},
        {"standIn.push.available", true, "push notifications are there"},
        {"standIn.push.status",
         "notDetermined",
         "authorisation before the player answered: authorised, denied, notDetermined",
         {"authorised", "denied", "notDetermined"}},
        {"standIn.push.requestAnswer",
         "authorised",
         "the player's answer to the authorisation request",
         {"authorised", "denied", "notDetermined"}},
        {"standIn.push.registerSucceeds", true, "registration succeeds"},
        {"standIn.push.answerMs", 100, "ms before push requests are answered", {}, TextForm::Any, kDelay},
        {"standIn.share.available", true, "the device offers a share sheet"},
        {"standIn.connectivity.available", true, "the network is there (stand-in monitor)"},
        {"standIn.connectivity.answerMs",
         100,
         "ms before the stand-in monitor answers",
         {},
         TextForm::Any,
         kDelay},
        {"standIn.device.date", "", "the device's date as YYYY-MM-DD; empty: today", {}, TextForm::Date},
    };
    return table;
}

} // namespace platform
