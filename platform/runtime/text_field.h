// A text field: Unicode text (UTF-8) that code sets and reads; the front-end draws it. Text fields
// are not pointer targets unless switched on, so a label inside a button leaves presses to the button.
#pragma once

#include "platform/runtime/display_object.h"

#include <cstddef>
#include <string>

namespace platform {

class TextField : public DisplayObject {
public:
    enum class Align { Left, Centre, Right };
    struct Style {
        double fontSize = 20;
        Colour colour = 0x000000;
        Align align = Align::Left;
    };

    TextField();

    const std::string& text() const { return text_; }
    void setText(std::string text) {
        if (text != text_) {
            text_ = std::move(text);
            changed();
        }
    }
    // Number of Unicode code points (bytes that do not continue a UTF-8 sequence).
    std::size_t length() const;

    const Style& style() const { return style_; }
    void setStyle(Style style) {
        style_ = style;
        changed();
    }

    std::string caption() const override { return text_; }

private:
    std::string text_;
    Style style_;
};

} // namespace platform
