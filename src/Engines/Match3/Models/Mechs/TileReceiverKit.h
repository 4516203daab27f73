#pragma once

#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetHitCellMarker.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/JetUtil.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/MechInstability.h"
#include "Engines/Match3/Models/Mechs/OwnTiles.h"
#include "Engines/Match3Core/Models/StateTool.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"
#include "Engines/Match3Core/Utils/M3Math.h"
#include "Engines/Match3Core/Utils/M3Pool.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace Norvellan::Match3 {

// What the elements that receive flying tiles (aquariums, shelves,
// bookcases and the like) share: their own tiles from a round-owned pool
// within a creation budget and an on-page limit, the count of flights and
// removals under way, the 250 ms lock of a sent tile's cell, and the seeded
// order in which their objects take tiles.
template <class TTile>
class TileReceiverKit {
public:
    using TilePool = Match3Core::M3Pool<TTile, Match3Core::BaseTile>;
    static constexpr int TILE_POOL_SIZE = 10;
    // The cell a tile flew off stays locked this long.
    static constexpr int SENT_TILE_CELL_LOCK_TIME = 250;

    explicit TileReceiverKit(const Match3Core::BaseMech& owner)
        : _owner(owner), _balance(std::make_unique<ActivePageTileCountBalanceHelper>(owner))
    {
    }

    // An on-page limit below 1 means none.
    void Load(MechApi& api, int maxOnBoard, int creationTotal)
    {
        _api = &api;
        _balance = std::make_unique<ActivePageTileCountBalanceHelper>(_owner);
        _balance->Load(api, maxOnBoard < 1 ? std::numeric_limits<int>::max() : maxOnBoard);
        _creationProgress.Load(creationTotal, 0, false);
    }
    void PostLoad() { _balance->PostLoad(tiles); }
    void Dispose()
    {
        _balance = std::make_unique<ActivePageTileCountBalanceHelper>(_owner);
        tiles.clear();
        instability.Reset();
        _api = nullptr;
    }

    // A new tile counted against the budget, not on the board yet.
    TTile& CreateTile(Match3Core::BaseMech* parentMech, bool isColorType, bool hasColor, int colorId)
    {
        _creationProgress.Increment(1);
        auto& pool = _api->RoundShared<TilePool>(TILE_POOL_SIZE);
        TTile& tile = _api->CreateTile<TTile>(parentMech, pool, isColorType, hasColor, colorId);
        tiles.push_back(&tile);
        return tile;
    }
    // Counts a tile that became a receiver's content at load instead of a tile.
    void CountCreatedWithoutTile() { _creationProgress.Increment(1); }

    // Off unless the active page has room; with checkCreationAllowed also
    // off once the budget is used up or the element's goal is complete.
    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed, const Goal* mainGoal) const
    {
        if (checkCreationAllowed && (_creationProgress.IsComplete() || (mainGoal && mainGoal->IsComplete())))
            return false;
        return !_balance->IsComplete();
    }

    // Locks the cell the tile leaves, then kills it (not silently).
    void KillSentTile(TTile& tile) { KillTile(tile, SENT_TILE_CELL_LOCK_TIME); }
    void KillTile(TTile& tile, int cellLockTime)
    {
        if (BoardCell* cell = tile.fixedCell)
            _api->AddTemporaryCellLock(*cell, cellLockTime);
        _api->KillTile(tile, false);
    }

    // ---- the owner's tile and page hooks ----
    void OnBeforeTileKill(const Tile& tile)
    {
        if (tile.ParentMech() == &_owner)
            OwnTiles::Forget(tiles, tile);
    }
    void OnTileEnteredActivePage(const Tile& tile) { _balance->OnTileEnteredActivePage(tile); }
    void OnTileLeftActivePage(const Tile& tile) { _balance->OnTileLeftActivePage(tile); }
    void ReactOnProgressionPageChanged() { _balance->ReactOnProgressionPageChanged(tiles); }

    bool AnyTileLeftBehindByPageSwitch(const Match3Core::GridRect& currentPageArea,
                                       const Match3Core::GridRect& nextPageArea) const
    {
        return OwnTiles::AnyLeftBehindByPageSwitch(tiles, currentPageArea, nextPageArea);
    }
    BoardCell* FirstStrongHitTargetCell(HitMech* hitMech) const
    {
        return OwnTiles::FirstStrongHitTargetCell(tiles, hitMech, _owner);
    }
    // A tile fixed in a cell: that cell, for one hit without colour or source.
    static void MarkOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile, HitMech* hitMech)
    {
        if (ownTile.fixedCell && hitMech)
            hitMech->MarkJetHitCellsForOwnTileHitReactionInCell(marker, *ownTile.fixedCell, 1, 0, 0);
    }
    // Every visible tile, then with search where more of them may appear.
    void MarkHarvesting(IJetHitCellMarker& marker, bool withSearch = true)
    {
        for (TTile* tile : tiles)
            JetUtil::TryMarkHitCellsForVisibleTileHitReaction(marker, *_api, *tile, 1);
        if (withSearch)
            _api->MarkJetHitCellsForVisibleTileGenerationOrProbableSearch(marker, marker.MarkerForSearch(),
                                                                          _owner.Id(), false);
    }

    // ---- round state ----
    void SaveState(std::vector<Match3Core::BaseTileState*>& tileStates, Match3Core::M3CountRelationState& creation,
                   Match3Core::M3CountRelationState& balance) const
    {
        Match3Core::StateTool::SaveTileCollection(tiles, tileStates);
        _creationProgress.SaveState(creation);
        _balance->SaveState(balance);
    }
    void LoadState(const std::vector<Match3Core::BaseTileState*>& tileStates,
                   const Match3Core::M3CountRelationState& creation, const Match3Core::M3CountRelationState& balance)
    {
        Match3Core::StateTool::LoadTileCollection<TTile>(tiles, tileStates);
        _creationProgress.LoadState(creation);
        _balance->LoadState(balance);
    }

    const Match3Core::M3CountRelation& CreationProgress() const { return _creationProgress; }
    const ActivePageTileCountBalanceHelper& ActivePageBalance() const { return *_balance; }

    // Every live own tile, in creation order.
    std::vector<TTile*> tiles;
    MechInstability instability;

