/*
 * Owns the tile view pools and hides their different types behind one table of entries. A caller
 * passes a mech id, the matching entry is found, and its function takes a view from the typed pool
 * and returns it as a plain TileView. Populate uses the same entries to fill the pools before a
 * round. A new tile kind needs a pool member here and a row in the constructor's list.
 */
#pragma once

#include "Game/Scenes/Match3/Views/Mechs/Aquarium/FishFoodTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/BatteryTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/FlowerPot/FlowerPotTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Duck/DuckTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Key/KeyTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bomb/BombTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/ColorBomb/ColorBombTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jet/JetTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Line/LineTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Kite/KiteTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/NestingCat/NestingCatTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Bobbin/BobbinTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Book/BookTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Casket/CasketTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coffee/CoffeeCupTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coconut/CoconutTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Coin/CoinTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Cookie/CookieTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/DonutBox/DonutTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/FilmReel/FilmReelTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/SnowGlobe/SnowGlobeTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Ticket/ScissorsTileView.h"
#include "Game/Scenes/Match3/Views/Mechs/Water/WaterTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/StandInTileViews.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPool.h"

#include <vector>

namespace Norvellan::Match3 {
class IRoundView;
}

namespace Norvellan::Game {

// One pool per tile view class, registered with the scene's pool context
// (which must be live) and pre-filled before each round.
class TileViewFactory {
public:
    TileViewFactory();

    // Throws std::invalid_argument "Can't create tile view for mech: {id}".
    TileView* GetTileViewInstanceForMechId(int mechId, Engine::Transform* parentTransform);
    // Tops each pool up to the tiles of its kind on the board plus its margin.
    void Populate(const Match3::IRoundView& round);

    // The pool of a tile kind; null for a kind without tile views.
    Pools::M3Pool* PoolForMechId(int mechId) const;

private:
    // One row of the table. The pool is held by its base type so that pools of different view
    // classes fit in one vector; take is what remembers the class.
    struct PoolEntry {
        int mechId;
        Pools::M3Pool* pool;
        // Views wanted beyond the tiles counted on the board when Populate runs; 0 asks for just
        // that count.
        int margin;
        // Serves every round; the others only rounds that have the mech.
        bool always;
        // Must be called with the pool of the same entry: it casts to that pool's type without a
        // check.
        TileView* (*take)(Pools::M3Pool& pool, Engine::Transform* parentTransform);
    };
    // T is deduced from the pool argument, so the stored pool and the cast inside take always
    // agree. Build rows through this rather than by hand.
    template <typename T>
    static PoolEntry Entry(int mechId, TileViewPool<T>& pool, int margin, bool always)
    {
        // The lambda captures nothing, which is what lets it become a plain function pointer; the
        // pool therefore comes in as an argument.
        return {mechId, &pool, margin, always, [](Pools::M3Pool& typed, Engine::Transform* parent) -> TileView* {
                    return static_cast<TileViewPool<T>&>(typed).GetInstance(parent);
                }};
    }
    // Null when no row has the id. The result points into _entries, so it would dangle if rows
    // were added after construction.
    const PoolEntry* FindEntry(int mechId) const;

    // The pools are held by value and the entries keep their addresses, so a factory must stay
    // where it was built. They stand before _entries because members are constructed in order of
    // declaration: the pools exist before the rows that point to them, and outlive those rows on
    // destruction.
    TileViewPool<BombTileView> _bombTilePool;
    TileViewPool<ColorBombTileView> _colorBombTilePool;
    TileViewPool<CookieTileView> _cookieTilePool;
    TileViewPool<JetTileView> _jetTilePool;
    TileViewPool<LineTileView> _lineTilePool;
    TileViewPool<SimpleTileView> _simpleTilePool;
    TileViewPool<WaterTileView> _waterTilePool;
    TileViewPool<DuckTileView> _duckTilePool;
    TileViewPool<KeyTileView> _keyTilePool;
    TileViewPool<BatteryTileView> _robotTilePool;
    TileViewPool<LollipopTileView> _lollipopTilePool;
    TileViewPool<FlowerPotTileView> _flowerPotTilePool;
    TileViewPool<EnvelopeTileView> _envelopeTilePool;
    TileViewPool<FilmReelTileView> _filmReelTilePool;
    TileViewPool<CasketTileView> _casketTilePool;
    TileViewPool<KiteTileView> _kiteTilePool;
    TileViewPool<BookTileView> _bookTilePool;
    TileViewPool<JellyTileView> _jellyTilePool;
    TileViewPool<FishFoodTileView> _fishFoodTilePool;
    TileViewPool<ScissorsTileView> _scissorsTilePool;
    TileViewPool<CoffeeCupTileView> _coffeeCupTilePool;
    TileViewPool<DonutTileView> _donutTilePool;
    TileViewPool<SnowGlobeTileView> _snowGlobeTilePool;
    TileViewPool<CoinTileView> _coinTilePool;
    TileViewPool<BobbinTileView> _bobbinTilePool;
    TileViewPool<CoconutTileView> _coconutTilePool;
    TileViewPool<NestingCatTileView> _nestingCatTilePool;
    // In the order the pools are filled.
    std::vector<PoolEntry> _entries;
};

} // namespace Norvellan::Game
