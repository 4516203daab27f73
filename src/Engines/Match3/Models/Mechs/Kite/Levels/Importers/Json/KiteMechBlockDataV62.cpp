/*
 * Reads a kite block's JSON text into plain numbers, then tests those numbers against the board.
 * The two steps are separate because parsing knows nothing of the board area: ReadJsonText has to
 * fill the fields before Check can say anything about them.
 */
#include "Engines/Match3/Models/Mechs/Kite/Levels/Importers/Json/KiteMechBlockDataV62.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void KiteMechBlockDataV62::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    Json::Read(object, "maxOnBoard", maxOnBoard);
    BlockJsonFields::ReadObjects(object, "kites", kites, [](const nlohmann::json& element, KiteData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "c", item.c);
    });
    // The generators are optional: without the object both fields keep what they held, which on a
    // fresh block means no generator cells and probability 0.
    if (const nlohmann::json* generators = BlockJsonFields::FindObject(object, "generators")) {
        Json::Read(*generators, "pos", generatorPoses);
        BlockJsonFields::Read(*generators, "prob", generatorProb);
    }
}

void KiteMechBlockDataV62::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const KiteData& kite : kites) {
        Match3Core::CheckBlockCellIndex(importerName, "Kite", kite.p, boardArea);
        CheckBlockColorId(importerName, "Kite", kite.c);
    }
    // Labelled apart from the kites, so that an error tells a bad generator cell from a bad kite
    // cell.
    for (const int index : generatorPoses)
        Match3Core::CheckBlockCellIndex(importerName, "Kite generator", index, boardArea);
}

} // namespace Norvellan::Match3
