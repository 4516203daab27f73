/*
 * Parses the goal block's JSON into plain integer records and works out the lowest block version
 * able to hold them. One template serves all three versions, and the version picks at compile time
 * which checks are built in.
 */
#include "Engines/Match3/Models/Mechs/Goals/Levels/Importers/Json/GoalMechBlockData.h"

#include "Engines/Match3/Models/Mechs/Goals/GoalMode.h"
#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"
#include "Engines/Match3Core/Models/Levels/LevelFormatError.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3 {

template <int VERSION>
int GoalMechBlockData<VERSION>::GetMinRequiredVersion() const
{
    // The highest need is tested first: four goals, one of them Collect, must give 81, because 76
    // would be too low for the count.
    if constexpr (VERSION == 81) {
        if (goals.size() > 3)
            return 81;
    }
    if constexpr (VERSION >= 76) {
        for (const GoalData& goal : goals)
            if (goal.a == static_cast<int>(GoalMode::Collect))
                return 76;
    }
    return 55;
}

template <int VERSION>
void GoalMechBlockData<VERSION>::ReadJsonText(std::string_view text)
{
    namespace Fields = Match3Core::LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    for (const nlohmann::json& record : Fields::ReadArray(object, "goals")) {
        GoalData goal;
        // A null entry is kept as a goal of zeros, so the entries after it do not move up.
        if (!record.is_null()) {
            if (!record.is_object())
                throw Match3Core::LevelFormatError("goal record is not an object");
            Fields::Read(record, "dmi", goal.dmi);
            Fields::Read(record, "dsi", goal.dsi);
            Fields::Read(record, "smi", goal.smi);
            Fields::Read(record, "c", goal.c);
            Fields::Read(record, "si", goal.si);
            Fields::Read(record, "a", goal.a);
        }
        // From 76 on the key is the mode itself; a number that names no mode
        // is a broken file, not a fourth way of counting.
        if constexpr (VERSION >= 76) {
            if (goal.a < static_cast<int>(GoalMode::Count) || goal.a > static_cast<int>(GoalMode::Collect))
                throw Match3Core::LevelFormatError("goal mode " + std::to_string(goal.a) + " is unknown");
        }
        // The list is not cleared at the start, so a second call appends to the first call's
        // goals.
        goals.push_back(goal);
    }
}

// The member bodies are only visible in this file, so a new version needs a line here as well as
// the header's extern line and static_assert.
template struct GoalMechBlockData<55>;
template struct GoalMechBlockData<76>;
template struct GoalMechBlockData<81>;

} // namespace Norvellan::Match3
