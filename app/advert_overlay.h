// The advert stand-in's placeholder. While the local advert service shows an advert, a cover over the
// whole stage takes every press, as a real full-screen advert does, and offers a close button (and
// the reward countdown of the rewarded kinds). It is part of the display tree, so the window draws
// it and a script closes it with `click advertOverlay.close`.
#pragma once

#include "platform/runtime/stage.h"
#include "platform/runtime/text_field.h"
#include "platform/services/adverts.h"

#include <memory>

namespace app {

class AdvertOverlay {
public:
    static constexpr const char* kName = "advertOverlay";

    // Follows the service on every stage frame; both must outlive the overlay.
    AdvertOverlay(platform::Stage& stage, platform::LocalAdvertService& adverts);
    ~AdvertOverlay();
    AdvertOverlay(const AdvertOverlay&) = delete;
    AdvertOverlay& operator=(const AdvertOverlay&) = delete;

    // Shows, updates or removes the cover to match what the service shows now.
    void sync();
    bool shown() const { return cover_->parent() != nullptr; }

private:
    platform::Stage& stage_;
    platform::LocalAdvertService& adverts_;
    std::shared_ptr<platform::DisplayObject> cover_;
    std::shared_ptr<platform::TextField> countdown_;
};

} // namespace app
