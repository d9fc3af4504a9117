// What a level's hooks may ask of the game clip's inventory: which slot is hidden while its item is
// examined. The inventory model (engine/inventory.h) implements it.
#pragma once

namespace engine {

class InventoryFace {
public:
    // The slot hidden while its item is examined (`lastobj`), 0 when none.
    virtual void setExamined(int k) = 0;

protected:
    InventoryFace() = default;
    ~InventoryFace() = default;
    InventoryFace(const InventoryFace&) = default;
    InventoryFace& operator=(const InventoryFace&) = default;
};

} // namespace engine
