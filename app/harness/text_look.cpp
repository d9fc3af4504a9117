#include "app/harness/text_look.h"

#include "platform/runtime/text_field.h"

#include <algorithm>
#include <cmath>

namespace app {

namespace {

double channel(std::uint32_t value) {
    const double c = static_cast<double>(value & 0xFF) / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A word that could be wrapped only by breaking it; text without spaces in East Asian scripts wraps
// between any two characters and is left out.
bool breakable(std::string_view word) {
    for (const char32_t c : decodeUtf8(word)) {
        if (c >= 0x2E80) {
            return false;
        }
    }
    return true;
}

} // namespace

double relativeLuminance(std::uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
}

double contrastRatio(std::uint32_t a, std::uint32_t b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double captionFontSize(const platform::Size& clipSize, bool holdsChildren) {
    const double own = std::clamp(clipSize.height * 0.4, kMinTextSize, kMaxCaptionSize);
    return holdsChildren ? std::min(own, kHolderCaptionSize) : own;
}

bool fitsBox(Fonts& fonts, const std::string& text, int pixelSize, const platform::Rect& box, double height) {
    if (box.width <= 0 || box.height <= 0) {
        return text.empty();
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(" \n", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view word(text.data() + start, end - start);
        if (!word.empty() && breakable(word) && fonts.measure(word, pixelSize, 0).width > box.width) {
            return false;
        }
        start = end + 1;
    }
    return fonts.measure(text, pixelSize, static_cast<int>(box.width)).height <= height;
}

int fittedCaptionSize(Fonts& fonts, const std::string& caption, const platform::Size& clipSize,
                      bool holdsChildren) {
    const int largest = static_cast<int>(std::lround(captionFontSize(clipSize, holdsChildren)));
    const int smallest = static_cast<int>(kMinTextSize);
    const platform::Rect box = captionBox(clipSize);
    for (int size = largest; size > smallest; --size) {
        if (fitsBox(fonts, caption, size, box, clipSize.height)) {
            return size;
        }
    }
    return smallest;
}

bool viewSized(const platform::Size& clipSize) {
    return clipSize.width * clipSize.height >= 1280.0 * 720.0 * 0.6;
}

CaptionLayout layOutCaption(Fonts& fonts, const std::string& caption, const platform::Size& clipSize,
                            bool holdsChildren) {
    CaptionLayout layout{
        fittedCaptionSize(fonts, caption, clipSize, holdsChildren), captionBox(clipSize), {}, false};
    layout.shown = fitsBox(fonts, caption, layout.pixels, layout.box, clipSize.height);
    const Fonts::Extent ink = fonts.measure(caption, layout.pixels, static_cast<int>(layout.box.width));
    layout.ink = {static_cast<double>(ink.width), static_cast<double>(ink.height)};
    return layout;
}

std::optional<platform::Rect> placeHolderLabel(const CaptionLayout& layout,
                                               const std::vector<platform::Rect>& children) {
    const double x = layout.box.x + (layout.box.width - layout.ink.width) / 2;
    const platform::Rect top{x, layout.box.y, layout.ink.width, layout.ink.height};
    const platform::Rect bottom{x, layout.box.bottom() - layout.ink.height, layout.ink.width,
                                layout.ink.height};
    const auto clear = [&](const platform::Rect& label) {
        return std::none_of(children.begin(), children.end(), [&](const platform::Rect& child) {
            return std::min(label.right(), child.right()) - std::max(label.x, child.x) > 0.5 &&
                   std::min(label.bottom(), child.bottom()) - std::max(label.y, child.y) > 0.5;
        });
    };
    if (clear(top)) {
        return top;
    }
    if (clear(bottom)) {
        return bottom;
    }
    return std::nullopt;
}

namespace {

// What of the holder's children hides its label, in the holder's units. An outline alone (a
// selection mark) leaves the label readable; a bare group (no size, no look: a panel's backdrop
// bands around it, say) covers only where what it holds lies.
void coveringRects(const platform::DisplayObject& holder, const platform::Transform& toHolder,
                   std::vector<platform::Rect>& out) {
    for (const auto& child : holder.children()) {
        if (!child->visible()) {
            continue;
        }
        const platform::Transform t = toHolder * child->localTransform();
        const bool looks = child->look().fill || !child->caption().empty();
        if (!looks && child->size().width <= 0 && child->size().height <= 0) {
            coveringRects(*child, t, out);
        } else if (looks || !child->children().empty()) {
            out.push_back(t.apply(child->localBounds()));
        }
    }
}

} // namespace

namespace {

// Whether anything of the object is drawn over what lies under it: a child that draws nothing (an
// empty text, a language holder with no words) or only an outline (a selection mark) leaves its
// parent's caption where it stands.
bool showsSomething(const platform::DisplayObject& object) {
    if (!object.visible()) {
        return false;
    }
    const platform::Look& look = object.look();
    if (look.fill || !object.caption().empty() || !object.drawing().empty()) {
        return true;
    }
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        return !field->text().empty();
    }
    return std::any_of(object.children().begin(), object.children().end(),
                       [](const auto& child) { return showsSomething(*child); });
}

} // namespace

bool showsCaptionAsLabel(const platform::DisplayObject& object) {
    if (!object.drawing().empty() && object.captionAs() == platform::CaptionAs::Label) {
        return true;
    }
    // A child beside the box (a switch's name above it) leaves the box's caption whole too.
    const platform::Rect own{0, 0, object.size().width, object.size().height};
    return viewSized(object.size()) ||
           std::any_of(object.children().begin(), object.children().end(), [&own](const auto& child) {
               const platform::Rect at = child->localTransform().apply(child->localBounds());
               const bool within = std::min(at.right(), own.right()) - std::max(at.x, own.x) > 0.5 &&
                                   std::min(at.bottom(), own.bottom()) - std::max(at.y, own.y) > 0.5;
               return within && showsSomething(*child);
           });
}

std::optional<platform::Rect> captionInk(const CaptionLayout& layout, const platform::DisplayObject& object,
                                         bool asLabel) {
    if (!layout.shown || (!object.drawing().empty() && object.captionAs() == platform::CaptionAs::None)) {
        return std::nullopt;
    }
    if (!asLabel) {
        return platform::Rect{layout.box.x + (layout.box.width - layout.ink.width) / 2,
                              layout.box.y + (layout.box.height - layout.ink.height) / 2, layout.ink.width,
                              layout.ink.height};
    }
    std::vector<platform::Rect> children;
    coveringRects(object, platform::Transform{}, children);
    return placeHolderLabel(layout, children);
}

platform::Rect captionBox(const platform::Size& clipSize) {
    // A small margin, less on a small clip (a dial's digit box) so that its digit still fits.
    const double dx = std::min(4.0, clipSize.width * 0.1);
    const double dy = std::min(2.0, clipSize.height * 0.1);
    return {dx, dy, clipSize.width - 2 * dx, clipSize.height - 2 * dy};
}

std::uint32_t captionColour(std::uint32_t fillUnder) {
    // Pure black and white: one of them clears 4.5:1 on any fill.
    return contrastRatio(fillUnder, 0x000000) >= contrastRatio(fillUnder, 0xFFFFFF) ? 0x000000 : 0xFFFFFF;
}

} // namespace app