private:
    const Match3Core::BaseMech& _owner;
    MechApi* _api = nullptr;
    std::unique_ptr<ActivePageTileCountBalanceHelper> _balance;
    Match3Core::M3CountRelation _creationProgress;
};

// The order of receivers by their groups.
class ReceiverGroupOrder {
public:
    // Grouped (non-zero) first by ascending group, ungrouped last: below 0
    // when a goes first. Groups come from the level file, so no subtraction.
    static int CompareByGroupId(int a, int b)
    {
        if (a != 0 && b != 0)
            return a < b ? -1 : (a > b ? 1 : 0);
        if (a != 0)
            return -1;
        return b != 0 ? 1 : 0;
    }

    // The seeded target order: the round's shuffle, then the stable sort by
    // group. Objects of one group keep the shuffled order; every receiver
    // element orders this way so that replays of any build agree.
    template <class TObject>
    static void Order(std::vector<TObject*>& objects, Match3Core::M3Randomizer& random)
    {
        ShuffleThenSort(objects, random, [](const TObject* a, const TObject* b) {
            return CompareByGroupId(a->GroupId(), b->GroupId());
        });
    }

    // The round's shuffle, then an in-place insertion sort by compare (below
    // 0 when a goes first). The sort is this one and stable, not the
    // library's, so the seeded order is the same in every build; senders
    // rank their targets with it too.
    template <class T, class TCompare>
    static void ShuffleThenSort(std::vector<T>& items, Match3Core::M3Randomizer& random, TCompare compare)
    {
        random.ShuffleList(items);
        for (std::size_t i = 1; i < items.size(); ++i) {
            T moving = std::move(items[i]);
            std::size_t j = i;
            for (; j > 0 && compare(moving, items[j - 1]) < 0; --j)
                items[j] = std::move(items[j - 1]);
            items[j] = std::move(moving);
        }
    }
};

// The flight of a tile to a receiver point dRow, dCol cells away (rows grow
// downwards): sideways, upwards and downwards flights have their own pace.
class ReceiverFlight {
public:
    struct Coefs {
        float msPerCell;
        float ms;
    };
    static constexpr Coefs HOR_TRANSFERRING_DURATION_COEFS = {60.0f, 600.0f};
    static constexpr Coefs BOTTOM_UP_TRANSFERRING_DURATION_COEFS = {100.0f, 450.0f};
    static constexpr Coefs TOP_DOWN_TRANSFERRING_DURATION_COEFS = {80.0f, 900.0f};

    // One draw of the round's randomizer.
    static int DirectionalDuration(float dRow, float dCol, Match3Core::M3Randomizer& random)
    {
        const float dist = Match3Core::M3Math::Sqrt(dRow * dRow + dCol * dCol);
        const Coefs coefs = DirectionalCoefs(dRow, dCol);
        return Duration(dist, coefs, random.GetFloat(0.9f, 1.1f));
    }
    // |dCol| = |dRow| counts as sideways.
    static Coefs DirectionalCoefs(float dRow, float dCol)
    {
        if (Match3Core::M3Math::Abs(dCol) >= Match3Core::M3Math::Abs(dRow))
            return HOR_TRANSFERRING_DURATION_COEFS;
        return dRow <= 0.0f ? BOTTOM_UP_TRANSFERRING_DURATION_COEFS : TOP_DOWN_TRANSFERRING_DURATION_COEFS;
    }
    // (dist x msPerCell + ms) x r, truncated toward zero.
    static int Duration(float dist, Coefs coefs, float r)
    {
        return static_cast<int>((dist * coefs.msPerCell + coefs.ms) * r);
    }
};

} // namespace Norvellan::Match3
