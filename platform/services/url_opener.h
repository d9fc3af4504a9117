// Opening an address outside the app: web pages, store pages and the mail composer. Only http, https
// and mailto addresses are opened; anything else is refused and recorded. The desktop opener hands
// the address to xdg-open as one argument of a spawned process, never through a shell.
#pragma once

#include "platform/services/stand_ins.h"

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace platform {

// http:, https: or mailto: (in any case), with something after the colon.
bool openableAddress(std::string_view address);
// Percent-encodes what may not stand in an address (controls, blanks, bytes above 127, a few marks),
// so that texts appended unencoded, like a mail body, still reach the opener whole.
std::string encodeAddress(std::string_view address);

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False when the address is refused or could not be handed over.
    virtual bool open(const std::string& address) = 0;
};

// For tests and the headless runner: records, opens nothing.
class RecordingUrlOpener final : public UrlOpener {
public:
    explicit RecordingUrlOpener(ServiceRecorder& recorder) : recorder_(recorder) {}
    bool open(const std::string& address) override;

private:
    ServiceRecorder& recorder_;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    explicit DesktopUrlOpener(ServiceRecorder& recorder, std::string program = "xdg-open")
        : recorder_(recorder), program_(std::move(program)) {}
    ~DesktopUrlOpener() override;
    bool open(const std::string& address) override;

private:
    void reap(bool wait);

    ServiceRecorder& recorder_;
    std::string program_;
    std::vector<pid_t> children_;
};

} // namespace platform
