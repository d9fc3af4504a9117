// What every area of the shell asks of the page it shows on, asked once: each area's host extends
// one of these.
#pragma once

#include "platform/runtime/clip.h"

#include <memory>
#include <string_view>

namespace shell {

// The page's placed clips.
class PageHost {
public:
    virtual ~PageHost() = default;

    // A placed clip of the current page by instance name, or null when the page has none.
    virtual std::shared_ptr<platform::Clip> placed(std::string_view name) = 0;
};

// A page with buttons the area answers: every press of one sounds the click.
class ButtonPageHost : public PageHost {
public:
    virtual void clickSound() = 0;
};

} // namespace shell
