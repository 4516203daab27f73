#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"

namespace Norvellan::Match3Core {

// The board: the one core mech, part of every level, its block always
// imported. Block versions 1, 2 and 3 are read by CreateDataBlockImporter;
// files of the older layout (buildCoreVer 0) store them as 20, 23, and 1 or 31,
// which the legacy hook maps. There is no importer for a missing board block.
class BoardMechDescriptor final : public BaseMechDescriptor {
public:
    int Id() const override;
    std::string_view Name() const override { return "board"; }
    bool IsCore() const override { return true; }
    // The engine object's board mech.
    std::unique_ptr<BaseMech> CreateMech() const override;
    Match3Core::InLevelIncludingPolicy InLevelIncludingPolicy() const override
    {
        return Match3Core::InLevelIncludingPolicy::Always;
    }
    Match3Core::LevelDataImportingPolicy LevelDataImportingPolicy() const override
    {
        return Match3Core::LevelDataImportingPolicy::Always;
    }
    std::unique_ptr<BaseLevelMech> CreateLevelMech() const override;
    std::unique_ptr<IBlockImporter> CreateDataBlockImporter(int blockVersion) const override;
    std::unique_ptr<IBlockImporter> TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                     int blockVersion) const override;
};

} // namespace Norvellan::Match3Core
