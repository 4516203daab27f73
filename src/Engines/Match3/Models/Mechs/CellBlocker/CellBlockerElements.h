#pragma once

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/CellBlockerMechState.h"
#include "Engines/Match3/Models/Mechs/CellBlocker/Levels/CellBlockerLevelMech.h"
#include "Engines/Match3/Models/Mechs/Conveyor/IConveyorMovingReactMech.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Hit/ICellHitReactMech.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Engines/Match3Core/Utils/M3Math.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace Norvellan::Match3 {

// The elements of a single-cell blocker mech: every element of the level,
// owned by its index for the whole round (the board cells' saved slots point
// at them), the live ones in list order, each in its cell's SLOT; the
// level-exact goal progress; the snapshot and the conveyor's moves.
template <class TElement, TElement* BoardCellSavedFields::*SLOT>
class CellBlockerElements {
public:
    using State = CellBlockerMechState<TElement>;

    TElement* At(const BoardCell& cell) const { return cell.*SLOT; }
    // Level order after loading; a moved element goes last.
    const std::vector<TElement*>& Elements() const { return _elements; }

    // One element per level entry, idx counting from 0, made by
    // make(idx, cell, entry).
    template <class TMake>
    void Load(MechApi& api, const Match3Core::M3SenderTitle& owner,
              const std::vector<CellBlockerLevelMech::Element>& entries, TMake make)
    {
        for (const CellBlockerLevelMech::Element& entry : entries) {
            BoardCell* cell = api.GetBoardCell(entry.Pos);
            if (!cell)
                throw Match3Core::M3Exception(owner, "element " + entry.Pos.ToString() + " is off the board!");
            _byIdx.push_back(make(static_cast<int>(_byIdx.size()), *cell, entry));
            Append(*_byIdx.back(), *cell);
        }
    }
    void Append(TElement& element, BoardCell& cell)
    {
        element.ChangeCell(cell);
        cell.*SLOT = &element;
        _elements.push_back(&element);
    }
    // Out of the list and its cell's slot; the object stays for snapshots.
    void Remove(TElement& element)
    {
        _elements.erase(std::remove(_elements.begin(), _elements.end(), &element), _elements.end());
        if (element.Cell().*SLOT == &element)
            element.Cell().*SLOT = nullptr;
    }
    void Clear()
    {
        _elements.clear();
        _byIdx.clear();
        _accurateProgress.reset();
    }

    // With a round goal over every element, its level-exact twin: one step a level.
    void SetUpAccurateProgress(const Goal* goal)
    {
        _accurateProgress.reset();
        if (!goal || goal->Progress.TotalCount != static_cast<int>(_elements.size()))
            return;
        // Levels come from the level file; a total past an int keeps the
        // goal's own progress.
        if (const auto levels
            = Match3Core::M3Math::IntSum(_elements, [](const TElement* element) { return element->Level(); }))
            _accurateProgress.emplace(*levels, 0, false);
    }
    void AddAccurateProgress(int levels)
    {
        if (_accurateProgress)
            _accurateProgress->Increment(levels);
    }
    // The level-exact progress, else the goal's own, else none.
    std::optional<Match3Core::M3CountRelation> RoundGoalProgress(const Goal* goal) const
    {
        if (_accurateProgress)
            return _accurateProgress;
        if (goal)
            return goal->Progress;
        return std::nullopt;
    }

