/*
 * Walks a hint table and records each name it uses, so that the names can be checked against the
 * level. Small lambdas sort the names into clip paths, flags, labels, scenes and overlay frames,
 * and the loops below feed them views, lists, item paths, clue pages, panels and skips in turn.
 * Nothing is looked up or judged here; the results are only appended to refs.
 */
#include "engine/hints/hint_refs.h"

#include <algorithm>

namespace engine {

void addHintRefs(const HintTable& table, DefinitionRefs& refs) {
    // An empty name means the row names nothing, so it is dropped here and the callers need not
    // test for it.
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
    // A view a hint names is a label of the game clip and a scene of the level.
    const auto label = [&refs](const std::string& name) {
        if (!name.empty()) {
            refs.labels.push_back({"hints", name, ""});
            refs.scenes.push_back({"hints", name, ""});
        }
    };
    const auto jumps = [&label](const std::vector<HintRow>& rows) {
        for (const auto& row : rows) {
            if (row.hint.kind == HintKind::GoTo) {
                label(row.hint.room);
            }
            // Recorded for every kind of hint, not just GoTo, because a row of another kind may
            // also move the player first.
            label(row.hint.moveTo);
        }
    };
    const auto frame = [&refs](const std::string& row, const char* overlay, int number,
                               std::vector<std::string> holders) {
        // The holders are the child names that must be placed at that frame; an empty list asks
        // for the frame alone.
        refs.frames.push_back({"hints", row, overlay, number, std::move(holders)});
    };
    const auto hotspotFrame = [&frame](const std::string& row, int hid) {
        frame(row, "BGHintpath_mc", hid, {"mcHintVis"});
    };
    // The overlay frames a row shows in: the hotspot glow by HID, the spot glow by page, the clue
    // panel's page, and for an item hint the scroll arrows of frame 7 (the paths are their own table).
    const auto frames = [&](const std::string& name, const std::vector<HintRow>& rows) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Hint& h = rows[i].hint;
            const std::string row = name + " row " + std::to_string(i + 1);
            switch (h.kind) {
            case HintKind::Range:
                // Starts at 1 at the lowest and passes over numbers outside main1Arr or with an
                // empty entry, the same ones scanRange skips. A range of 0 to 3 with entry 2 empty
                // records frames 1 and 3.
                for (int hid = std::max(h.first, 1); hid <= h.last; ++hid) {
                    if (static_cast<std::size_t>(hid) < table.main1Arr.size() &&
                        !table.main1Arr[static_cast<std::size_t>(hid)].empty()) {
                        hotspotFrame(row, hid);
                    }
                }
                break;
            case HintKind::Hotspot:
            case HintKind::GoTo:
                hotspotFrame(row, h.hid);
                break;
            case HintKind::Spot:
                frame(row, "FreeZoomHintpath_mc", h.number, {"mcHintVis"});
                break;
            case HintKind::Clue:
                // Page 0 means the page comes from the cluePages table, whose frames are recorded
                // further down.
                if (h.number > 0) {
                    frame(row, "mcHintContainer", h.number, {});
                }
                break;
            case HintKind::Item:
            case HintKind::HeldItem:
            case HintKind::Scan:
                frame(row, "InvenHintpath_mc", 7, {"mcHintVis", "mcHintVis1"});
                break;
            // These kinds name no numbered overlay frame in the row itself; the rows of a list are
            // covered when the lists are walked.
            case HintKind::Back:
            case HintKind::List:
            case HintKind::Run:
            case HintKind::None:
                break;
            }
        }
    };
    for (const auto& view : table.views) {
        label(view.view);
        jumps(view.rows);
        frames(view.view, view.rows);
        for (const auto& row : view.rows) {
            path(row.stop.clip, view.view);
        }
    }
    for (const auto& list : table.lists) {
        jumps(list.rows);
        frames("list " + list.name, list.rows);
        for (const auto& row : list.rows) {
            // A list can be used from several views, so its stop clips are recorded without a
            // scene.
            path(row.stop.clip, "");
        }
    }
    for (std::size_t i = 0; i < table.paths.size(); ++i) {
        const ItemPath& p = table.paths[i];
        label(p.view);
        path(p.stop.clip, p.view);
        // Frame 0 means the item has no hand path and only its slot glows, so there is no frame to
        // record. The slot's zone is known only in play, hence all three ImcHintVis holders are
        // asked for.
        if (p.frame > 0) {
            frame("paths " + p.view + " row " + std::to_string(i + 1), "InvenHintpath_mc", p.frame,
                  {"ImcHintVis1", "ImcHintVis2", "ImcHintVis3", "mcHintVis1"});
        }
    }
    for (std::size_t i = 0; i < table.cluePages.size(); ++i) {
        const CluePage& page = table.cluePages[i];
        label(page.view);
        frame("cluePages " + page.view + " row " + std::to_string(i + 1), "mcHintContainer", page.page, {});
    }
    if (table.settings.clueFallbackPage > 0) {
        frame("clueFallbackPage", "mcHintContainer", table.settings.clueFallbackPage, {});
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
            // Button, clip and badge names belong to the skip's view, so without a view only the
            // two flags are recorded.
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
