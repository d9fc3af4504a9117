/*
 * Renders a display subtree as indented text or ordered JSON, walking depth first with each parent
 * before its children. Both walks recurse through children() and use dynamic_cast to add the facts
 * that only clips and text fields have. The text form leaves out several values at their defaults,
 * while the JSON form writes the general fields for every object.
 */
#include "platform/runtime/dump.h"

#include "platform/runtime/clip.h"
#include "platform/runtime/text_field.h"

#include <sstream>

namespace platform {

namespace {

// Default stream formatting keeps six significant digits and drops trailing zeros: 10.0 gives
// "10", where std::to_string would give "10.000000".
std::string number(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

void line(const DisplayObject& o, int depth, std::string& out) {
    out.append(static_cast<std::size_t>(depth) * 2, ' ');
    out += (o.name().empty() ? std::string("(unnamed)") : o.name()) + ":" + o.className();
    if (const auto* clip = dynamic_cast<const Clip*>(&o)) {
        out += " frame=" + std::to_string(clip->currentFrame()) + "/" + std::to_string(clip->totalFrames());
        if (const std::string label = clip->currentLabel(); !label.empty()) {
            out += " \"" + label + "\"";
        }
        if (clip->totalFrames() > 1) {
            out += clip->isPlaying() ? " playing" : " stopped";
        }
    }
    if (const auto* text = dynamic_cast<const TextField*>(&o)) {
        out += " text=\"" + text->text() + "\"";
    }
    out += " at (" + number(o.x()) + "," + number(o.y()) + ")";
    // The test is exact but number() rounds, so a scale of 1.0000001 still prints, as "scale=1,1".
    if (o.scaleX() != 1 || o.scaleY() != 1) {
        out += " scale=" + number(o.scaleX()) + "," + number(o.scaleY());
    }
    if (o.rotation() != 0) {
        out += " rotation=" + number(o.rotation());
    }
    if (o.alpha() != 1) {
        out += " alpha=" + number(o.alpha());
    }
    if (!o.visible()) {
        out += " hidden";
    }
    // With only mouseEnabled off neither word is printed; that state shows in the JSON alone.
    if (!o.mouseEnabled() && !o.mouseChildren()) {
        out += " input-off";
    } else if (!o.mouseChildren()) {
        out += " whole";
    }
    if (o.glow()) {
        out += " glow";
    }
    out += "\n";
    for (const auto& c : o.children()) {
        line(*c, depth + 1, out);
    }
}

} // namespace

std::string dumpText(const DisplayObject& root) {
    std::string out;
    line(root, 0, out);
    return out;
}

// Keys appear in the order they are assigned here. The frame and text keys exist only for matching
// types, so readers must allow for their absence.
nlohmann::ordered_json dumpJson(const DisplayObject& o) {
    nlohmann::ordered_json j;
    j["name"] = o.name();
    j["class"] = o.className();
    if (const auto* clip = dynamic_cast<const Clip*>(&o)) {
        j["frame"] = clip->currentFrame();
        j["totalFrames"] = clip->totalFrames();
        j["label"] = clip->currentLabel();
        j["playing"] = clip->isPlaying();
    }
    if (const auto* text = dynamic_cast<const TextField*>(&o)) {
        j["text"] = text->text();
    }
    j["x"] = o.x();
    j["y"] = o.y();
    j["scaleX"] = o.scaleX();
    j["scaleY"] = o.scaleY();
    j["rotation"] = o.rotation();
    j["alpha"] = o.alpha();
    j["visible"] = o.visible();
    j["mouseEnabled"] = o.mouseEnabled();
    j["mouseChildren"] = o.mouseChildren();
    j["glow"] = o.glow();
    // Starting from an explicit array makes a leaf give [] rather than null.
    auto children = nlohmann::ordered_json::array();
    for (const auto& c : o.children()) {
        children.push_back(dumpJson(*c));
    }
    j["children"] = std::move(children);
    return j;
}

} // namespace platform
