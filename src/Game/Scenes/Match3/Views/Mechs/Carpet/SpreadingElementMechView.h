/*
 * Turns the spawn and destroy events of a spreading element's mech into element views and changes
 * of the carpet beneath them. SpreadingElementMechView listens to the mech from load to clear,
 * keeps its element views by cell and hands the cell positions to the background view, which
 * forwards them to a CornerCarpet. Derived classes decide how an element view is made and how it
 * looks at load, and can add a step after each spawn or destruction.
 */
#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementMechListener.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/SpreadableElement.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridRect.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Game/Scenes/Match3/Views/Mechs/IGoalAffectMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/MechView.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Match3 {
class Tile;
}

namespace Norvellan::Game {

// The carpet under a spreading element's cells: pieces on the corners of
// every cell holding one, changed corner by corner as elements come and go.
class SpreadingBgView {
public:
    SpreadingBgView(CornerCarpet::Options options, CornerCarpet::PieceFactory pieceFactory)
        : _carpet(options, std::move(pieceFactory))
    {
    }

    void Load(const std::vector<Match3Core::GridCell>& elementCells, const Match3Core::GridRect& area)
    {
        _carpet.Load(elementCells, area);
    }
    void OnElementSpawn(const Match3Core::GridCell& cell) { _carpet.AddCell(cell); }
    void OnElementDestroyed(const Match3Core::GridCell& cell) { _carpet.RemoveCell(cell); }
    void Clear() { _carpet.Clear(); }

    const CornerCarpet& Carpet() const { return _carpet; }

private:
    CornerCarpet _carpet;
};

// What the views of the spreading elements (bushes, foliage) share: one
// element view per cell over one carpet, made at load and at each spread,
// and let go, with its own leaving animation, when its element goes.
// TElementView has ShowAppearing(Tile*), ShowDestroyAndSelfDispose() and
// Dispose().
template <typename TMech, typename TElementView, typename TBgView>
class SpreadingElementMechView : public MechViewOf<TMech>,
                                 public Match3::ISpreadableElementMechListener,
                                 public IGoalAffectMechView {
public:
    using ElementViewMap = std::map<const Match3::BoardCell*, std::unique_ptr<TElementView>>;

    void OnElementDestroyed(Match3::BoardCell& elementCell) override
    {
        if (const auto it = _elementViewsByCell.find(&elementCell); it != _elementViewsByCell.end()) {
            // The view leaves the map first and is destroyed at the end of this block, right after
            // the call, so whatever still plays of the leaving animation can't rely on the view
            // object.
            std::unique_ptr<TElementView> view = std::move(it->second);
            _elementViewsByCell.erase(it);
            view->ShowDestroyAndSelfDispose();
        }
        // The carpet is told even when the cell had no view, so its cover follows the mech's
        // events and not the map.
        _bgView.OnElementDestroyed(elementCell.Pos());
        OnElementDestroyShown();
    }
    void OnElementSpawn(Match3::BoardCell& elementCell, int, Match3::Tile* tileToKill) override
    {
        std::unique_ptr<TElementView> view = MakeElementView(elementCell);
        TElementView& added = *view;
        // Expects a cell without a view: assigning over an entry would destroy the earlier view
        // with neither its leaving animation nor Dispose.
        _elementViewsByCell[&elementCell] = std::move(view);
        added.ShowAppearing(tileToKill);
        _bgView.OnElementSpawn(elementCell.Pos());
        OnElementSpawnShown();
    }
    bool NeedsPivotCorrectionForSpriteInGoalPanel(const Match3::Goal&) const override { return false; }

    const ElementViewMap& ElementViews() const { return _elementViewsByCell; }
    const TBgView& BgView() const { return _bgView; }

protected:
    // Used both at load and at a spawn, and must not return null, as both callers dereference the
    // result at once.
    virtual std::unique_ptr<TElementView> MakeElementView(Match3::BoardCell& cell) = 0;
    // An element of the level file, shown at rest.
    virtual void ShowLoadedElement(TElementView& view, const Match3::SpreadableElement& element) = 0;
    // These two hooks run last, when the view map and the carpet already show the change.
    virtual void OnElementSpawnShown() {}
    virtual void OnElementDestroyShown() {}

    void PerformLoad() override
    {
        _subscription = this->_mech->listeners.Subscribe(*this);
        // The cells are gathered first so the carpet sees the whole cover before it picks pieces.
        // Adding them one by one would fade shared corners through intermediate codes.
        std::vector<Match3Core::GridCell> cells;
        for (const auto& element : this->_mech->Elements())
            cells.push_back(element->Cell().Pos());
        _bgView.Load(cells, CornerCarpet::BoardArea());
        for (const auto& element : this->_mech->Elements()) {
            std::unique_ptr<TElementView> view = MakeElementView(element->Cell());
            ShowLoadedElement(*view, *element);
            _elementViewsByCell[&element->Cell()] = std::move(view);
        }
    }
    void PerformClear() override
    {
        // Unsubscribed first, so no mech event can add or look up a view while the map is being
        // emptied.
        _subscription.Reset();
        // Clearing the map only destroys the view objects; Dispose has to come before it.
        for (auto& [cell, view] : _elementViewsByCell)
            view->Dispose();
        _elementViewsByCell.clear();
        _bgView.Clear();
    }

    ElementViewMap _elementViewsByCell;
    // Default-constructed, so TBgView needs a default constructor. SpreadingBgView has none, so a
    // derived type has to supply the options and the piece factory.
    TBgView _bgView;

private:
    Engine::EventSubscription _subscription;
};

} // namespace Norvellan::Game
