#pragma once

#include "Engines/Match3/Models/Mechs/Book/Levels/BookLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3Core/Grid/GridPoint.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3Core {
class M3Randomizer;
}

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;

// A bookcase of 2-3 x 2-3 cells: a row of 2 x columns - 1 book slots on each
// cell row. It claims its cells while it stands.
class Bookcase final : public IMultiCellObject {
public:
    enum class SlotState { Empty = 0, Receiving = 1, Filled = 2 };

    struct SlotSaveState {
        SlotState state = SlotState::Empty;
        int bookColorId = 0;
    };

    struct Slot {
        Slot(Bookcase& parentBookcase, int index, bool preFilled);

        void SetReceivingState(int bookColorId);
        void SetFilledState(int bookColorId);
        void SaveState(SlotSaveState& state) const { state = {State, BookColorId}; }
        void LoadState(const SlotSaveState& state);

        Bookcase& ParentBookcase;
        const int Index;
        SlotState State = SlotState::Empty;
        int BookColorId = 0;
        // The slot's centre in cell units.
        Match3Core::GridPoint CenterPoint;
    };

    Bookcase(const BookLevelMech::Bookcase& levelBookcase, MechApi& api, int idx);

    // Rows x (2 x columns - 1).
    static int GetBookcaseSlotCountByRect(const Match3Core::GridRect& rect)
    {
        return rect.rowCount * (2 * rect.colCount - 1);
    }

    std::vector<BoardCell*> EnumerateOwnCells() override { return Cells; }
    // The pre-filled slots draw their colours, one draw each in slot order.
    void PostLoad(const std::vector<int>& colorIds, Match3Core::M3Randomizer& random);
    void OnRemove();
    bool IsComplete() const;
    int GetEmptySlotCount() const;
    Slot* GetFirstEmptySlot();
    int GroupId() const { return _groupId; }
    int SlotColCount() const { return _slotColCount; }
    float SlotWidth() const { return _slotWidth; }
    void SaveState(std::vector<SlotSaveState>& states) const;
    void LoadState(const std::vector<SlotSaveState>& states);

    const int idx;
    const Match3Core::GridRect Rect;
    // Row by row, left to right.
    std::vector<BoardCell*> Cells;
    std::vector<std::unique_ptr<Slot>> Slots;

private:
    int _groupId = 0;
    int _slotColCount = 0;
    float _slotWidth = 0.0f;
};

} // namespace Norvellan::Match3