    std::unique_ptr<State> CreateState() const
    {
        auto state = std::make_unique<State>();
        state->elementStatesByIdx.resize(_byIdx.size());
        return state;
    }
    void SaveState(State& state) const
    {
        state.elements.clear();
        state.elementStatesByIdx.resize(_byIdx.size());
        for (const TElement* element : _elements) {
            state.elements.push_back(element->Idx());
            state.elementStatesByIdx[static_cast<std::size_t>(element->Idx())] = {&element->Cell(), element->Level()};
        }
        if (_accurateProgress)
            _accurateProgress->SaveState(state.accurateMainGoalProgress);
    }
    // The cells' slots come back with the board cells' own state.
    void LoadState(const State& state, const Match3Core::M3SenderTitle& owner)
    {
        _elements.clear();
        for (const int idx : state.elements) {
            if (idx < 0 || static_cast<std::size_t>(idx) >= _byIdx.size()
                || static_cast<std::size_t>(idx) >= state.elementStatesByIdx.size())
                throw Match3Core::M3Exception(owner, "snapshot element of another level!");
            const typename State::ElementState& saved = state.elementStatesByIdx[static_cast<std::size_t>(idx)];
            TElement& element = *_byIdx[static_cast<std::size_t>(idx)];
            element.Load(*saved.cell, saved.level);
            _elements.push_back(&element);
        }
        if (_accurateProgress)
            _accurateProgress->LoadState(state.accurateMainGoalProgress);
    }

    bool HasElementLeftBehind(const Match3Core::GridRect& currentPageArea, const Match3Core::GridRect& nextPageArea) const
    {
        return std::any_of(_elements.begin(), _elements.end(), [&](const TElement* element) {
            const Match3Core::GridCell pos = element->Cell().Pos();
            return currentPageArea.HasCell(pos) && !nextPageArea.HasCell(pos);
        });
    }
    bool HasElementIn(const Match3Core::GridRect& area) const
    {
        return std::any_of(_elements.begin(), _elements.end(),
                           [&](const TElement* element) { return area.HasCell(element->Cell().Pos()); });
    }
    // The first element, of level 1 when levelOneOnly, that nothing hides
    // from the owner's hits.
    BoardCell* FindFirstUnhiddenCell(MechApi& api, const Match3Core::BaseMech& owner, bool levelOneOnly) const
    {
        auto* hitMech = dynamic_cast<HitMech*>(api.HitMech());
        for (const TElement* element : _elements)
            if ((!levelOneOnly || element->Level() == 1)
                && (!hitMech || !hitMech->TestMechIsHidden(element->Cell(), owner)))
                return &element->Cell();
        return nullptr;
    }
    BoardCell* FindFirstUnhiddenLevelOneCell(MechApi& api, const Match3Core::BaseMech& owner) const
    {
        return FindFirstUnhiddenCell(api, owner, true);
    }
    // Every element whose cell shows its tile slot, each worth its level in
    // hits or hitCount when given, then with search the cells whose unhiding
    // may show more.
    void MarkVisibleElements(IJetHitCellMarker& marker, MechApi& api, ICellHitReactMech& owner, bool withSearch,
                             std::optional<int> hitCount = std::nullopt) const
    {
        for (TElement* element : _elements)
            JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, api, element->Cell(), owner,
                                                              hitCount.value_or(element->Level()));
        if (withSearch)
            api.MarkJetHitCellsForProbableTileSlotUnhides(marker.MarkerForSearch());
    }
    void MarkVisibleElementAt(IJetHitCellMarker& marker, MechApi& api, ICellHitReactMech& owner, BoardCell& cell) const
    {
        if (const TElement* element = At(cell))
            JetUtil::TryMarkHitCellsForVisibleCellHitReaction(marker, api, cell, owner, element->Level());
    }

    // ---- The conveyor: the element rides with its cell's content ----
    void UnfixForConveyor(BoardCell& cell)
    {
        if (TElement* element = At(cell))
            Remove(*element);
    }
    // Each element into its new cell, appended to the list; moved(element) after each.
    template <class TMoved>
    void FixForConveyor(const IConveyorMovingReactMech::ElementsByCell& elementsByNewCell, TMoved moved)
    {
        for (const auto& [cell, object] : elementsByNewCell) {
            TElement& element = *static_cast<TElement*>(object);
            Append(element, *cell);
            moved(element);
        }
    }

private:
    std::vector<std::unique_ptr<TElement>> _byIdx;
    std::vector<TElement*> _elements;
    std::optional<Match3Core::M3CountRelation> _accurateProgress;
};

} // namespace Norvellan::Match3
