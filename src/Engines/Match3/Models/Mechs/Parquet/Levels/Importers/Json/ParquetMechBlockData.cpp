/*
 * Parses a parquet block's JSON text into the shared record, reading a goal field only when the
 * calling version asks for it, so an unread one keeps its default of 0.
 */
#include "Engines/Match3/Models/Mechs/Parquet/Levels/Importers/Json/ParquetMechBlockData.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

void ParquetMechBlockRecord::ReadFields(std::string_view text, bool hasGoalId, bool hasGoal)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "parquetCells", parquetCells);
    if (hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (hasGoal)
        Json::Read(object, "goal", goal);
}

} // namespace Norvellan::Match3
