/*
 * Keeps the round's tiles on a doubly linked list threaded through the tiles' own nodes, so
 * linking and unlinking allocate nothing. CreateTile takes a tile from a pool, numbers it and
 * appends it; ReleaseTile undoes that. SaveState and LoadState walk the same list, so creation
 * order survives a snapshot. Init must come before Load, because mech lookups go through the round
 * and find nothing without it.
 */
#include "Engines/Match3Core/Models/BaseMechApi.h"

#include "Engines/Match3Core/Models/BaseMechApiState.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseBoardMech.h"
#include "Engines/Match3Core/Models/Tiles/BaseTileState.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <atomic>

namespace Norvellan::Match3Core {

BaseMechApi::~BaseMechApi()
{
    // Runs in the destructor body, while the members, including pools held as round-shared
    // objects, are still alive.
    ReturnExistentTiles();
}

void BaseMechApi::Init(BaseLevelRound& levelRound)
{
    _levelRound = &levelRound;
}

void BaseMechApi::Load()
{
    _boardMech = FindMech<BaseBoardMech>();
}

void BaseMechApi::Clear()
{
    _boardMech = nullptr;
    ReturnExistentTiles();
    _tileIdCounter = 0;
}

const GridRect& BaseMechApi::BoardArea() const
{
    if (!_boardMech)
        throw M3Exception(*this, "board mech required!");
    return _boardMech->Area();
}

std::size_t BaseMechApi::NextRoundSharedIndex()
{
    // Rounds on several threads may ask for their first time at once.
    static std::atomic<std::size_t> next{0};
    // Relaxed order is enough: callers need distinct numbers only, and no other data is published
    // through the counter.
    return next.fetch_add(1, std::memory_order_relaxed);
}

BaseTile& BaseMechApi::CreateTile(BaseMech* tileParentMech, BaseTilePool& tilePool, int tileColorId)
{
    BaseTile* tile = tilePool.TakeObjItem();
    tile->isInPool = false;
    ++_tileIdCounter;
    tile->Load(_tileIdCounter, tileParentMech, &tilePool, this, tileColorId);
    // Linked only after Load, so a walk of the list made during Load does not meet this tile.
    AppendExistentTile(*tile);
    return *tile;
}

void BaseMechApi::ReleaseTile(BaseTile& tile, BaseTilePool& tilePool)
{
    if (tile.isInPool)
        throw M3Exception(*this, "tile already released!");
    if (!_existentTilesIsLocked)
        UnlinkExistentTile(tile);
    // The node is reset even while the list is locked, which is why LoadState must read the next
    // link before it releases a tile.
    tile.node = BaseTileListNode{};
    tile.isInPool = true;
    tilePool.GiveBackObjItem(&tile);
}

std::vector<BaseTile*> BaseMechApi::EnumerateExistentTiles() const
{
    std::vector<BaseTile*> tiles;
    tiles.reserve(static_cast<std::size_t>(_existentTileCount));
    for (BaseTile* tile = _firstExistentTile; tile; tile = tile->node.next)
        tiles.push_back(tile);
    return tiles;
}

void BaseMechApi::SaveState(BaseMechApiState& state)
{
    _random.SaveState(state);
    state.tileIdCounter = _tileIdCounter;
    state.existentTiles.clear();
    for (BaseTile* tile = _firstExistentTile; tile; tile = tile->node.next) {
        std::unique_ptr<BaseTileState> tileState = tile->CreateState();
        tile->SaveState(*tileState);
        // Moving the owning pointer into the vector leaves the record where it is, so this raw
        // pointer stays good while the state lives.
        tile->tempState = tileState.get();
        state.existentTiles.push_back(std::move(tileState));
    }
    // Comes last, so a derived API can reach any existent tile's record through tempState.
    PerformSaveState(state);
}

void BaseMechApi::CleanupAfterSaveState()
{
    for (BaseTile* tile = _firstExistentTile; tile; tile = tile->node.next)
        tile->tempState = nullptr;
}

void BaseMechApi::LoadState(BaseMechApiState& state)
{
    _random.LoadState(state);
    // Loaded tiles bypass CreateTile and do not advance the counter: with 7 restored, the next
    // created tile gets 8.
    _tileIdCounter = state.tileIdCounter;

    // Released while the list is locked: the walk reads each next link first,
    // and the list is dropped as a whole afterwards.
    _existentTilesIsLocked = true;
    BaseTile* tile = _firstExistentTile;
    try {
        while (tile) {
            BaseTile* next = tile->node.next;
            tile->Release();
            tile = next;
        }
    } catch (...) {
        _existentTilesIsLocked = false;
        throw;
    }
    _existentTilesIsLocked = false;
    _firstExistentTile = nullptr;
    _lastExistentTile = nullptr;
    _existentTileCount = 0;

    for (const std::unique_ptr<BaseTileState>& tileState : state.existentTiles) {
        // Ownership passes from the unique_ptr to the list here.
        BaseTile* loaded = tileState->CreateLoadedTile().release();
        loaded->isInPool = false;
        AppendExistentTile(*loaded);
        tileState->tempTile = loaded;
    }
    PerformLoadState(state);
}

void BaseMechApi::CleanupAfterLoadState(BaseMechApiState& state)
{
    for (const std::unique_ptr<BaseTileState>& tileState : state.existentTiles)
        tileState->tempTile = nullptr;
}

void BaseMechApi::AppendExistentTile(BaseTile& tile)
{
    tile.node.previous = _lastExistentTile;
    tile.node.next = nullptr;
    tile.node.isLinked = true;
    if (_lastExistentTile)
        _lastExistentTile->node.next = &tile;
    else
        _firstExistentTile = &tile;
    _lastExistentTile = &tile;
    ++_existentTileCount;
}

void BaseMechApi::UnlinkExistentTile(BaseTile& tile)
{
    // Without this test an unlinked tile, whose links are null, would pass for both first and last
    // and empty the list.
    if (!tile.node.isLinked)
        return;
    if (tile.node.previous)
        tile.node.previous->node.next = tile.node.next;
    else
        _firstExistentTile = tile.node.next;
    if (tile.node.next)
        tile.node.next->node.previous = tile.node.previous;
    else
        _lastExistentTile = tile.node.previous;
    tile.node = BaseTileListNode{};
    --_existentTileCount;
}

void BaseMechApi::ReturnExistentTiles()
{
    // Unlinking moves the head on, so each pass takes the new first tile until none is left.
    while (BaseTile* tile = _firstExistentTile) {
        UnlinkExistentTile(*tile);
        // Read before Clear, so the choice below does not depend on what Clear leaves in the tile.
        BaseTilePool* pool = tile->ParentPool();
        tile->Clear();
        tile->isInPool = true;
        if (pool)
            pool->GiveBackObjItem(tile);
        else
            delete tile;
    }
}

} // namespace Norvellan::Match3Core
