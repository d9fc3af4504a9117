/*
 * Makes new text fields ignore the pointer and counts the characters of their UTF-8 text.
 */
#include "platform/runtime/text_field.h"

namespace platform {

TextField::TextField() {
    setClassName("TextField");
    setMouseEnabled(false);
}

std::size_t TextField::length() const {
    std::size_t count = 0;
    for (const char c : text_) {
        // "é" is the bytes C3 A9: C3 counts, A9 masks to 80 and does not.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace platform
