/*
 * Turns the record of a gift block into the gift list that GiftLevelMech::Import copies, with one
 * template for all versions. Versions 29, 42 and 44 can declare a goal of their own and are
 * wrapped in LegacyGoalBlockImporter; version 55 uses the template as it is.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Gift/Levels/IGiftLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/Gift/Levels/Importers/Json/GiftMechBlockData.h"

namespace Norvellan::Match3 {

// A gift block importer over its version's record TData.
template <class TData>
class GiftMechBlockImporter : public ElementBlockImporter<TData>, public IGiftLevelMechImporter {
public:
    GiftMechBlockImporter() : ElementBlockImporter<TData>(MechId::GIFT, "GiftMechBlockImporter") {}

    // The flower mode is cast by number, so f and GiftFlowerMode must keep the same values: 0 Off,
    // 1 On, 2 Random.
    std::vector<GiftLevelMech::Gift> EnumerateGifts() const override
    {
        std::vector<GiftLevelMech::Gift> gifts;
        for (const GiftData& data : this->Data().gifts)
            gifts.push_back({this->BoardArea().GetCellByIndex(data.p), data.l,
                             static_cast<GiftLevelMech::GiftFlowerMode>(data.f)});
        return gifts;
    }
};

using GiftMechBlockImporterV29 = LegacyGoalBlockImporter<GiftMechBlockImporter<GiftMechBlockDataV29>>;
using GiftMechBlockImporterV42 = LegacyGoalBlockImporter<GiftMechBlockImporter<GiftMechBlockDataV42>>;
using GiftMechBlockImporterV44 = LegacyGoalBlockImporter<GiftMechBlockImporter<GiftMechBlockDataV44>>;
using GiftMechBlockImporterV55 = GiftMechBlockImporter<GiftMechBlockDataV55>;

} // namespace Norvellan::Match3
