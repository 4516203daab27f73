/*
 * Answers a descriptor's id, name and policies from one registry row, looked up once at
 * construction and kept by reference.
 */
#include "Engines/Match3/Models/Mechs/MechDescriptor.h"

#include "Engines/Match3/Models/Mechs/MechTable.h"

namespace Norvellan::Match3 {

namespace {

const MechTableRow& RowOf(int mechId)
{
    const MechTableRow* row = MechTable::FindRow(mechId);
    if (row == nullptr)
        throw Match3Core::M3Exception("MechDescriptor", "no registry row for mech id: " + std::to_string(mechId));
    return *row;
}

} // namespace

// The lookup runs in the initializer and throws for an unknown id, so no descriptor exists without
// a row and the getters need no check.
MechDescriptor::MechDescriptor(int mechId) : _row(RowOf(mechId)) {}

int MechDescriptor::Id() const
{
    return _row.id;
}

std::string_view MechDescriptor::Name() const
{
    return _row.blockName;
}

Match3Core::InLevelIncludingPolicy MechDescriptor::InLevelIncludingPolicy() const
{
    return _row.included;
}

Match3Core::LevelDataImportingPolicy MechDescriptor::LevelDataImportingPolicy() const
{
    return _row.imported;
}

} // namespace Norvellan::Match3
