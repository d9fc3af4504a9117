// The 30-slot inventory as data: which slot holds which item frame, which slots are shown, and the
// moves of the strip (shift down for a pick-up, close the gap after a removal). The game clip mirrors
// this onto its slot clips; keeping the rules here makes them testable without a display.
#pragma once

#include "engine/api/inventory.h"

#include <array>
#include <vector>

namespace engine {

class Inventory final : public InventoryFace {
public:
    static constexpr int kSlots = 30; // inventaryitemcount

    struct Slot {
        bool held = false; // placed<k>
        bool visible = false;
        int frame = 0; // the frame the slot clip shows; the empty frame when never filled
    };

    struct Options {
        int emptyFrame = 31;           // LastFNo
        bool hiddenSlotFollow = false; // a slot hidden for an inner view stays hidden when its item shifts
        bool followOnCompact = false;  // ... also when gaps close
    };

    explicit Inventory(Options options);

    const Slot& slot(int k) const { return slots_[index(k)]; } // k = 1 .. 30
    int emptyFrame() const { return options_.emptyFrame; }

    // First held slot, first empty slot, first slot showing frame; 0 when none.
    int checkEmpyplace1() const;
    int checkEmpyplace() const;
    int checkGroupplace(int frame) const;
    int heldCount() const;
    bool full() const { return checkEmpyplace() == 0; }

    // Every slot empty, hidden and at the empty frame (a new game).
    void clear();
    // A saved game: slots 1 .. n hold the frames in order, the rest empty and hidden. Extra frames beyond
    // 30 are ignored (the caller validates what it read).
    void load(const std::vector<int>& frames);

    // Frees slot 1 by moving every held item one slot towards the end. Refused (false, nothing moves)
    // when slot 30 is held, so nothing is ever written past the last slot.
    bool Goreverse();
    // Closes the gap left by a removal, from slot 1 upwards.
    void rearrange();
    // The first slot showing frame is hidden and emptied, then the gap closes. False when none shows it.
    bool visiblefalse(int frame);
    // The first slot showing frame is shown and held again, then the gap closes.
    bool visibletrue(int frame);

    // An item lands in slot k: held, shown, at frame.
    void land(int k, int frame);
    // A used item leaves slot k: hidden and empty; the slot keeps its frame until something moves in.
    void empty(int k);
    void setVisible(int k, bool visible) { slots_[index(k)].visible = visible; }

    // The held slots' frames in slot order.
    std::vector<int> invFrameHint() const;

    // The slot hidden while its item is examined (`lastobj`), 0 when none. Follows the item when the
    // hidden-slot follow option is on.
    int examined() const { return examined_; }
    void setExamined(int k) override { examined_ = k; }

private:
    static std::size_t index(int k) { return static_cast<std::size_t>(k - 1); }

    Options options_;
    std::array<Slot, kSlots> slots_{};
    int examined_ = 0;
};

} // namespace engine
