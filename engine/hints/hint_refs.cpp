#include "engine/hints/hint_refs.h"

namespace engine {

void addHintRefs(const HintTable& table, DefinitionRefs& refs) {
    const auto path = [&refs](const std::string& name, const std::string& scene) {
        if (!name.empty()) {
            refs.paths.push_back({"hints", name, scene});
        }
    };
    const auto flag = [&refs](const std::string& name) {
        if (!name.empty()) {
            refs.flags.push_back({"hints", name, ""});
        }
    };
    const auto label = [&refs](const std::string& name) {
        if (!name.empty()) {
            refs.labels.push_back({"hints", name, ""});
        }
    };
    const auto jumps = [&label](const std::vector<HintRow>& rows) {
        for (const auto& row : rows) {
            if (row.hint.kind == HintKind::GoTo) {
                label(row.hint.room);
            }
            label(row.hint.moveTo);
        }
    };
    for (const auto& view : table.views) {
        label(view.view);
        jumps(view.rows);
        for (const auto& row : view.rows) {
            path(row.stop.clip, view.view);
        }
    }
    for (const auto& list : table.lists) {
        jumps(list.rows);
        for (const auto& row : list.rows) {
            path(row.stop.clip, "");
        }
    }
    for (const auto& p : table.paths) {
        label(p.view);
        path(p.stop.clip, p.view);
    }
    for (const auto& page : table.cluePages) {
        label(page.view);
    }
    for (const auto& p : table.panels) {
        if (!p.view.empty()) {
            path("hint" + std::to_string(p.number), p.view);
        }
    }
    for (const auto& s : table.skips) {
        flag(s.solvedFlag);
        flag(s.testFlag);
        if (!s.view.empty()) {
            label(s.view);
            for (const auto& name : {s.skipButton, s.videoButton, s.clip}) {
                path(name, s.view);
            }
            for (const auto& badge : s.badges) {
                path(badge, s.view);
            }
        }
    }
}

} // namespace engine
