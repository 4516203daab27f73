/*
 * Turns the JSON of a donut-box block into one record shared by the block versions, and checks its
 * placement on the board.
 */
#include "Engines/Match3/Models/Mechs/DonutBox/Levels/Importers/Json/DonutBoxMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"
#include "Engines/Match3/Models/Mechs/DonutBox/DonutBox.h"
#include "Engines/Match3/Models/Mechs/SquareObject/Levels/Importers/Json/SquareBlockFields.h"

namespace Norvellan::Match3 {

void DonutBoxBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    if (fields.levelledBoxes) {
        SquareBlockFields::ReadSquares(object, "boxes", boxes);
        Json::Read(object, "maxTotal", maxTotal);
        Json::Read(object, "maxOnBoard", maxOnBoard);
        Json::Read(object, "donuts", donuts);
    } else {
        // The older shape is brought up to the newer one: index 12 becomes a box at 12 with level
        // 1.
        std::vector<int> indexes;
        Json::Read(object, "boxes", indexes);
        for (const int index : indexes)
            boxes.push_back({index, 1});
        // This has to follow the loop, since it counts the boxes just added. The total is used up
        // by the donuts inside them, and maxOnBoard stays 0, which means no limit.
        maxTotal = DonutsInBoxes();
    }
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void DonutBoxBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    BlockObjectCells cells(importerName, boardArea);
    SquareBlockData::Claim(cells, "Donut box", boxes);
    for (const int donut : donuts)
        cells.Claim("Donut", cells.CellOf("Donut", donut));
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> DonutBoxBlockRecord::LegacyGoals(bool declared) const
{
    // An empty list means that the block sets no goal, which differs from a goal of zero donuts.
    if (!declared)
        return {};
    return {{DonutsInBoxes(), 0, true}};
}

int DonutBoxBlockRecord::DonutsInBoxes() const
{
    return DonutBox::BOX_INNER_DONUT_COUNT * static_cast<int>(boxes.size());
}

} // namespace Norvellan::Match3
