/*
 * Reads a chain block's JSON into plain records and checks the cells the links stand on.
 * ReadFields has to run before Check, which goes over the chains it filled; with no chains Check
 * claims nothing.
 */
#include "Engines/Match3/Models/Mechs/CellChain/Levels/Importers/Json/CellChainBlockRecord.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Levels/Importers/Json/BlockObjectCells.h"

namespace Norvellan::Match3 {

void CellChainBlockRecord::ReadFields(std::string_view text, std::string_view chainsKey, std::string_view linksKey)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    // The two nested reads follow the JSON: the outer callback fills one chain, the inner one each
    // of its links. The keys of both lists come from the caller, while p, l, c and v are the same
    // for every element.
    BlockJsonFields::ReadObjects(object, chainsKey, chains, [linksKey](const nlohmann::json& element, ChainData& chain) {
        BlockJsonFields::ReadObjects(element, linksKey, chain.links, [](const nlohmann::json& link, LinkData& item) {
            Json::Read(link, "p", item.p);
            Json::Read(link, "l", item.l);
        });
        Json::Read(element, "c", chain.c);
        Json::Read(element, "v", chain.v);
    });
}

void CellChainBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea,
                                 std::string_view linkKind) const
{
    // One claim table serves all chains, so two links with p = 7 clash even when they belong to
    // different chains.
    BlockObjectCells cells(importerName, boardArea);
    for (const ChainData& chain : chains)
        for (const LinkData& link : chain.links)
            cells.Claim(linkKind, cells.CellOf(linkKind, link.p));
}

} // namespace Norvellan::Match3
