/*
 * Creates the colour box mech and the importer for its level block. The level data has no override
 * here, as the colour boxes use the base box's level format, colour included.
 */
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMechDescriptor.h"

#include "Engines/Match3/Models/Mechs/BaseBox/Levels/Importers/Json/BaseBoxBlockImporter.h"
#include "Engines/Match3/Models/Mechs/ColorBox/ColorBoxMech.h"

namespace Norvellan::Match3 {

std::unique_ptr<Match3Core::BaseMech> ColorBoxMechDescriptor::CreateMech() const
{
    return std::make_unique<ColorBoxMech>();
}

std::unique_ptr<Match3Core::IBlockImporter> ColorBoxMechDescriptor::CreateDataBlockImporter(int blockVersion) const
{
    if (blockVersion == 84)
        return std::make_unique<ColorBoxMechBlockImporterV84>();
    return nullptr;
}

} // namespace Norvellan::Match3
