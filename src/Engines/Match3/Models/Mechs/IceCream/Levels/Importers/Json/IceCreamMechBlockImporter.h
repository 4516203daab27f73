/*
 * Turns the records of an ice-cream block into level stands, one template serving three block
 * versions. EnumerateStands walks the record's stands in order, places each on the board and fills
 * its socket colours from explicit ids or from the generators' colours. Version 49 is also wrapped
 * in the legacy goal importer, since its block can declare the goal itself.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/IGeneratorLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamStand.h"
#include "Engines/Match3/Models/Mechs/IceCream/Levels/IIceCreamLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/IceCream/Levels/Importers/Json/IceCreamMechBlockData.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <string>

namespace Norvellan::Match3 {

// An ice-cream block importer over its version's record TData.
template <class TData>
class IceCreamMechBlockImporter : public ElementBlockImporter<TData>, public IIceCreamLevelMechImporter {
public:
    IceCreamMechBlockImporter() : ElementBlockImporter<TData>(MechId::ICE_CREAM, "IceCreamMechBlockImporter") {}

    // Before version 82 a stand of l sockets takes the first l generator
    // colours; more sockets than colours fail with loading code 2.
    std::vector<IceCreamLevelMech::IceCreamStand> EnumerateStands(
        Match3Core::IBaseLevelImporter& levelImporter) const override
    {
        // The generator mech is asked only when the first stand has no colours of its own; one
        // stand can speak for the block because a version reads the same fields for its stands.
        std::vector<int> generatable;
        if (!this->Data().stands.empty() && this->Data().stands.front().clrs.empty())
            generatable = levelImporter.GetMech<IGeneratorLevelMechImporter>(MechId::GENERATOR).EnumerateGeneratableColorIds();
        std::vector<IceCreamLevelMech::IceCreamStand> stands;
        for (const auto& data : this->Data().stands) {
            IceCreamLevelMech::IceCreamStand& stand = stands.emplace_back();
            stand.Rect = {this->BoardArea().GetCellByIndex(data.p), IceCreamStand::SIZE, IceCreamStand::SIZE};
            // An id above 0 is a fixed colour; 0 becomes an empty optional, so {3, 0} gives colour
            // 3 and then an undecided socket.
            for (const int colorId : data.clrs)
                stand.ColorIds.push_back(colorId > 0 ? std::optional<int>(colorId) : std::nullopt);
            // Checked before the loop below indexes generatable: l = 5 with 4 colours throws, l =
            // 4 passes. The stand is already appended, so size() - 1 is its index.
            if (data.l > static_cast<int>(generatable.size()))
                throw Match3Core::M3Exception(GetM3SenderTitle(),
                                              "Ice-cream stand " + std::to_string(stands.size() - 1) + " at "
                                                  + this->BoardArea().GetCellByIndex(data.p).ToString() + " has "
                                                  + std::to_string(data.l) + " sockets and the generators make "
                                                  + std::to_string(generatable.size()) + " colours!",
                                              {}, 2);
            for (int i = 0; i < data.l; ++i)
                stand.ColorIds.emplace_back(generatable[static_cast<std::size_t>(i)]);
        }
        return stands;
    }
    // The qualified call goes straight to the base's title instead of back into this override.
    std::string GetM3SenderTitle() const override { return ElementBlockImporter<TData>::GetM3SenderTitle(); }
};

using IceCreamMechBlockImporterV49 = LegacyGoalBlockImporter<IceCreamMechBlockImporter<IceCreamMechBlockDataV49>>;
using IceCreamMechBlockImporterV55 = IceCreamMechBlockImporter<IceCreamMechBlockDataV55>;
using IceCreamMechBlockImporterV82 = IceCreamMechBlockImporter<IceCreamMechBlockDataV82>;

} // namespace Norvellan::Match3
