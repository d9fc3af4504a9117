/*
 * Keeps the state of the inventory strip: for each slot whether it is held, whether it is visible
 * and which frame it shows, plus the number of the examined slot. Slots are numbered from 1, and 0
 * means no slot, both as a search result and for the examined one. Items are found by frame;
 * removing or restoring one then closes the gap it leaves, while Goreverse shifts the items the
 * other way to free slot 1. Held and visible are separate, so a hidden item can still occupy its
 * slot.
 */
#include "engine/inventory.h"

namespace engine {

Inventory::Inventory(Options options) : options_(options) {
    clear();
}

int Inventory::checkEmpyplace1() const {
    for (int k = 1; k <= kSlots; ++k) {
        if (slot(k).held) {
            return k;
        }
    }
    return 0;
}

int Inventory::checkEmpyplace() const {
    for (int k = 1; k <= kSlots; ++k) {
        if (!slot(k).held) {
            return k;
        }
    }
    return 0;
}

// Looks at the frame alone, so a slot that was emptied but kept its frame is found too;
// visibletrue relies on this.
int Inventory::checkGroupplace(int frame) const {
    for (int k = 1; k <= kSlots; ++k) {
        if (slot(k).frame == frame) {
            return k;
        }
    }
    return 0;
}

int Inventory::heldCount() const {
    int n = 0;
    for (const auto& s : slots_) {
        n += s.held ? 1 : 0;
    }
    return n;
}

void Inventory::clear() {
    for (auto& s : slots_) {
        s = Slot{false, false, options_.emptyFrame};
    }
    examined_ = 0;
}

void Inventory::load(const std::vector<int>& frames) {
    clear();
    // Frames beyond the last slot are dropped.
    for (std::size_t j = 0; j < frames.size() && j < slots_.size(); ++j) {
        slots_[j] = Slot{true, true, frames[j]};
    }
}

// Moves each held item one slot up, or changes nothing and returns false when the last slot is
// taken. With frames 5 and 7 in slots 1 and 2, 7 goes to slot 3, then 5 to slot 2, and slot 1 is
// free.
bool Inventory::Goreverse() {
    if (slot(kSlots).held) {
        return false;
    }
    const bool follow = options_.hiddenSlotFollow;
    // Runs from the end so that the target slot is already free or just vacated; the other
    // direction would overwrite items.
    for (int k = kSlots - 1; k >= 1; --k) {
        Slot& from = slots_[index(k)];
        if (!from.held) {
            continue;
        }
        Slot& to = slots_[index(k + 1)];
        to.held = true;
        to.frame = from.frame;
        to.visible = follow ? from.visible : true;
        if (follow && examined_ == k) {
            examined_ = k + 1;
        }
        from.held = false;
        from.frame = options_.emptyFrame;
        if (follow) {
            from.visible = false;
        }
    }
    return true;
}

// Closes one gap by pulling the items after it down: 5, free, 7, 8 becomes 5, 7, 8, free. It stops
// at two free slots in a row, so items beyond a wider gap stay put.
void Inventory::rearrange() {
    const bool follow = options_.hiddenSlotFollow && options_.followOnCompact;
    for (int k = 1; k < kSlots; ++k) {
        Slot& here = slots_[index(k)];
        Slot& next = slots_[index(k + 1)];
        if (here.held) {
            continue;
        }
        if (!next.held) {
            break;
        }
        here.held = true;
        here.frame = next.frame;
        if (follow && !next.visible) {
            // A hidden slot moves on hidden; only the examined item's slot takes `lastobj` with it, so
            // a lent item that is hidden while its target plays never becomes the examined one.
            here.visible = false;
            if (examined_ == k + 1) {
                examined_ = k;
            }
        } else {
            here.visible = here.frame != options_.emptyFrame;
        }
        next.held = false;
        next.frame = options_.emptyFrame;
        next.visible = false; // the freed slot at the end of the moved run shows nothing
    }
}

bool Inventory::visiblefalse(int frame) {
    const int k = checkGroupplace(frame);
    if (k == 0) {
        return false;
    }
    Slot& s = slots_[index(k)];
    s.visible = false;
    s.held = false;
    // Must come before rearrange, which may move a neighbour into slot k and leave it taken for
    // the examined item.
    if (options_.hiddenSlotFollow && examined_ == k) {
        examined_ = 0; // the examined item itself is gone: closing its view shows no slot
    }
    rearrange();
    return true;
}

bool Inventory::visibletrue(int frame) {
    const int k = checkGroupplace(frame);
    if (k == 0) {
        return false;
    }
    Slot& s = slots_[index(k)];
    s.visible = true;
    s.held = true;
    rearrange();
    return true;
}

void Inventory::land(int k, int frame) {
    slots_[index(k)] = Slot{true, true, frame};
}

// Leaves the gap open and the frame in place, unlike visiblefalse, which compacts.
void Inventory::empty(int k) {
    Slot& s = slots_[index(k)];
    s.held = false;
    s.visible = false;
}

// Lists held items in slot order, hidden ones included.
std::vector<int> Inventory::invFrameHint() const {
    std::vector<int> frames;
    for (const auto& s : slots_) {
        if (s.held) {
            frames.push_back(s.frame);
        }
    }
    return frames;
}

} // namespace engine
