/*
 * Turns an event into a text entry for the recorder and, while the analytics flag is on, also into
 * one JSON line at the end of the log file.
 */
#include "platform/services/analytics.h"

#include "platform/services/device_files.h"

namespace platform {

FileAnalytics::FileAnalytics(std::filesystem::path deviceFolder, const StandInBehaviours& behaviours,
                             ServiceRecorder& recorder)
    : deviceFolder_(std::move(deviceFolder)), behaviours_(behaviours), recorder_(recorder) {}

bool FileAnalytics::supported() const {
    return behaviours_.flag("analytics.available");
}

void FileAnalytics::initialise() {
    recorder_.record("analytics initialise");
}

void FileAnalytics::logEvent(const std::string& name, const AnalyticsParameters& parameters) {
    std::string entry = "analytics " + name;
    for (const auto& [key, value] : parameters) {
        entry += " " + key + "=" + value;
    }
    if (!supported()) {
        recorder_.record(entry + " (lost)");
        return;
    }
    recorder_.record(entry);
    const nlohmann::json line = {{"event", name}, {"parameters", parameters}};
    // Indent -1 keeps the object on a single line, as the log format needs. The replace handler
    // substitutes bad UTF-8 in a name or value, where the default one would throw into the caller.
    appendLine(logFile(), line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

} // namespace platform
