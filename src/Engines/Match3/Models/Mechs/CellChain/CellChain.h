#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/CellChain/CellChainMechState.h"
#include "Engines/Match3/Models/Mechs/CellChain/Levels/CellChainLevelMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IMultiCellObject.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

// A chain of one-cell links (TSelf, its links TLink) that claims its cells
// through their SLOT while it stands.
template <class TSelf, class TLink, TLink* BoardCellSavedFields::*SLOT>
class CellChain : public IMultiCellObject {
public:
    using Link = TLink;

    CellChain(const CellChainLevelMech::Chain& levelChain, int idx)
        : idx(idx), IsClosed(levelChain.IsClosed), Variation(levelChain.Variation)
    {
    }

protected:
    // Makes the links and claims their cells. Called by TSelf's constructor,
    // once the links may hold it as what it is.
    void BuildLinks(const CellChainLevelMech::Chain& levelChain, MechApi& api)
    {
        for (const CellChainLevelMech::Link& levelLink : levelChain.Links) {
            BoardCell* cell = api.GetBoardCell(levelLink.Pos);
            if (!cell)
                throw Match3Core::M3Exception(api, "a chain link lies on no board cell: " + levelLink.Pos.ToString(), {},
                                              2);
            Links.push_back(std::make_unique<TLink>(static_cast<TSelf&>(*this), *cell,
                                                    static_cast<int>(Links.size()), levelLink.Value));
        }
        for (const auto& link : Links)
            link->Cell.*SLOT = link.get();
    }

public:
    std::vector<BoardCell*> EnumerateOwnCells() override
    {
        std::vector<BoardCell*> cells;
        for (const auto& link : Links)
            cells.push_back(&link->Cell);
        return cells;
    }
    void OnRemoved()
    {
        for (const auto& link : Links)
            if (link->Cell.*SLOT == link.get())
                link->Cell.*SLOT = nullptr;
    }
    void SaveState(CellChainState& state) const
    {
        state.values.resize(Links.size());
        for (std::size_t i = 0; i < Links.size(); ++i)
            state.values[i] = Links[i]->Value();
        state.isComplete = _isComplete;
    }
    void LoadState(const CellChainState& state)
    {
        for (std::size_t i = 0; i < Links.size() && i < state.values.size(); ++i)
            Links[i]->LoadValue(state.values[i]);
        _isComplete = state.isComplete;
    }

    const int idx;
    const bool IsClosed;
    const int Variation;
    std::vector<std::unique_ptr<TLink>> Links;

protected:
    // Set when the chain is done with (a liana broken); kept with the state.
    bool _isComplete = false;
};

} // namespace Norvellan::Match3
