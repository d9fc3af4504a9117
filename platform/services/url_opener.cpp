/*
 * Filters addresses by scheme and either records them or hands them to an external program. Both
 * openers run the same scheme test first and record the address as it was given; the desktop one
 * encodes a copy for the program. Each started process is remembered and collected by a later
 * call, so opening does not wait for the program to finish.
 */
#include "platform/services/url_opener.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

// Declared here because POSIX leaves this to the program; it passes the app's environment on to
// the child.
extern char** environ;

namespace platform {

namespace {

bool startsWithScheme(std::string_view address, std::string_view scheme) {
    if (address.size() <= scheme.size() || address[scheme.size()] != ':') {
        return false;
    }
    for (std::size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(address[i])) != scheme[i]) {
            return false;
        }
    }
    // A bare http: is refused, having nothing after the colon.
    return address.size() > scheme.size() + 1;
}

} // namespace

bool openableAddress(std::string_view address) {
    return startsWithScheme(address, "http") || startsWithScheme(address, "https") ||
           startsWithScheme(address, "mailto");
}

std::string encodeAddress(std::string_view address) {
    static const char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : address) {
        // A percent sign is left alone, so escapes already present are not encoded twice; a blank
        // becomes %20. Zero is caught by the first test, before strchr could match it with the
        // terminator.
        if (c <= 0x20 || c >= 0x7f || std::strchr("\"<>\\^`{|}", c) != nullptr) {
            encoded += '%';
            encoded += digits[c >> 4];
            encoded += digits[c & 0x0f];
        } else {
            encoded += static_cast<char>(c);
        }
    }
    return encoded;
}

bool RecordingUrlOpener::open(const std::string& address) {
    if (!openableAddress(address)) {
        recorder_.record("url refused " + address);
        return false;
    }
    recorder_.record("url open " + address);
    return true;
}

DesktopUrlOpener::~DesktopUrlOpener() {
    reap(false);
}

bool DesktopUrlOpener::open(const std::string& address) {
    reap(false);
    if (!openableAddress(address)) {
        recorder_.record("url refused " + address);
        return false;
    }
    // argv needs writable char pointers, so both strings are local copies that live until the
    // spawn returns.
    std::string program = program_;
    std::string argument = encodeAddress(address);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value, not errno. Success means that the process started, not
    // that the address was shown.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        recorder_.record("url failed " + address + ": " + std::strerror(failed));
        return false;
    }
    children_.push_back(child);
    recorder_.record("url open " + address);
    return true;
}

void DesktopUrlOpener::reap(bool wait) {
    std::erase_if(children_, [wait](pid_t child) {
        int status = 0;
        const pid_t done = ::waitpid(child, &status, wait ? 0 : WNOHANG);
        // With WNOHANG a child still running gives 0 and stays in the list. ECHILD means there is
        // nothing left to collect, so the entry is dropped.
        return done == child || (done < 0 && errno == ECHILD);
    });
}

} // namespace platform
