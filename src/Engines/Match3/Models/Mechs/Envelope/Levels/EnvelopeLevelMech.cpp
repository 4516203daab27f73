/*
 * Copies the boxes and the mode flag from the block importer into the level mech; boxes are
 * appended, so a second import without Dispose in between keeps the earlier ones too.
 */
#include "Engines/Match3/Models/Mechs/Envelope/Levels/EnvelopeLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Envelope/Levels/IEnvelopeLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"

namespace Norvellan::Match3 {

void EnvelopeLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IEnvelopeLevelMechImporter>(MechId::ENVELOPE);
    for (const Box& box : blockImporter.EnumerateBoxes())
        Boxes.push_back(box);
    AltModeEnabled = blockImporter.GetAltModeEnabled();
}

} // namespace Norvellan::Match3
