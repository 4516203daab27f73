#include "Game/Player/Data/TournamentItem.h"

#include "Game/Player/Data/EventItem.h"
#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void TournamentItem::CopyFrom(const EventItem& source)
{
    isActiveState = source.isActiveState;
    beginTournamentDate = source.beginEventDate;
    beginTournamentDateLastIteration = source.beginEventDateLastIteration;
    stateEndServerTime = source.stateEndServerTime;
    bankId = source.bankId;
}

QM_ORDERED_RECORD_FIELDS(TournamentItem, isActiveState, beginTournamentDate, beginTournamentDateLastIteration,
                         stateEndServerTime, bankId, isOneOffEvent)

} // namespace Norvellan::Game
