#pragma once

#include "Engines/Match3/Models/Mechs/Aquarium/Levels/AquariumLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3Core/Grid/GridRect.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class MechApi;

// A 2x2 aquarium's round state record.
struct AquariumState {
    int counter = 0;
};

// A 2x2 aquarium: it takes Counter more fish food, then leaves the board.
// It claims its four cells while it stands.
class Aquarium final : public IMultiCellObject {
public:
    static constexpr int AQUARIUM_SIZE = 2;

    Aquarium(const AquariumLevelMech::Aquarium& levelAquarium, MechApi& api, int idx);

    std::vector<BoardCell*> EnumerateOwnCells() override { return OccupiedCells; }
    void OnRemoved();
    void DecrementCounter() { --Counter; }
    bool IsComplete() const { return Counter == 0; }
    int GroupId() const { return _groupId; }
    void SaveState(AquariumState& state) const { state.counter = Counter; }
    void LoadState(const AquariumState& state) { Counter = state.counter; }

    // The position in the level's list; keys the saved state.
    const int idx;
    const Match3Core::GridRect Rect;
    int Counter = 0;
    // Top-left, top-right, bottom-left, bottom-right.
    std::vector<BoardCell*> OccupiedCells;
    // Fish food on its way here; never more than Counter.
    int transferringFishFoodCount = 0;

private:
    int _groupId = 0;
};

} // namespace Norvellan::Match3
