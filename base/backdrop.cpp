#include "base/backdrop.h"

#include "platform/runtime/stage.h"

#include <algorithm>

namespace shell {

namespace {

using platform::Pointer;

// Presses on the bands end at the backdrop: not even the panel hears them.
void swallow(platform::DisplayObject& object) {
    for (const Pointer event : {Pointer::Down, Pointer::Up, Pointer::Click}) {
        object.on(event, "backdrop", [](platform::PointerEvent& press) { press.stopPropagation(); });
    }
}

} // namespace

void addBackdrop(platform::DisplayObject& panel) {
    if (panel.child(kBackdropName)) {
        return;
    }
    // The stage's corners in the panel's coordinates; the four bands fill the stage outside the
    // panel's own rectangle.
    const platform::Point topLeft = panel.globalToLocal({0, 0});
    const platform::Point bottomRight =
        panel.globalToLocal({platform::Stage::kWidth, platform::Stage::kHeight});
    const double width = panel.size().width;
    const double height = panel.size().height;
    const double left = std::min(topLeft.x, 0.0);
    const double top = std::min(topLeft.y, 0.0);
    const double right = std::max(bottomRight.x, width);
    const double bottom = std::max(bottomRight.y, height);
    const platform::Rect bands[] = {
        {left, top, right - left, -top},               // above
        {left, height, right - left, bottom - height}, // below
        {left, 0, -left, height},                      // to the left
        {width, 0, right - width, height},             // to the right
    };
    auto backdrop = std::make_shared<platform::Clip>();
    backdrop->setName(std::string(kBackdropName));
    backdrop->setAlpha(kBackdropDim);
    for (const platform::Rect& band : bands) {
        if (band.width <= 0 || band.height <= 0) {
            continue;
        }
        auto part = std::make_shared<platform::Clip>();
        part->setPosition(band.x, band.y);
        part->setSize({band.width, band.height});
        part->setLook({.fill = kBackdropColour, .outline = std::nullopt, .caption = ""});
        backdrop->addChild(part);
    }
    swallow(*backdrop);
    panel.addChildAt(backdrop, 0);
}

void BackdropPanel::show() {
    addBackdrop(*this);
    Clip::show();
}

void coverWithBackdrop(platform::ClassSpace& classes, std::string className) {
    classes.add(std::move(className), [] { return std::make_shared<BackdropPanel>(); });
}

} // namespace shell
