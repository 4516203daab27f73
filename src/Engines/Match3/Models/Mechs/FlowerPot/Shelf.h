#pragma once

#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/FlowerPotLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3Core {
class M3Randomizer;
}

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;

// A shelf's round state record: each slot's content by slot position.
struct ShelfState {
    struct SlotState {
        bool isEmpty = true;
        int flowerColorId = 0;
    };
    std::vector<SlotState> slotStates;
};

// A flower shelf over the cells between its two end cells; each cell is a
// slot for one flower. It claims its cells while it stands.
class Shelf final : public IMultiCellObject {
public:
    struct Slot {
        Shelf* parentShelf = nullptr;
        int index = 0;
        BoardCell* cell = nullptr;
        // False once a flower is on its way or in place.
        bool isEmpty = true;
        bool isReceiving = false;
        int flowerColorId = 0;

        bool IsFilled() const { return !isEmpty && !isReceiving; }
        void SetFlower(int colorId)
        {
            isEmpty = false;
            flowerColorId = colorId;
        }
    };

    Shelf(const FlowerPotLevelMech::Shelf& levelShelf, MechApi& api, int idx);

    std::vector<BoardCell*> EnumerateOwnCells() override;
    void OnRemove();
    // A level pot on one of the shelf's cells fills that slot: with its
    // colour, else one drawn from allowedColorIds.
    bool TryPreSetPot(const FlowerPotLevelMech::Pot& pot, const std::vector<int>& allowedColorIds,
                      Match3Core::M3Randomizer& random);
    Slot* GetFirstEmptySlot();
    int GetEmptySlotCount() const;
    bool IsComplete() const;
    int GroupId() const { return _groupId; }
    void SaveState(ShelfState& state) const;
    void LoadState(const ShelfState& state);

    const int idx;
    const Match3Core::GridRect rect;
    // One per cell of rect, row-major; the slots stay put.
    std::vector<std::unique_ptr<Slot>> slots;

private:
    int _groupId = 0;
};

} // namespace Norvellan::Match3
