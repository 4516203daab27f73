#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

void ActivePageTileCountBalanceHelper::Load(MechApi& api, int balanceTotalCount)
{
    _api = &api;
    _balance.Load(balanceTotalCount, 0, false);
}

void ActivePageTileCountBalanceHelper::OnTileEnteredActivePage(const Tile& enteredTile)
{
    if (enteredTile.ParentMech() == &_ownerMech)
        _balance.Increment(1);
}

void ActivePageTileCountBalanceHelper::OnTileLeftActivePage(const Tile& leftTile)
{
    if (leftTile.ParentMech() != &_ownerMech)
        return;
    _balance.Decrement(1);
    if (_balance.CurrentCount < 0)
        throw Match3Core::M3Exception(_ownerMech, "Нарушен учет тайлов " + std::string(_ownerMech.Name()) + " на доске!");
}

bool ActivePageTileCountBalanceHelper::IsFixedOnActivePage(const Tile& tile) const
{
    return tile.fixedCell && Api().ActivePageBoardCells().Contains(tile.fixedCell);
}

bool ActivePageTileCountBalanceHelper::IsNearOnActivePage(const Tile& tile) const
{
    // Off the board in no cell: made and not put on yet (a generator's drop
    // tile) or exchanged out, on no page whatever its position says. A tile a
    // box hides keeps its cell and still counts.
    if (!tile.isOnBoard && !tile.fixedCell)
        return false;
    if (BoardCell* cell = Api().GetNearestToTileCell(tile))
        return Api().ActivePageBoardCells().Contains(cell);
    // Off the board (a generated tile still above its first cell): on the
    // page once the engine has seen it enter, as its leave will be heard.
    return Api().IsTileMovingOnActivePage(tile);
}

MechApi& ActivePageTileCountBalanceHelper::Api() const
{
    if (!_api)
        throw Match3Core::M3Exception(_ownerMech, "tile balance helper used before Load!");
    return *_api;
}

} // namespace Norvellan::Match3
