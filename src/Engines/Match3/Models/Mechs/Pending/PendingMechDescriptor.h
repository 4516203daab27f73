#pragma once

#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

namespace Norvellan::Match3 {

// The descriptor of a mech whose rules have not been built yet. It is the
// mech's real descriptor as far as levels go: id, name and policies, and
// importers for exactly the block versions (and legacy block ids) of its row,
// which keep the block's JSON text (PendingBlockImporter) for its level data
// (PendingLevelMech). CreateMech answers null: there is no mech to create,
// and a round leaves such a descriptor out.
//
// Plugging a mech in (the issue that builds its rules):
//  1. In Mechs/<Element>/<Element>MechDescriptor.h replace the alias
//     `using XMechDescriptor = PendingMechDescriptorOf<MechId::X>;` with the
//     class `class XMechDescriptor final : public MechDescriptor` whose
//     constructor is `XMechDescriptor() : MechDescriptor(MechId::X) {}`.
//     Id, name and policies stay in the mech's MechTable row.
//  2. Override CreateMech, CreateLevelMech (unless its data is Never
//     imported), CreateDataBlockImporter for the row's versions, and the legacy
//     or missing-block importer where the row has one; put the mech in
//     Mechs/<Element>/, its level data in Levels/, its records and importers in
//     Levels/Importers/Json/.
//  3. Nothing else changes: the registry (M3::EnumerateMechDescriptors)
//     constructs the descriptor by its class name, in the fixed order, and the
//     registry tests check the descriptor against its row.
class PendingMechDescriptor : public MechDescriptor {
public:
    explicit PendingMechDescriptor(int mechId) : MechDescriptor(mechId) {}

    std::unique_ptr<Match3Core::BaseMech> CreateMech() const override;
    std::unique_ptr<Match3Core::BaseLevelMech> CreateLevelMech() const override;
    std::unique_ptr<Match3Core::IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    std::unique_ptr<Match3Core::IBlockImporter> TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                                 int blockVersion) const override;
    std::unique_ptr<Match3Core::IBlockImporter> CreateMissingDataBlockImporter(
        Match3Core::IBaseLevelImporter& levelImporter) const override;
};

// The per-mech descriptor class until the mech's own one replaces it.
template <int MECH_ID>
class PendingMechDescriptorOf final : public PendingMechDescriptor {
public:
    PendingMechDescriptorOf() : PendingMechDescriptor(MECH_ID) {}
};

} // namespace Norvellan::Match3
