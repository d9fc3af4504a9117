// The analytics service: named events with text parameters, fire-and-forget. The stand-in appends
// one JSON line per event to "analytics.jsonl" in its device folder.
#pragma once

#include "platform/services/stand_ins.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform {

using AnalyticsParameters = std::map<std::string, std::string>;

// The service's standard names.
namespace analytics {
inline constexpr const char* kAppOpen = "app_open";
inline constexpr const char* kItemId = "item_id";
inline constexpr const char* kContentType = "content_type";
inline constexpr const char* kLevelName = "level_name";
inline constexpr const char* kValue = "value";
} // namespace analytics

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual bool supported() const = 0;
    virtual void initialise() = 0;
    // Never fails to the caller; while the service is unavailable events are lost.
    virtual void logEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

class FileAnalytics final : public Analytics {
public:
    FileAnalytics(std::filesystem::path deviceFolder, const StandInBehaviours& behaviours,
                  ServiceRecorder& recorder);

    bool supported() const override;
    void initialise() override;
    void logEvent(const std::string& name, const AnalyticsParameters& parameters) override;

    std::filesystem::path logFile() const { return deviceFolder_ / "analytics.jsonl"; }

private:
    std::filesystem::path deviceFolder_;
    const StandInBehaviours& behaviours_;
    ServiceRecorder& recorder_;
};

} // namespace platform
