/*
 * Turns the JSON text of a lollipop box block into plain records, checks them against the board
 * and derives the goal that the block itself may carry. ReadFields fills the record, while Check
 * and LegacyGoals only read it and so are of use after it.
 */
#include "Engines/Match3/Models/Mechs/LollipopBox/Levels/Importers/Json/LollipopBoxMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"

namespace Norvellan::Match3 {

void LollipopBoxBlockRecord::ReadFields(std::string_view text, bool hasGoal)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "boxes", boxes, [](const nlohmann::json& element, BoxData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "l", item.l);
        Json::Read(element, "ic", item.ic);
        Json::Read(element, "pcl", item.pcl);
        Json::Read(element, "hpcl", item.hpcl);
    });
    // Without a goal the defaults stay, so goal.m is 0, which is neither of the two goal modes.
    if (hasGoal && object.contains("goal")) {
        const nlohmann::json& goalObject = object.at("goal");
        Json::Read(goalObject, "m", goal.m);
        Json::Read(goalObject, "c", goal.c);
    }
}

void LollipopBoxBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    BlockObjectCells cells(importerName, boardArea);
    for (const BoxData& box : boxes) {
        // Boxes are claimed because two may not share a cell. The marks below only have their
        // index resolved, so one cell may be marked by several boxes.
        cells.Claim("Lollipop box", cells.CellOf("Lollipop box", box.p));
        for (const int colorId : box.ic)
            CheckBlockColorId(importerName, "Lollipop box", colorId);
        for (const int index : box.pcl)
            cells.CellOf("Lollipop box mark", index);
        for (const int index : box.hpcl)
            cells.CellOf("Lollipop box mark", index);
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> LollipopBoxBlockRecord::LegacyGoals(bool declared) const
{
    // With 3 boxes, m 1 asks for all of them, while m 2 with c 2 passes the count 2.
    return GoalMechMissingBlockImporter::LegacyGoal::AllOrCount(declared, goal.m == 1, static_cast<int>(boxes.size()),
                                                                goal.c);
}

} // namespace Norvellan::Match3
