// Small steps on placed clips that may be missing from the art: the shell's pages set up whatever
// their art holds and skip the rest.
#pragma once

#include "platform/runtime/clip.h"
#include "platform/runtime/display_object.h"
#include "platform/runtime/text_field.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace shell {

// The clip at path below in, or null when the art has none there.
inline std::shared_ptr<platform::Clip> clipIn(const std::shared_ptr<platform::DisplayObject>& in,
                                              std::string_view path) {
    return in ? in->child<platform::Clip>(path) : nullptr;
}

inline void showObject(const std::shared_ptr<platform::DisplayObject>& object, bool visible) {
    if (object) {
        object->setVisible(visible);
    }
}

// Text fields draw black unless told otherwise; on the shell's dark pages they take a light colour.
inline void lightText(const std::shared_ptr<platform::TextField>& field) {
    if (field) {
        auto style = field->style();
        style.colour = 0xF2F2F2;
        field->setStyle(style);
    }
}

inline void setText(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                    const std::string& text) {
    if (auto field = in ? in->child<platform::TextField>(path) : nullptr) {
        field->setText(text);
    }
}

// The caption clip at path below in, when the art has it, sent to the frame of key (a language key).
inline void labelChild(const std::shared_ptr<platform::DisplayObject>& in, std::string_view path,
                       const std::string& key) {
    if (auto clip = in ? in->child<platform::Clip>(path) : nullptr) {
        clip->gotoAndStop(key);
    }
}

// A picture with one frame per game of a list (a more-games tile, a news banner) shows on each frame
// the name of the game that frame pictures, so the picture and the game it opens always agree.
inline void nameFrames(platform::Clip& picture, const std::function<std::string(int frame)>& nameAt) {
    for (int frame = 1; frame <= picture.totalFrames(); ++frame) {
        picture.setFrameCaption(frame, nameAt(frame));
    }
}

// A panel or popup hidden and taken off whatever holds it.
inline void takeOut(const std::shared_ptr<platform::DisplayObject>& panel) {
    if (panel) {
        panel->setVisible(false);
        panel->removeFromParent();
    }
}

} // namespace shell
