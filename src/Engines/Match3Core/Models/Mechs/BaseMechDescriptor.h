#pragma once

#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"
#include "Engines/Match3Core/Models/Mechs/MechPolicies.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <memory>
#include <string>
#include <string_view>

namespace Norvellan::Match3Core {

class BaseMech;
class IBaseLevelImporter;

// Raised by a descriptor operation that the descriptor does not provide
// (a level mech, a block importer, a missing-block importer). The level
// importer turns the missing-block and block cases into loading codes, so a
// level file can never reach it as an uncoded fault.
class MechNotImplementedException : public M3Exception {
public:
    MechNotImplementedException(const M3SenderTitle& sender, std::string_view operation);
};

// A mech's descriptor: stateless, created once with the engine object and
// shared by all rounds. It names the mech (the name is also the block id of
// its level data), gives its id and policies, and creates the mech, its level
// data and the importers of its blocks. All operations are const.
class BaseMechDescriptor {
public:
    BaseMechDescriptor() = default;
    BaseMechDescriptor(const BaseMechDescriptor&) = delete;
    BaseMechDescriptor& operator=(const BaseMechDescriptor&) = delete;
    virtual ~BaseMechDescriptor() = default;

    virtual int Id() const = 0;
    virtual std::string_view Name() const = 0;
    virtual bool IsCore() const { return false; }
    // A new, uninitialised mech.
    virtual std::unique_ptr<BaseMech> CreateMech() const = 0;
    virtual Match3Core::InLevelIncludingPolicy InLevelIncludingPolicy() const = 0;
    virtual Match3Core::LevelDataImportingPolicy LevelDataImportingPolicy() const = 0;
    // The defaults below raise MechNotImplementedException.
    virtual std::unique_ptr<BaseLevelMech> CreateLevelMech() const;
    // An importer of the mech's block stored under blockVersion, or null.
    virtual std::unique_ptr<IBlockImporter> CreateDataBlockImporter(int blockVersion) const;
    // An importer for an old block id that no descriptor bears as its name, or null.
    virtual std::unique_ptr<IBlockImporter> TryCreateLegacyDataBlockImporter(std::string_view blockId,
                                                                             int blockVersion) const;
    // The importer that supplies an always-imported mech's data when the file lacks its block.
    virtual std::unique_ptr<IBlockImporter> CreateMissingDataBlockImporter(IBaseLevelImporter& levelImporter) const;

    // Text form, the sender title of the descriptor's faults: "d:" + name.
    std::string GetM3SenderTitle() const;
};

} // namespace Norvellan::Match3Core
