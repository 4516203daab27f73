/*
 * Reads the JSON of a gift block into one record shared by all versions, checks it, and turns its
 * old-style goal fields into goals. The Fields flags passed by each version's ReadJsonText decide
 * which keys are read, so the later steps need not know the version.
 */
#include "Engines/Match3/Models/Mechs/Gift/Levels/Importers/Json/GiftMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

#include <algorithm>

namespace Norvellan::Match3 {

void GiftBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    const bool boolFlower = fields.boolFlower;
    BlockJsonFields::ReadObjects(object, "gifts", gifts, [boolFlower](const nlohmann::json& element, GiftData& gift) {
        Json::Read(element, "p", gift.p);
        Json::Read(element, "l", gift.l);
        // Version 29 stores f as true or false; mapping it to 1 or 0 lets Check, LegacyGoals and
        // the importer treat all versions alike.
        if (boolFlower) {
            bool flower = false;
            Json::Read(element, "f", flower);
            gift.f = flower ? 1 : 0;
        } else {
            Json::Read(element, "f", gift.f);
        }
    });
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
    // Version 29 has no goalCount: its goal always counts every flower.
    isGoalAll = !fields.hasGoalCount;
    if (fields.hasGoalCount) {
        Json::Read(object, "goalCount", goalCount);
        Json::Read(object, "isGoalAll", isGoalAll);
    }
}

void GiftBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const GiftData& gift : gifts) {
        Match3Core::CheckBlockCellIndex(importerName, "Gift", gift.p, boardArea);
        // EnumerateGifts casts f to GiftFlowerMode without a test, so an f of 3 has to be stopped
        // here.
        if (gift.f < 0 || gift.f > 2)
            throw Match3Core::M3Exception(importerName, "Gift flower mode " + std::to_string(gift.f) + " is unknown!",
                                          {}, 2);
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> GiftBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // Candidates are left out: gifts with f of 1, 2, 0 and 1 give a goal of 2.
    if (isGoalAll)
        return {{static_cast<int>(std::count_if(gifts.begin(), gifts.end(), [](const GiftData& gift) { return gift.f == 1; })),
                 0, true}};
    return {{goalCount, 0, false}};
}

} // namespace Norvellan::Match3
