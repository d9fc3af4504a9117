/*
 * Turns the name of a pressed object into a kind of action, a label and a sound, without acting on
 * it or keeping any state. The rules are tried from top to bottom and the first match wins, so
 * their order is part of the meaning. A sound set for the exact name is laid over the result at
 * the end.
 */
#include "engine/navigation.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {

bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

// "bzoom9" and "btnzoom9" -> "zoom9"; nullopt for anything else.
std::optional<std::string> secondCloseupButton(const std::string& name) {
    // Digits alone may follow the prefix: "bzoom9x" and a bare "bzoom" both give nullopt.
    for (const std::string prefix : {"bzoom", "btnzoom"}) {
        if (name.size() > prefix.size() && name.starts_with(prefix)) {
            const std::string number = name.substr(prefix.size());
            if (std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; })) {
                return "zoom" + number;
            }
        }
    }
    return std::nullopt;
}

NavAction resolveKind(const std::string& name, const Settings& settings, const NavTable& table) {
    using K = NavAction::Kind;
    // With no sound set, level 12 uses "arrowsnd_12".
    const std::string arrow =
        settings.arrowSound.empty() ? "arrowsnd_" + std::to_string(settings.levelId) : settings.arrowSound;
    if (name == "downbtn") {
        return {K::Back, "", settings.closeSound};
    }
    if (name == "closeBtn") {
        return {K::CloseInner, "", settings.closeSound};
    }
    if (name == "closeBtn1") {
        return {K::LeaveInner, "", settings.closeSound};
    }
    if (name == "clstn") {
        return {K::LeaveInner, "", settings.clstnSound.empty() ? arrow : settings.clstnSound};
    }
    if (settings.buttonsClickInNavigation && contains(settings.navigationButtons, name)) {
        return {K::ButtonClick, "", settings.buttonSound};
    }
    if (contains(table.roomViews, name)) {
        return {K::GoTo, name, arrow};
    }
    // "bmain2" and "dmain2" both lead to "main2". The full name was tested first, so a view whose
    // own label starts with b or d is still found.
    if (name.size() > 1 && (name[0] == 'b' || name[0] == 'd') && contains(table.roomViews, name.substr(1))) {
        return {K::GoTo, name.substr(1), arrow};
    }
    if (contains(table.innerViewButtons, name)) {
        return {K::GoTo, name, arrow};
    }
    // Has to precede the zoom rules, or a listed name such as "zoom4" would open as a hotspot.
    if (contains(table.leadNowhere, name)) {
        return {};
    }
    if (table.nameRule) {
        if (auto label = table.nameRule(name)) {
            if (label->empty()) {
                return {};
            }
            return {K::Closeup, *label, arrow};
        }
    }
    // Has to precede the general "zoom" test, which would send "bzoom9" to a label "bzoom9" as a
    // hotspot.
    if (auto closeup = secondCloseupButton(name)) {
        return {K::Closeup, *closeup, arrow};
    }
    if (name == "nonemc") {
        return {K::Message, "", arrow};
    }
    if (name == "mcContent" || name == "mcContainer" || name == "mcUpLeft" || name == "mcDownRight") {
        return {K::Strip, "", arrow};
    }
    if (name.find("zoom") != std::string::npos) {
        return {K::Hotspot, name, arrow};
    }
    return {};
}

} // namespace

NavAction resolveNavigation(const std::string& name, const Settings& settings, const NavTable& table) {
    NavAction a = resolveKind(name, settings, table);
    // An entry with an empty sound silences the name. A name that matches no rule stays without a
    // sound.
    if (const auto it = settings.navigationSounds.find(name);
        it != settings.navigationSounds.end() && a.kind != NavAction::Kind::None) {
        a.sound = it->second;
    }
    return a;
}

} // namespace engine
