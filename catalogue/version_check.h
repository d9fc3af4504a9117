// The level version list: fetched once per run; a cached module older than its listed version is
// deleted, so that the next visit downloads it and adopts that version.
#pragma once

#include "base/shell_core.h"
#include "platform/services/http.h"
#include "platform/services/xml.h"

#include <memory>
#include <optional>
#include <string>

namespace shell {

// What the version check needs of the main screen.
class LevelVersionHost {
public:
    virtual ~LevelVersionHost() = default;

    // The device's web requests; null without a network service.
    virtual platform::Http* http() = 0;
    // The cached module file (and its signature) of a level id that is not packaged goes.
    virtual void deleteCachedModule(int id) = 0;
};

class LevelVersionList {
public:
    LevelVersionList(ShellCore& state, LevelVersionHost& host) : s_(state), host_(host) {}

    // Requests `LevelVersionCheck.xml` from the level server; its answer comes to LevelUpdatecheck.
    void levelVersionCheckFun();
    // Keeps the list and deletes each cached module older than its listed version; a text that is
    // not a list changes nothing.
    void LevelUpdatecheck(const std::string& text);
    // A failed request leaves every cached module as it is.
    void ErrorInLevelCkeck(const platform::HttpError& error);
    // The version listed for an id: none when the list lacks the id or its text is not a whole number.
    std::optional<int> listedVersion(int id) const;
    // A listed version above the one kept for the id becomes the id's version, saved in the main record.
    void adoptListedVersion(int id);

private:
    ShellCore& s_;
    LevelVersionHost& host_;
    platform::XmlDocument LevelVersionCheck;
    // The answer of a request still running is dropped once the list is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace shell
