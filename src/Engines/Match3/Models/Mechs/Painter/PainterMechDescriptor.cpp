/*
 * Hands out fresh painter objects, each call passing ownership to the caller: the mech for play,
 * the mech for level data and the importers that read its blocks. Current blocks are chosen by
 * version alone, older ones by block id and version together. A null result means that no importer
 * here reads the block.
 */
#include "Engines/Match3/Models/Mechs/Painter/PainterMechDescriptor.h"

#include "Engines/Match3/Models/MechApi.h"

#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterLegacyBlockImporterV20.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/Importers/Json/PainterMechBlockImporterV31.h"
#include "Engines/Match3/Models/Mechs/Painter/Levels/PainterLevelMech.h"
#include "Engines/Match3/Models/Mechs/Painter/PainterMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> PainterMechDescriptor::CreateMech() const
{
    return std::make_unique<PainterMech>();
}

std::unique_ptr<Match3Core::BaseLevelMech> PainterMechDescriptor::CreateLevelMech() const
{
    return std::make_unique<PainterLevelMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> PainterMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 31)
        return std::make_unique<PainterMechBlockImporterV31>();
    return nullptr;
}

std::unique_ptr<Match3Core::IBlockImporter> PainterMechDescriptor::TryCreateLegacyDataBlockImporter(
    std::string_view blockId, int blockVersion) const
{
    // Both must match: "tile-color-groups" at version 31 gives null.
    if (blockId == "tile-color-groups" && blockVersion == 20)
        return std::make_unique<PainterLegacyBlockImporterV20>();
    return nullptr;
}

} // namespace Norvellan::Match3
