/*
 * Turns a block record's cell indexes into the pots and shelves that the level data copies, with
 * one template serving all four versions. The base class supplies the record and the board area,
 * while the record type decides through NumbersGroups where the group ids come from. Versions that
 * can declare a goal are wrapped once more in the aliases at the end.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/IFlowerPotLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/FlowerPot/Levels/Importers/Json/FlowerPotMechBlockData.h"

#include <optional>

namespace Norvellan::Match3 {

// A flower-pot block importer over its version's record TData.
template <class TData>
class FlowerPotMechBlockImporter : public ElementBlockImporter<TData>, public IFlowerPotLevelMechImporter {
public:
    FlowerPotMechBlockImporter() : ElementBlockImporter<TData>(MechId::FLOWER_POT, "FlowerPotMechBlockImporter") {}

    // The base class depends on TData, so its members have to be reached through this->; a bare
    // Data() would not be found.
    int GetMaxOnBoardPotCount() const override { return this->Data().maxPotOnBoard; }
    std::vector<FlowerPotLevelMech::Pot> EnumeratePots() const override
    {
        std::vector<FlowerPotLevelMech::Pot> pots;
        // c = 3 becomes colour 3, while 0 or a negative number becomes an empty optional.
        for (const auto& data : this->Data().pots)
            pots.push_back({this->BoardArea().GetCellByIndex(data.p), data.c >= 1 ? std::optional<int>(data.c) : std::nullopt});
        return pots;
    }
    std::vector<FlowerPotLevelMech::Shelf> EnumerateShelves() const override
    {
        std::vector<FlowerPotLevelMech::Shelf> shelves;
        // Raised before use, so three shelves of a version 37 block get groups 1, 2 and 3, and
        // none gets 0, which means no group. In the other versions it stays unused and g is taken
        // as read.
        int number = 0;
        for (const auto& data : this->Data().shelves)
            shelves.push_back({this->BoardArea().GetCellByIndex(data.p1), this->BoardArea().GetCellByIndex(data.p2),
                               this->Data().NumbersGroups() ? ++number : data.g});
        return shelves;
    }
    // Answers the interface with the base class's title; without the qualified name the call would
    // recurse into itself.
    std::string GetM3SenderTitle() const override { return ElementBlockImporter<TData>::GetM3SenderTitle(); }
};

using FlowerPotMechBlockImporterV37 = LegacyGoalBlockImporter<FlowerPotMechBlockImporter<FlowerPotMechBlockDataV37>>;
using FlowerPotMechBlockImporterV42 = LegacyGoalBlockImporter<FlowerPotMechBlockImporter<FlowerPotMechBlockDataV42>>;
using FlowerPotMechBlockImporterV44 = LegacyGoalBlockImporter<FlowerPotMechBlockImporter<FlowerPotMechBlockDataV44>>;
// Version 55 has no goal of its own.
using FlowerPotMechBlockImporterV55 = FlowerPotMechBlockImporter<FlowerPotMechBlockDataV55>;

} // namespace Norvellan::Match3
