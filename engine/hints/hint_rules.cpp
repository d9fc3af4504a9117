/*
 * Picks the hint for the present view by trying its rows from the top until one yields a choice.
 * evalRows tests each row's stop and condition, and decide turns the row's hint into a HintChoice,
 * going back into evalRows for a named list. An empty optional means "try the next row", while a
 * filled one ends the search. The state is read only through HintQuery.
 */
#include "engine/hints/hint_rules.h"

namespace engine {

namespace {

bool stopMatches(const Stop& stop, const HintQuery& q) {
    // An empty clip name puts no condition on the row.
    return stop.clip.empty() || q.stop(stop.clip) == stop.label;
}

const HintList* findList(const HintTable& table, const std::string& name) {
    for (const auto& l : table.lists) {
        if (l.name == name) {
            return &l;
        }
    }
    return nullptr;
}

// Gives the first hotspot in the range that has a main1Arr entry, is not suppressed and is
// visible. Entry "12" is looked up as "zoom12". The choice is marked scanned, which sends it to
// chargeHotspot later.
std::optional<HintChoice> scanRange(const HintTable& table, const HintQuery& q, int first, int last) {
    for (int hid = first; hid <= last; ++hid) {
        if (hid <= 0 || static_cast<std::size_t>(hid) >= table.main1Arr.size()) {
            continue;
        }
        const std::string& number = table.main1Arr[static_cast<std::size_t>(hid)];
        if (number.empty() || q.suppressed(hid) || !q.hotspotVisible("zoom" + number)) {
            continue;
        }
        return HintChoice{.kind = HintKind::Hotspot, .scanned = true, .hid = hid};
    }
    return std::nullopt;
}

std::optional<HintChoice> evalRows(const HintTable& table, const HintQuery& q,
                                   const std::vector<HintRow>& rows, int first, int last, int depth);

std::optional<HintChoice> decide(const HintTable& table, const HintQuery& q, const Hint& h, int depth) {
    HintChoice c{.kind = h.kind,
                 .scanned = h.hidKey,
                 .hid = h.hid,
                 .room = h.room,
                 .key = h.key,
                 .pre = h.pre,
                 .moveTo = h.moveTo,
                 .action = h.action,
                 .free = h.free};
    switch (h.kind) {
    case HintKind::Range:
        return scanRange(table, q, h.first, h.last);
    case HintKind::List: {
        const HintList* l = findList(table, h.list);
        // View rows start at depth 0, so at most five lists can be nested. This also ends a list
        // that names itself.
        if (l == nullptr || depth > 4) {
            return std::nullopt;
        }
        // For a list hint, first and last are row numbers within that list, not hotspot numbers.
        auto sub = evalRows(table, q, l->rows, h.first, h.last, depth + 1);
        // A move set by the inner row wins; the outer row's move is used only where the inner one
        // has none.
        if (sub && sub->pre == PreAction::None) {
            sub->pre = h.pre;
            sub->moveTo = h.moveTo;
        }
        return sub;
    }
    case HintKind::HeldItem:
        // The order of the slots decides before the order in the hint: with items 7 then 3 held
        // and 3, 7 wanted, the choice is 7.
        for (int held : q.heldVisible()) {
            for (int wanted : h.items) {
                if (held == wanted) {
                    c.kind = HintKind::Item;
                    c.item = wanted;
                    return c;
                }
            }
        }
        return std::nullopt;
    case HintKind::Scan:
        for (int held : q.heldVisible()) {
            for (const ScanRow& row : h.scan) {
                if (held == row.item && row.when(q)) {
                    c.kind = HintKind::Item;
                    c.item = row.item;
                    c.key = row.key;
                    return c;
                }
            }
        }
        return std::nullopt;
    case HintKind::Item:
        c.item = h.number;
        return c;
    case HintKind::Clue:
        c.page = h.number;
        if (c.page == 0 && table.settings.cluePages == CluePageChoice::Table) {
            c.page = cluePageFor(table, q);
            // This is a filled optional, so the later rows are not tried.
            if (c.page == 0) {
                // A table without a page shows nothing, so nothing may be charged either.
                return HintChoice{};
            }
        }
        return c;
    case HintKind::Spot:
        c.page = h.number;
        return c;
    case HintKind::Hotspot:
    case HintKind::Run:
    case HintKind::GoTo:
    case HintKind::Back:
    case HintKind::None:
        return c;
    }
    return c;
}

std::optional<HintChoice> evalRows(const HintTable& table, const HintQuery& q,
                                   const std::vector<HintRow>& rows, int first, int last, int depth) {
    // Rows count from 1, and 0 leaves that end open: first 0 and last 0 cover all rows, first 2
    // and last 0 all but the first. A last past the end is cut off by the loop test.
    const int from = first > 0 ? first : 1;
    const int to = last > 0 ? last : static_cast<int>(rows.size());
    for (int i = from; i <= to && i <= static_cast<int>(rows.size()); ++i) {
        const HintRow& row = rows[static_cast<std::size_t>(i - 1)];
        if (!stopMatches(row.stop, q) || !row.when(q)) {
            continue;
        }
        // A row whose condition holds can still yield nothing, such as a held-item hint with no
        // match; the search then goes on below it.
        if (auto c = decide(table, q, row.hint, depth)) {
            return c;
        }
    }
    return std::nullopt;
}

} // namespace

HintChoice chooseHint(const HintTable& table, const HintQuery& query) {
    const std::string view = query.view();
    for (const auto& v : table.views) {
        if (v.view == view) {
            return evalRows(table, query, v.rows, 0, 0, 0).value_or(HintChoice{});
        }
    }
    return {};
}

int cluePageFor(const HintTable& table, const HintQuery& query) {
    const std::string view = query.view();
    for (const auto& row : table.cluePages) {
        if (row.view == view && row.when(query)) {
            return row.page;
        }
    }
    return table.settings.clueFallbackPage;
}

const ItemPath* itemPathFor(const HintTable& table, const HintQuery& query, int item) {
    const std::string view = query.view();
    for (const auto& p : table.paths) {
        if (p.view != view || !stopMatches(p.stop, query) || !p.when(query)) {
            continue;
        }
        // A path without items serves every item in its view, so it belongs after the rows that
        // name items, as the first match is returned.
        bool any = p.items.empty();
        for (int i : p.items) {
            any = any || i == item;
        }
        if (any) {
            return &p;
        }
    }
    return nullptr;
}

// The offsets turn item 12 into 112 and clue page 3 into 153. Other kinds give 0.
int derivedKey(HintKind kind, int hid, int item, int page) {
    switch (kind) {
    case HintKind::GoTo:
        return hid;
    case HintKind::Item:
        return 100 + item;
    case HintKind::Clue:
        return 150 + page;
    default:
        return 0;
    }
}

} // namespace engine
