// The new-release banner: four placed clips of the main screen shown and hidden together, from the
// second start on, and brought back over a level's score page when the level is one of `promoARR`.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/clip.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

// What the banner needs of the main screen.
class NewReleaseBannerHost : public PageHost {
public:
    virtual ~NewReleaseBannerHost() = default;

    // The label of the running level's page as its family shows it ("cong" on the score page); ""
    // while no level is running.
    virtual std::string runningLevelPage() = 0;
};

class NewReleaseBanner {
public:
    NewReleaseBanner(ShellCore& state, NewReleaseBannerHost& host) : s_(state), host_(host) {}

    // Shown, with its caption in the current language; never on the first start.
    void outertrue();
    // Hidden; the caption still follows the language.
    void outerfalse();
    // Shown when the running level of id 1 to 290 is on its score page and listed in `promoARR`.
    void promouter();

private:
    void captionInLanguage();
    void showParts(bool shown);

    ShellCore& s_;
    NewReleaseBannerHost& host_;
};

} // namespace shell
