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

namespace {

template <class TRecord, class TVisit>
void VisitTournamentFields(TRecord& record, const TVisit& visit)
{
    visit("isActiveState", record.isActiveState);
    visit("beginTournamentDate", record.beginEventDate);
    visit("beginTournamentDateLastIteration", record.beginEventDateLastIteration);
    visit("stateEndServerTime", record.stateEndServerTime);
    visit("bankId", record.bankId);
    visit("isOneOffEvent", record.isOneOffEvent);
}

} // namespace

void WriteOrdered(Engine::Json::Ordered& json, const TournamentItem& record)
{
    VisitTournamentFields(record, Engine::Json::FieldWriter{json});
}

void ReadOrdered(const Engine::Json::Ordered& json, TournamentItem& record)
{
    VisitTournamentFields(record, Engine::Json::FieldReader{json, "TournamentItem"});
}

} // namespace Norvellan::Game
