/*
 * Supplies the fallbacks for operations a descriptor does not override. Creating a level mech, a
 * block importer or a missing-block importer throws with the operation's name, while the legacy
 * lookup answers null. The descriptor itself is the sender of these faults, so their title carries
 * its name.
 */
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"

#include "Engines/Match3Core/Models/Levels/BaseLevelMech.h"
#include "Engines/Match3Core/Models/Levels/IBlockImporter.h"

namespace Norvellan::Match3Core {

namespace {

// For "CreateLevelMech" this gives "CreateLevelMech is not implemented!".
std::string NotImplementedText(std::string_view operation)
{
    std::string text(operation);
    text += " is not implemented!";
    return text;
}

} // namespace

MechNotImplementedException::MechNotImplementedException(const M3SenderTitle& sender, std::string_view operation)
    : M3Exception(sender, NotImplementedText(operation))
{
}

std::unique_ptr<BaseLevelMech> BaseMechDescriptor::CreateLevelMech() const
{
    throw MechNotImplementedException(*this, "CreateLevelMech");
}

// Throws whatever the version; an override may instead return null for a version it does not
// import.
std::unique_ptr<IBlockImporter> BaseMechDescriptor::CreateDataBlockImporter(int /*blockVersion*/) const
{
    throw MechNotImplementedException(*this, "CreateDataBlockImporter");
}

std::unique_ptr<IBlockImporter> BaseMechDescriptor::TryCreateLegacyDataBlockImporter(std::string_view /*blockId*/,
                                                                                     int /*blockVersion*/) const
{
    // Null is an ordinary answer here, meaning the old id is not one this descriptor imports.
    return nullptr;
}

std::unique_ptr<IBlockImporter> BaseMechDescriptor::CreateMissingDataBlockImporter(
    IBaseLevelImporter& /*levelImporter*/) const
{
    throw MechNotImplementedException(*this, "CreateMissingDataBlockImporter");
}

std::string BaseMechDescriptor::GetM3SenderTitle() const
{
    std::string title = "d:";
    title += Name();
    return title;
}

} // namespace Norvellan::Match3Core
