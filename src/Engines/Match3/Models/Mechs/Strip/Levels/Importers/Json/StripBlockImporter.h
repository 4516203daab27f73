/*
 * Turns the strip records held by the base importer into the form StripLevelMech takes in, one
 * strip per record and in the same order.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/Mechs/Strip/Levels/IStripLevelMechImporter.h"

#include <optional>
#include <string_view>

namespace Norvellan::Match3 {

// A strip block importer over its version's record TData (a StripBlockRecord
// with Version, ReadJsonText and Check).
template <class TData>
class StripBlockImporter : public ElementBlockImporter<TData>, public IStripLevelMechImporter {
public:
    StripBlockImporter(int mechId, std::string_view importerName) : ElementBlockImporter<TData>(mechId, importerName) {}

    std::vector<StripLevelMech::Strip> EnumerateStrips() const override
    {
        std::vector<StripLevelMech::Strip> strips;
        // Names from the base need this->, as the base depends on TData. The cell index p becomes
        // a grid position, and a colour below 1 means none: c = 0 gives an empty optional, c = 3
        // gives 3.
        for (const auto& data : this->Data().strips)
            strips.push_back({this->BoardArea().GetCellByIndex(data.p), Match3Core::GridDir::FromId(data.d), data.l,
                              data.v, data.c >= 1 ? std::optional<int>(data.c) : std::nullopt});
        return strips;
    }
};

} // namespace Norvellan::Match3
