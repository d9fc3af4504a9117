/*
 * Keeps a placeholder over the stage while the local advert service reports an advert. The
 * constructor builds the cover with its countdown and close button once, then hooks sync() to the
 * stage's frames. sync() copies the service's state onto the display tree; the close button
 * changes that state first and then calls sync() itself, so the cover goes without waiting for a
 * frame.
 */
#include "app/advert_overlay.h"

#include <string>

namespace app {

namespace {

constexpr platform::Colour kCoverFill = 0x0C0C10;
constexpr platform::Colour kCoverOutline = 0x5A5A66;
constexpr platform::Colour kCloseFill = 0xE8E8EC;
constexpr platform::Colour kCloseOutline = 0x202028;

std::string title(const platform::LocalAdvertService::Showing& showing) {
    return std::string("Advert (") + platform::advertKindName(showing.kind) + ")\n" + showing.unitId;
}

std::string countdownText(const platform::LocalAdvertService::Showing& showing) {
    // Kinds without a reward get an empty text, which blanks what the reused field held before.
    if (!showing.rewarded) {
        return {};
    }
    if (showing.countdownLeft <= 0) {
        return "Reward earned";
    }
    // Rounding up means 1 ms left still reads "1 s"; 0 has already returned above.
    const auto seconds = (showing.countdownLeft + 999) / 1000; // 4.2 s left reads "5 s"
    return "Reward in " + std::to_string(seconds) + " s";
}

} // namespace

AdvertOverlay::AdvertOverlay(platform::Stage& stage, platform::LocalAdvertService& adverts)
    : stage_(stage), adverts_(adverts), cover_(std::make_shared<platform::DisplayObject>()),
      countdown_(std::make_shared<platform::TextField>()) {
    cover_->setName(kName);
    cover_->setSize({platform::Stage::kWidth, platform::Stage::kHeight});

    countdown_->setName("countdown");
    countdown_->setPosition(340, 470);
    countdown_->setSize({600, 40});
    countdown_->setStyle({26, 0xFFE680, platform::TextField::Align::Centre});
    cover_->addChild(countdown_);

    auto close = std::make_shared<platform::DisplayObject>();
    close->setName("close");
    close->setPosition(platform::Stage::kWidth - 160, 20);
    close->setSize({140, 50});
    close->setLook({kCloseFill, kCloseOutline, "Close"});
    close->setHandCursor(true);
    close->on(platform::Pointer::Click, "closeAdvert", [this] {
        adverts_.closeShowing();
        sync();
    });
    cover_->addChild(close);

    // Registered with this as owner, which the destructor cancels by; otherwise the callback would
    // run on a destroyed overlay.
    stage_.scheduler().onFrame([this] { sync(); }, this);
}

AdvertOverlay::~AdvertOverlay() {
    stage_.scheduler().cancelOwnedBy(this);
    cover_->removeFromParent();
}

void AdvertOverlay::sync() {
    const auto showing = adverts_.showing();
    if (!showing) {
        if (shown()) {
            // cover_ still holds the object after removal, even when its own close button's click
            // led here.
            cover_->removeFromParent();
        }
        return;
    }
    cover_->setLook({kCoverFill, kCoverOutline, title(*showing)});
    countdown_->setText(countdownText(*showing));
    // Above whatever the game added since.
    if (!shown()) {
        stage_.addChild(cover_);
    } else if (stage_.children().back() != cover_) {
        stage_.moveToTop(cover_);
    }
}

} // namespace app
