#pragma once

#include "Core/Event.h"
#include "Core/EventSubscription.h"
#include "Game/Scenes/Match3/LiveInstance.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewFactory.h"

#include <map>
#include <vector>

namespace Norvellan::Match3 {
class BoardCell;
class IRoundView;
class Tile;
}

namespace Norvellan::Game {

class ITileDestroyingMechView;
class TileView;

// The views of the round's tiles: one per tile on the board, made when the
// board reports a tile and given back when it leaves, unless a mech view
// showing the tile's destruction takes the view over. One per scene; needs
// a live pool context.
class TilesView final : public ITilesView, public LiveInstance<TilesView> {
public:
    // tileLayer: the scene's board layer the views sit in.
    explicit TilesView(Engine::Transform* tileLayer);

    Engine::Event<Match3::Tile&, TileView&> TileViewAddedEvent;
    Engine::Event<Match3::Tile&, TileView&> TileViewRemoveEvent;

    void Load() override;
    void Clear() override;
    void AddTileView(Match3Core::BaseTile& tile) override;
    void RemoveTileView(Match3Core::BaseTile& tile, bool isSilent) override;

    // A view loaded for the tile, not in the map. Throws the engine's
    // M3Exception "CreateUnlinkedTileView error!" on any failure.
    TileView* CreateUnlinkedTileView(Match3::Tile& tile, Engine::Transform* parentTransform);
    // Throws std::out_of_range for a tile without a view.
    TileView* UnlinkTileView(Match3::Tile& targetTile);
    void LinkTileView(Match3::Tile& tile, TileView& tileView);
    TileView* GetTileViewByModel(const Match3::Tile& tile) const;
    // The view of the tile fixed in the cell, when it has one, freezes in ice
    // or thaws (with iceDestroyMode, shaking free of broken ice).
    void FreezeTileInCell(const Match3::BoardCell& cell);
    void UnfreezeTileInCell(const Match3::BoardCell& cell, bool iceDestroyMode);
    void PopulateGfx(const Match3::IRoundView& round) { _tileViewFactory.Populate(round); }

    std::size_t Count() const { return _tileViewsByModel.size(); }
    TileViewFactory& Factory() { return _tileViewFactory; }

private:
    Engine::Transform* _tileLayer;
    std::map<const Match3::Tile*, TileView*> _tileViewsByModel;
    TileViewFactory _tileViewFactory;
    std::vector<ITileDestroyingMechView*> _destroyingViews;
    // Views a mech view took over for their tile's destruction, until they
    // go back on their own: a clear mid-effect gives them back before the
    // round's pools take back what they hold.
    std::map<TileView*, Engine::EventSubscription> _takenViews;
};

} // namespace Norvellan::Game
