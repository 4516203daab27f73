/*
 * Turns a parsed chain block record into the level data's chains, keeping the order of chains and
 * links. The record holds plain numbers; the board area turns each link's index into a grid cell.
 */
#pragma once

#include "Engines/Match3/Models/Levels/Importers/Json/ElementBlockImporter.h"
#include "Engines/Match3/Models/Mechs/CellChain/Levels/ICellChainLevelMechImporter.h"

#include <string_view>

namespace Norvellan::Match3 {

// A chain block importer over its version's record TData (a
// CellChainBlockRecord with Version and ReadJsonText).
template <class TData>
class CellChainBlockImporter : public ElementBlockImporter<TData>, public ICellChainLevelMechImporter {
public:
    CellChainBlockImporter(int mechId, std::string_view importerName) : ElementBlockImporter<TData>(mechId, importerName)
    {
    }

    std::vector<CellChainLevelMech::Chain> EnumerateChains() const override
    {
        std::vector<CellChainLevelMech::Chain> chains;
        for (const auto& data : this->Data().chains) {
            // The reference holds only until the next emplace_back, which may move the vector's
            // storage, so each chain is filled within its own pass.
            CellChainLevelMech::Chain& chain = chains.emplace_back();
            for (const auto& link : data.links)
                chain.Links.push_back({this->BoardArea().GetCellByIndex(link.p), link.l});
            // Only exactly 1 closes a chain: 0, the record's default, and for example 2 both leave
            // it open.
            chain.IsClosed = data.c == 1;
            chain.Variation = data.v;
        }
        return chains;
    }
};

} // namespace Norvellan::Match3
