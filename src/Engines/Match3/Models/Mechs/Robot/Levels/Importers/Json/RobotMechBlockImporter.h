/*
 * Serves the robot level data from a parsed block, with one template over the version's record.
 * The two enumerating getters build a fresh vector on each call and turn the record's cell indexes
 * into grid cells of the board area. The versions with a goal of their own are wrapped in the
 * legacy goal importer.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Robot/Levels/IRobotLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Robot/Levels/Importers/Json/RobotMechBlockData.h"

#include <optional>

namespace Norvellan::Match3 {

// A robot block importer over its version's record TData.
template <class TData>
class RobotMechBlockImporter : public ElementBlockImporter<TData>, public IRobotLevelMechImporter {
public:
    RobotMechBlockImporter() : ElementBlockImporter<TData>(MechId::ROBOT, "RobotMechBlockImporter") {}

    int GetMaxOnBoardBatteryCount() const override { return this->Data().maxBatteryOnBoard; }
    std::vector<RobotLevelMech::Battery> EnumerateBatteries() const override
    {
        std::vector<RobotLevelMech::Battery> batteries;
        // Level data marks a missing colour with an empty optional instead of a low number: c = 0
        // gives no colour, c = 3 gives colour 3.
        for (const auto& data : this->Data().batteries)
            batteries.push_back({this->BoardArea().GetCellByIndex(data.p),
                                 data.c >= 1 ? std::optional<int>(data.c) : std::nullopt});
        return batteries;
    }
    std::vector<std::vector<Match3Core::GridCell>> EnumerateRoads() const override
    {
        std::vector<std::vector<Match3Core::GridCell>> roads;
        for (const auto& data : this->Data().roads) {
            // The order of the indexes is kept, since the first cell becomes the robot's start and
            // each later one a step.
            std::vector<Match3Core::GridCell>& road = roads.emplace_back();
            for (const int index : data.c)
                road.push_back(this->BoardArea().GetCellByIndex(index));
        }
        return roads;
    }
};

using RobotMechBlockImporterV34 = LegacyGoalBlockImporter<RobotMechBlockImporter<RobotMechBlockDataV34>>;
using RobotMechBlockImporterV44 = LegacyGoalBlockImporter<RobotMechBlockImporter<RobotMechBlockDataV44>>;
// Version 55 has no goal of its own.
using RobotMechBlockImporterV55 = RobotMechBlockImporter<RobotMechBlockDataV55>;

} // namespace Norvellan::Match3
