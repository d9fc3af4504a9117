/*
 * Writes and reads an object's text in the same place: a text field's own text, otherwise its
 * look's caption.
 */
#include "engine/api/text.h"

#include "platform/runtime/text_field.h"

namespace engine {

void setText(platform::DisplayObject& object, const std::string& value) {
    if (auto* field = dynamic_cast<platform::TextField*>(&object)) {
        field->setText(value);
        return;
    }
    // Changes a copy of the look, so its other fields survive.
    platform::Look look = object.look();
    look.caption = value;
    object.setLook(std::move(look));
}

std::string text(const platform::DisplayObject& object) {
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object)) {
        return field->text();
    }
    return object.look().caption;
}

} // namespace engine
