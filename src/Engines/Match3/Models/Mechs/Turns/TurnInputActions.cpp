/*
 * Turns a found turn into an input action by taking an action object, new or reused, and writing
 * the turn's cells into it. Reuse relies on the reference count of the kept pointers, so a caller
 * must hold its pointer for as long as it needs the action unchanged.
 */
#include "Engines/Match3/Models/Mechs/Turns/TurnInputActions.h"

#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerAction.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"

namespace Norvellan::Match3 {

TurnInputActions::TurnInputActions(bool keep) : _keep(keep) {}

TurnInputActions::~TurnInputActions() = default;

template <class TAction>
std::shared_ptr<TAction> TurnInputActions::Take(std::vector<std::shared_ptr<TAction>>& kept)
{
    if (!_keep)
        return std::make_shared<TAction>();
    // A count of 1 means that only this list still holds the action.
    for (const std::shared_ptr<TAction>& action : kept)
        if (action.use_count() == 1)
            return action;
    return kept.emplace_back(std::make_shared<TAction>());
}

std::shared_ptr<Match3Core::BaseInputAction> TurnInputActions::ActionOf(const TurnSearcher::TurnInfo& turn)
{
    if (turn.type == TurnSearcher::TurnType::DoubleTap) {
        std::shared_ptr<BoostTileTriggerAction> tap = Take(_taps);
        // A double tap has no cell2, so only cell1 is read here.
        tap->Pos = turn.cell1->Pos();
        return tap;
    }
    std::shared_ptr<NearbyPosAction> swap = Take(_swaps);
    swap->FromPos = turn.cell1->Pos();
    swap->ToPos = turn.cell2->Pos();
    return swap;
}

} // namespace Norvellan::Match3
