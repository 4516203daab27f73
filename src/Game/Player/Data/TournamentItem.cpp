/*
 * Takes over the run state of an event record and ties the tournament's own record to JSON.
 */
#include "Game/Player/Data/TournamentItem.h"

#include "Game/Player/Data/EventItem.h"
#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void TournamentItem::CopyFrom(const EventItem& source)
{
    isActiveState = source.isActiveState;
    beginEventDate = source.beginEventDate;
    beginEventDateLastIteration = source.beginEventDateLastIteration;
    stateEndServerTime = source.stateEndServerTime;
    bankId = source.bankId;
}

// A pair gives the saved key first and the member second: beginEventDate is stored as
// beginTournamentDate.
QM_ORDERED_RECORD_FIELDS(TournamentItem, isActiveState, (beginTournamentDate, beginEventDate),
                         (beginTournamentDateLastIteration, beginEventDateLastIteration), stateEndServerTime, bankId,
                         isOneOffEvent)

} // namespace Norvellan::Game
