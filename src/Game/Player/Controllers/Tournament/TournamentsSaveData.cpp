#include "Game/Player/Controllers/Tournament/TournamentsSaveData.h"

#include "Json/OrderedRecord.h"

namespace Norvellan::Game {

void TournamentsSaveData::CopyFrom(const TournamentsSaveData& source)
{
    tournament = source.tournament;
    debugTimeHack = source.debugTimeHack;
}

// The record may be null in the save: null reads as none and none is written
// as null, so a player who never ran a tournament keeps none.
void ReadValue(const Engine::Json::Ordered& json, std::shared_ptr<TournamentData>& out,
               const Engine::Json::FieldPath& path)
{
    if (json.is_null()) {
        out.reset();
        return;
    }
    auto value = std::make_shared<TournamentData>();
    Engine::Json::ReadValue(json, *value, path);
    out = std::move(value);
}

void WriteValue(Engine::Json::Ordered& json, const std::shared_ptr<TournamentData>& value)
{
    if (value)
        Engine::Json::WriteValue(json, *value);
    else
        json = nullptr;
}

QM_ORDERED_RECORD_FIELDS(BotSaveData, id, index, points, shownPoints, name, avatarId, lastChangeStamp, lastShowStamp,
                         finishPlace, avatarType, frameType)
QM_ORDERED_RECORD_FIELDS(TournamentData, state, id, type, startStamp, userPoints, bots, startLevelValue,
                         finishLevelValue, finishPlaceValue, isOneOff)
QM_ORDERED_RECORD_FIELDS(TournamentsSaveData, tournament, debugTimeHack)

} // namespace Norvellan::Game
