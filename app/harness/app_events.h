// The app's lifecycle as the game sees it: the back key, being sent to the background and brought
// back, and the end of the run. The window and the headless runner raise them; the game subscribes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace app {

enum class AppEvent { Back, Deactivate, Activate, Exit };

class AppEvents {
public:
    using Handler = std::function<void()>;

    // Keep the returned token: the handler stays subscribed while it lives.
    [[nodiscard]] std::shared_ptr<void> subscribe(AppEvent event, Handler handler);

    // Calls the handlers in the order they subscribed; handlers may (un)subscribe while it runs.
    void raise(AppEvent event);

    // Deactivate and Activate come in pairs: a second Deactivate while in the background is not raised.
    bool active() const { return active_; }

private:
    struct Entry {
        AppEvent event;
        Handler handler;
    };
    std::uint64_t lastId_ = 0;
    std::shared_ptr<std::map<std::uint64_t, Entry>> entries_ =
        std::make_shared<std::map<std::uint64_t, Entry>>();
    bool active_ = true;
};

} // namespace app
