// The shell's analytics events: one named event with text parameters per thing the player does.
// Every logger is fire-and-forget and silent while the service is missing or unsupported.
#pragma once

#include "platform/services/analytics.h"

#include <string>

namespace shell {

class AnalyticsEvents {
public:
    explicit AnalyticsEvents(platform::Analytics* analytics) : analytics_(analytics) {}

    void initialise();

    void logLevelStartEvent(const std::string& name);
    void logLevelEndEvent(const std::string& name);
    void logSpendCoinsEvent(const std::string& coins, const std::string& level);
    void logPlayerEntryEvent();
    void logLanguageEvent(const std::string& language);
    void logRatingEvent(const std::string& what);
    void logNewReleaseEvent(const std::string& name);
    void logMoreGameCongEvent(const std::string& name);
    void logMoreGameNewsEvent(const std::string& name);
    void logMoreGameTitlePage(const std::string& what);
    void logRewardVideoOpenedEvent(const std::string& placement);
    void logFullVideoRequestEvent();
    void logFullVideoRequestFailed();
    void logFullVideoSuccessEvent();

private:
    void log(const std::string& name, const platform::AnalyticsParameters& parameters);
    void logItem(const std::string& name, const std::string& item, const std::string& contentType);

    platform::Analytics* analytics_;
};

} // namespace shell
