// Rate-us: the store page directly, or the five-star panel of the level-complete page, offered on
// every fifth level id until a star was pressed once. Three stars or fewer lead to the support
// mail, more to the store page.
//
// It keeps its counters in the shell state (`ULrateusstar11`, `ULrateusstar`, stored at once in the
// main record) and reaches the panel, the store link, sound and the clock through RateUsHost, so it
// runs without a stage.
#pragma once

#include "base/page_host.h"
#include "base/shell_core.h"
#include "platform/runtime/clip.h"
#include "platform/runtime/scheduler.h"

#include <memory>
#include <string>
#include <string_view>

namespace shell {

// What rate-us needs of the main screen.
class RateUsHost : public ButtonPageHost {
public:
    virtual ~RateUsHost() = default;

    // The page's clips it asks for: "rateuspanel", "mailpop".

    virtual platform::Scheduler& scheduler() = 0;
    virtual void openAddress(const std::string& address) = 0;
    virtual void logRatingEvent(const std::string& what) = 0;
};

class RateUsPanel {
public:
    RateUsPanel(ShellCore& state, RateUsHost& host) : s_(state), host_(host) {}

    // The store page of this game (`_urlStr`), with its rating event.
    void RateMe();
    // The completion's offer: the panel on every fifth level id while no star was pressed.
    void mrate();
    void rateuspanell();
    // The panel's presses: a star, its close, the support mail and the store page.
    void ratefunnn(int star);
    void closefun();
    void emailfun();
    void ratfunnn();

private:
    ShellCore& s_;
    RateUsHost& host_;
};

} // namespace shell
