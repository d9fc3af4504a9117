/*
 * Turns calls about play, adverts and menus into named events with text parameters. The public
 * loggers go through log, directly or by way of logItem, and log is where the service is tested
 * before an event is sent. Nothing is queued: an event logged while the service is missing or
 * unsupported is dropped.
 */
#include "services/analytics_events.h"

namespace shell {

namespace {
using namespace platform::analytics;
} // namespace

void AnalyticsEvents::initialise() {
    // The pointer may be null, so it is tested before the service is asked anything.
    if (analytics_ != nullptr && analytics_->supported()) {
        analytics_->initialise();
    }
}

void AnalyticsEvents::log(const std::string& name, const platform::AnalyticsParameters& parameters) {
    // Tested at each event, so a change in the service's support takes effect with the next one.
    if (analytics_ != nullptr && analytics_->supported()) {
        analytics_->logEvent(name, parameters);
    }
}

void AnalyticsEvents::logItem(const std::string& name, const std::string& item,
                              const std::string& contentType) {
    // The common shape: what the event is about goes under the item key, its kind under the
    // content type.
    log(name, {{kItemId, item}, {kContentType, contentType}});
}

void AnalyticsEvents::logLevelStartEvent(const std::string& name) {
    // Level events carry the level under the level-name key, not the item key that logItem uses.
    log("LEVEL_START", {{kLevelName, name}, {kContentType, "LEVEL STARTED"}});
}

void AnalyticsEvents::logLevelEndEvent(const std::string& name) {
    log("LEVEL_END", {{kLevelName, name}, {kContentType, "LEVEL ENDED"}});
}

void AnalyticsEvents::logSpendCoinsEvent(const std::string& coins, const std::string& level) {
    // Amount and level are joined into one text: coins 20 and level 7 give 20_in_L7.
    log("COINS_SPENT", {{kItemId, coins + "_in_L" + level}});
}

void AnalyticsEvents::logPlayerEntryEvent() {
    // Uses the service's own app-open event name with a fixed value.
    log(kAppOpen, {{kValue, "Player Entry"}});
}

void AnalyticsEvents::logLanguageEvent(const std::string& language) {
    logItem("languge", language, "languge SELECTED");
}

void AnalyticsEvents::logRatingEvent(const std::string& what) {
    logItem("RATE", what, "RATING_EVENT");
}

void AnalyticsEvents::logNewReleaseEvent(const std::string& name) {
    logItem("NEW_RELEASE", name, "NEW_RELEASE");
}

void AnalyticsEvents::logMoreGameCongEvent(const std::string& name) {
    logItem("MOREGAME_CONG", name, "MOREGAME_CONG_EVENT");
}

void AnalyticsEvents::logMoreGameNewsEvent(const std::string& name) {
    logItem("MOREGAME_NEWS", name, "MOREGAME_NEWS_EVENT");
}

void AnalyticsEvents::logMoreGameTitlePage(const std::string& what) {
    log("TITLE_MOREGAMES", {{kItemId, what}});
}

void AnalyticsEvents::logRewardVideoOpenedEvent(const std::string& placement) {
    logItem("REWARDED_AD_OPEN", placement, "REWARD_AD_OPEN");
}

void AnalyticsEvents::logFullVideoRequestEvent() {
    // The three full-video events have fixed parameters, so they tell the stage reached but not
    // the placement.
    logItem("INTERSTITIALS_REQ", "INTERSTITIAL_AD_REQ", "NTERSTITIAL_AD_REQUEST");
}

void AnalyticsEvents::logFullVideoRequestFailed() {
    logItem("INTERSTITIALS_FAIL", "INTERSTITIAL_AD_FAIL", "INTERSTITIAL_AD_FAILED");
}

void AnalyticsEvents::logFullVideoSuccessEvent() {
    logItem("INTERSTITIALS_SUCCESS", "INTERSTITIALS_SUCCESS", "INTERSTITIAL_AD_SUCCESS");
}

} // namespace shell
