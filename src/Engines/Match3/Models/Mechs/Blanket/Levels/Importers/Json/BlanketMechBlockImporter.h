/*
 * Adapts a parsed blanket block to the interface that BlanketLevelMech::Import reads. The record
 * keeps buttons by cell index, and each call converts them against the board area into a new list.
 * The version aliases differ in the record type and in the legacy goal wrapper.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Blanket/Levels/IBlanketLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Blanket/Levels/Importers/Json/BlanketMechBlockData.h"

namespace Norvellan::Match3 {

// A blanket block importer over its version's record TData.
template <class TData>
class BlanketMechBlockImporter : public ElementBlockImporter<TData>, public IBlanketLevelMechImporter {
public:
    BlanketMechBlockImporter() : ElementBlockImporter<TData>(MechId::BLANKET, "BlanketMechBlockImporter") {}

    std::vector<Match3Core::GridRect> EnumerateBlanketRects() const override
    {
        // The this-> is required: Data and BoardArea come from a base that depends on TData, which
        // unqualified lookup does not search.
        return CoverRectData::ToRects(this->Data().blankets, this->BoardArea());
    }
    std::vector<BlanketLevelMech::Button> EnumerateButtons() const override
    {
        std::vector<BlanketLevelMech::Button> buttons;
        for (const BlanketButtonData& data : this->Data().buttons)
            buttons.push_back({this->BoardArea().GetCellByIndex(data.p), data.l});
        return buttons;
    }
};

using BlanketMechBlockImporterV44 = LegacyGoalBlockImporter<BlanketMechBlockImporter<BlanketMechBlockDataV44>>;
// Version 55 has no goal of its own.
using BlanketMechBlockImporterV55 = BlanketMechBlockImporter<BlanketMechBlockDataV55>;

} // namespace Norvellan::Match3
