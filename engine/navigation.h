// How `zoomFun` reads a press: the pressed object's instance name alone decides what happens, so the
// names in a level's art are its navigation table. Resolving is separate from acting so the table can
// be checked name by name.
#pragma once

#include "engine/api/level_settings.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NavAction {
    enum class Kind {
        None,        // the name matches no rule
        Back,        // downbtn: go to backFrame
        CloseInner,  // closeBtn: show the examined slot again, close rules, go to lastFrame
        LeaveInner,  // closeBtn1, clstn: go to lastFrame
        ButtonClick, // the sound buttons and pause: their own handlers act, here only the click
        GoTo,        // a room view or an inner-view button
        Closeup,     // a second button for a close-up or a name rule: the sound and the move alone
        Message,     // "nonemc": message page 1
        Strip,       // a press on the inventory strip: hint overlays off
        Hotspot,     // a close-up opened from its hotspot: visited record, then go to the label
    };
    Kind kind = Kind::None;
    std::string label; // where to go
    std::string sound; // empty: none
};

// What of a level the resolution needs.
struct NavTable {
    std::vector<std::string> roomViews;        // "main1" .. and any other room-view labels
    std::vector<std::string> innerViewButtons; // inner-view labels placed as buttons
    std::vector<std::string> leadNowhere;      // names that do nothing, tested where `nameRule` is
    // The level's own names, tested before the close-up rules: a label to go to, "" for a name that
    // does nothing, nullopt when the rule does not apply to this name.
    std::function<std::optional<std::string>(const std::string& name)> nameRule;
};

NavAction resolveNavigation(const std::string& name, const Settings& settings, const NavTable& table);

} // namespace engine
