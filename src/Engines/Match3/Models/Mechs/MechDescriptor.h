#pragma once

#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"

namespace Norvellan::Match3 {

struct MechTableRow;

// The base of the game's descriptors. Id, name and policies come from the
// mech's row of the registry table, so they are written once; a descriptor
// adds CreateMech, CreateLevelMech and its block importers.
class MechDescriptor : public Match3Core::BaseMechDescriptor {
public:
    int Id() const override;
    std::string_view Name() const override;
    Match3Core::InLevelIncludingPolicy InLevelIncludingPolicy() const override;
    Match3Core::LevelDataImportingPolicy LevelDataImportingPolicy() const override;

    const MechTableRow& Row() const { return _row; }

protected:
    // The id must have a row in MechTable.
    explicit MechDescriptor(int mechId);

private:
    const MechTableRow& _row;
};

} // namespace Norvellan::Match3
