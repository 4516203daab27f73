/*
 * Reads the ice-cream block of a level, checks its stands against the board and derives the goal
 * for old blocks. The flags in Fields tell which keys a version has, so one reader serves several
 * formats.
 */
#include "Engines/Match3/Models/Mechs/IceCream/Levels/Importers/Json/IceCreamMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamStand.h"

namespace Norvellan::Match3 {

void IceCreamBlockRecord::ReadFields(std::string_view text, const Fields& fields)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "stands", stands, [&](const nlohmann::json& element, IceCreamStandData& item) {
        Json::Read(element, "p", item.p);
        // A version gives either a colour list or a bare socket count, never both.
        if (fields.hasColors)
            Json::Read(element, "clrs", item.clrs);
        else
            Json::Read(element, "l", item.l);
    });
    if (fields.hasGoal)
        Json::Read(object, "goal", goal);
}

void IceCreamBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    // One claim record is shared by all the stands of the block.
    BlockObjectCells cells(importerName, boardArea);
    for (const IceCreamStandData& stand : stands)
        cells.Claim("Ice-cream stand", cells.RectFrom("Ice-cream stand", stand.p, IceCreamStand::SIZE, IceCreamStand::SIZE));
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> IceCreamBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // Stands with 4 and 6 sockets give one goal of 10. The sum uses l, which is read only for
    // versions without colours.
    int sockets = 0;
    for (const IceCreamStandData& stand : stands)
        sockets += stand.l;
    return {{sockets, 0, true}};
}

} // namespace Norvellan::Match3
