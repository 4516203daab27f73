/*
 * Bridges the parsed box records to the level data. The base template converts the record's boxes,
 * and the thin classes over it fix the mech id and the importer name. The box versions differ in
 * the record type they plug in, and the two whose blocks can declare a goal are also wrapped in
 * LegacyGoalBlockImporter.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/BaseBox/Levels/IBaseBoxLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BaseBox/Levels/Importers/Json/BaseBoxBlockData.h"

#include <optional>

namespace Norvellan::Match3 {

// A box or colour-box block importer over its version's record TData.
template <class TData>
class BaseBoxBlockImporter : public ElementBlockImporter<TData>, public IBaseBoxLevelMechImporter {
public:
    std::vector<BaseBoxLevelMech::BaseBox> EnumerateBoxes() const override
    {
        std::vector<BaseBoxLevelMech::BaseBox> boxes;
        // Data and BoardArea come from a base that depends on TData, so they need this-> to be
        // found. A record with l 2 and c 0 becomes a level 2 box with an empty ColorId, while c 3
        // is kept as 3.
        for (const BoxData& data : this->Data().boxes)
            boxes.push_back({this->BoardArea().GetCellByIndex(data.p), data.l,
                             data.c > 0 ? std::optional<int>(data.c) : std::nullopt});
        return boxes;
    }

protected:
    BaseBoxBlockImporter(int mechId, std::string_view importerName) : ElementBlockImporter<TData>(mechId, importerName) {}
};

template <class TData>
class BoxMechBlockImporter : public BaseBoxBlockImporter<TData> {
public:
    BoxMechBlockImporter() : BaseBoxBlockImporter<TData>(MechId::BOX, "BoxMechBlockImporter") {}
};

using BoxMechBlockImporterV20 = BoxMechBlockImporter<BoxMechBlockDataV20>;
using BoxMechBlockImporterV30 = LegacyGoalBlockImporter<BoxMechBlockImporter<BoxMechBlockDataV30>>;
using BoxMechBlockImporterV44 = LegacyGoalBlockImporter<BoxMechBlockImporter<BoxMechBlockDataV44>>;
using BoxMechBlockImporterV55 = BoxMechBlockImporter<BoxMechBlockDataV55>;

class ColorBoxMechBlockImporterV84 final : public BaseBoxBlockImporter<ColorBoxMechBlockDataV84> {
public:
    ColorBoxMechBlockImporterV84() : BaseBoxBlockImporter(MechId::COLOR_BOX, "ColorBoxMechBlockImporter") {}
};

} // namespace Norvellan::Match3
