/*
 * Reads the JSON of a bush or foliage block into one common record, guided by flags for the fields
 * a version has. Both element formats end up in the same list, from which the legacy goal is
 * counted.
 */
#include "Engines/Match3/Models/Mechs/SpreadableElement/Levels/Importers/Json/SpreadableElementBlockRecord.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"

namespace Norvellan::Match3 {

void SpreadableElementBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    if (fields.bushes) {
        BlockJsonFields::ReadObjects(object, "bushes", elements, [](const nlohmann::json& element, Element& out) {
            Json::Read(element, "p", out.p);
            Json::Read(element, "l", out.l);
        });
    } else {
        std::vector<int> indexes;
        Json::Read(object, "elements", indexes);
        // Plain indexes carry no level: [7, 12] becomes elements at 7 and 12, both at level 1.
        for (const int index : indexes)
            elements.push_back({index, 1});
    }
    if (fields.hasWeakBushes)
        Json::Read(object, "weakBushes", weakBushes);
    if (fields.hasGoalId)
        Json::Read(object, "goalId", goalId);
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> SpreadableElementBlockRecord::LegacyGoals() const
{
    if (!DeclaresLegacyGoal())
        return {};
    // Five listed elements and two weak bushes give a goal of 5, since the weak ones are kept in
    // their own list.
    return {{static_cast<int>(elements.size()), 0, true}};
}

} // namespace Norvellan::Match3
