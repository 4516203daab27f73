/*
 * Turns the JSON text of a casket block into level entries. ReadJsonText fills plain records,
 * Check rejects bad cells, levels and ring modes, and EnumerateCaskets converts the records to
 * board cells and enum values. The conversion does no range tests of its own, so it relies on
 * Check having passed.
 */
#include "Engines/Match3/Models/Mechs/Casket/Levels/Importers/Json/CasketMechBlockImporterV58.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"

namespace Norvellan::Match3 {

void CasketMechBlockDataV58::ReadJsonText(std::string_view text)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "caskets", caskets, [](const nlohmann::json& element, CasketData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "l", item.l);
        Json::Read(element, "r", item.r);
    });
}

void CasketMechBlockDataV58::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    // The first bad entry ends the check with an exception. Level 3 with ring mode 2 passes; level
    // 0, level 4 or ring mode 3 does not. An empty list passes.
    for (const CasketData& casket : caskets) {
        Match3Core::CheckBlockCellIndex(importerName, "Casket", casket.p, boardArea);
        // A casket without levels could never be opened.
        if (casket.l < 1 || casket.l > 3 || casket.r < 0 || casket.r > 2)
            throw Match3Core::M3Exception(importerName,
                                          "Casket level " + std::to_string(casket.l) + " or ring mode "
                                              + std::to_string(casket.r) + " is out of range!",
                                          {}, 2);
    }
}

CasketMechBlockImporterV58::CasketMechBlockImporterV58()
    : ElementBlockImporter<CasketMechBlockDataV58>(MechId::CASKET, "CasketMechBlockImporter")
{
}

std::vector<CasketLevelMech::Casket> CasketMechBlockImporterV58::EnumerateCaskets() const
{
    std::vector<CasketLevelMech::Casket> caskets;
    // File order is kept. The enum cast would accept any int: 2 becomes Random, while 3 would
    // match no named mode.
    for (const auto& casket : Data().caskets)
        caskets.push_back({BoardArea().GetCellByIndex(casket.p), casket.l,
                           static_cast<CasketLevelMech::CasketRingMode>(casket.r)});
    return caskets;
}

} // namespace Norvellan::Match3
