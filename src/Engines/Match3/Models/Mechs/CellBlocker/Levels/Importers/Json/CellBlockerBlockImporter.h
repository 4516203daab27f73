#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/Importers/Json/CellBlockerBlockRecord.h"

#include <string_view>
#include <vector>

namespace Norvellan::Match3 {

// A single-cell blocker's block importer over its version's record TData:
// one element per entry, in list order; only f = 1 is mirrored.
template <class TData>
class CellBlockerBlockImporter : public ElementBlockImporter<TData>, public ICellBlockerLevelMechImporter {
public:
    CellBlockerBlockImporter()
        : ElementBlockImporter<TData>(TData::RELATED_MECH_ID, CellBlockerImporterName(TData::RELATED_MECH_ID))
    {
    }

    std::vector<CellBlockerLevelMech::Element> EnumerateElements() const override
    {
        std::vector<CellBlockerLevelMech::Element> elements;
        for (const CellBlockerBlockRecord::Entry& entry : this->Data().elems)
            elements.push_back({this->BoardArea().GetCellByIndex(entry.p), entry.l, entry.f == 1, entry.v});
        return elements;
    }
};

// A version whose record still declares the element's goal.
template <class TData>
using CellBlockerGoalBlockImporter = LegacyGoalBlockImporter<CellBlockerBlockImporter<TData>>;

} // namespace Norvellan::Match3
