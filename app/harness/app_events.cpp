/*
 * Passes lifecycle events to handlers held in a shared table under rising ids, so map order is
 * subscription order. raise() works from ids listed beforehand: a handler added meanwhile first
 * hears a later event.
 */
#include "app/harness/app_events.h"

#include <vector>

namespace app {

std::shared_ptr<void> AppEvents::subscribe(AppEvent event, Handler handler) {
    const std::uint64_t id = ++lastId_;
    entries_->emplace(id, Entry{event, std::move(handler)});
    std::weak_ptr<std::map<std::uint64_t, Entry>> weak = entries_;
    // The token may outlive this object: it only erases while the table is still there.
    return std::shared_ptr<void>(nullptr, [weak, id](void*) {
        if (auto entries = weak.lock()) {
            entries->erase(id);
        }
    });
}

void AppEvents::raise(AppEvent event) {
    if (event == AppEvent::Deactivate || event == AppEvent::Activate) {
        const bool becomesActive = event == AppEvent::Activate;
        if (active_ == becomesActive) {
            return;
        }
        active_ = becomesActive;
    }
    std::vector<std::uint64_t> ids;
    for (const auto& [id, entry] : *entries_) {
        if (entry.event == event) {
            ids.push_back(id);
        }
    }
    // Holding the table lets the loop finish even if a handler destroys this object.
    auto keep = entries_;
    for (const std::uint64_t id : ids) {
        const auto found = keep->find(id);
        if (found == keep->end()) {
            continue; // unsubscribed by an earlier handler
        }
        // Called through a copy, because a handler that drops its own token erases the entry
        // holding the function being run.
        Handler handler = found->second.handler;
        handler();
    }
}

} // namespace app
