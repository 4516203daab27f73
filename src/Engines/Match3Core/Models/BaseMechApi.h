#pragma once

#include "Engines/Match3Core/Grid/GridRect.h"
#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Models/BaseMechApiState.h"
#include "Engines/Match3Core/Models/LevelRoundTimeLine.h"
#include "Engines/Match3Core/Models/Tiles/BaseTile.h"
#include "Engines/Match3Core/Utils/M3Randomizer.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Norvellan::Match3Core {

class BaseBoardMech;

// The services a round offers its mechs: the random source and timeline,
// lookups of the round's mechs, the board, tile creation and release with
// unique ids, and snapshots of the API's own state. One per round, made by the
// engine object and kept for the round's whole life.
//
// Tiles taken from their pools belong to the API's list of existent tiles
// until they are released; the API hands back any still existent when it is
// cleared or destroyed.
class BaseMechApi {
public:
    BaseMechApi() = default;
    BaseMechApi(const BaseMechApi&) = delete;
    BaseMechApi& operator=(const BaseMechApi&) = delete;
    virtual ~BaseMechApi();

    // The round's only random source; seeded by the round at load.
    M3Randomizer& Random() { return _random; }
    const M3Randomizer& Random() const { return _random; }

    LevelRoundTimeLine& TimeLine() const { return *_timeLine; }
    void SetTimeLine(LevelRoundTimeLine& timeLine) { _timeLine = &timeLine; }
    BaseLevelRound* LevelRound() const { return _levelRound; }

    virtual void Init(BaseLevelRound& levelRound);
    // Finds the board mech: the round's first BaseBoardMech.
    virtual void Load();
    virtual void PostLoad() {}
    virtual void Start() {}
    // Drops the board, returns every still existent tile to its pool and
    // resets the tile ids.
    virtual void Clear();

    // The first round mech that is a T (a class or an interface), or null.
    template <class T>
    T* FindMech() const
    {
        return _levelRound ? _levelRound->FindMech<T>() : nullptr;
    }
    // The first round mech with that id that is a T, or null.
    template <class T>
    T* FindMech(int mechId) const
    {
        return _levelRound ? _levelRound->FindMech<T>(mechId) : nullptr;
    }
    // The round mechs that are a T, in list order.
    template <class T>
    std::vector<T*> GetMechsOfType() const
    {
        return _levelRound ? _levelRound->EnumerateMechsOfType<T>() : std::vector<T*>{};
    }

    // The round time in ms.
    int LevelRoundPassedTime() const { return _timeLine->PassedTime(); }

    // Runs the action delay ms of round time later; a delay below 1 runs it
    // at once, inside the call. Equal due times run in scheduling order.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&>>>
    void ScheduleAction(int delay, F&& action)
    {
        _timeLine->AddAction(delay, std::forward<F>(action));
    }
    template <class T>
    void ScheduleAction(int delay, std::type_identity_t<std::function<void(T)>> action, T argument)
    {
        _timeLine->AddAction<T>(delay, std::move(action), std::move(argument));
    }
    template <class T1, class T2>
    void ScheduleAction(int delay, std::type_identity_t<std::function<void(T1, T2)>> action, T1 arg1, T2 arg2)
    {
        _timeLine->AddAction<T1, T2>(delay, std::move(action), std::move(arg1), std::move(arg2));
    }

    BaseBoardMech* GetBaseBoardMech() const { return _boardMech; }
    // The board mech's area (a fault before the board is found).
    const GridRect& BoardArea() const;

    // Takes a tile from the pool, gives it the next id (the first of a round
    // is 1, none is reused) and loads it; it stays in the list of existent
    // tiles until it is released.
    BaseTile& CreateTile(BaseMech* tileParentMech, BaseTilePool& tilePool, int tileColorId);
    // Called by BaseTile::Release only: "tile already released!" for a tile
    // already in its pool; else out of the list (unless a snapshot restore
    // has locked it) and back to the pool.
    void ReleaseTile(BaseTile& tile, BaseTilePool& tilePool);
    // The existent tiles in creation order.
    std::vector<BaseTile*> EnumerateExistentTiles() const;
    int ExistentTileCount() const { return _existentTileCount; }
    int TileIdCounter() const { return _tileIdCounter; }

    // Snapshots (the round calls these around the mechs' own).
    std::unique_ptr<BaseMechApiState> CreateState() { return PerformCreateState(); }
    // Records the randomizer, the id counter and every existent tile (each
    // tile keeps its record in tempState until CleanupAfterSaveState).
    void SaveState(BaseMechApiState& state);
    void CleanupAfterSaveState();
    // Replaces every existent tile by one made from its record (each record
    // keeps its tile in tempTile until CleanupAfterLoadState).
    void LoadState(BaseMechApiState& state);
    void CleanupAfterLoadState(BaseMechApiState& state);

    // The round's one object of type T, made from args on first use. What the
    // engine treats as a class's static (tile pools, process pools, shared
    // tables) lives here, once per round, so rounds never share mutable
    // state. It lives as long as the API, across loads.
    template <class T, class... Args>
    T& RoundShared(Args&&... args)
    {
        // Tiles and processes ask on every creation: found by the type's
        // index in the process first, one load where a hashed map chased a
        // node; the type-ordered map compares type names.
        const std::size_t index = RoundSharedIndex<T>();
        if (index < _roundSharedByIndex.size())
            if (RoundSharedBase* found = _roundSharedByIndex[index])
                return static_cast<RoundSharedHolder<T>&>(*found).value;
        auto& slot = _roundShared[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_unique<RoundSharedHolder<T>>(std::forward<Args>(args)...);
        if (index >= _roundSharedByIndex.size())
            _roundSharedByIndex.resize(index + 1, nullptr);
        _roundSharedByIndex[index] = slot.get();
        return static_cast<RoundSharedHolder<T>&>(*slot).value;
    }

    std::string GetM3SenderTitle() const { return "api"; }

protected:
    virtual std::unique_ptr<BaseMechApiState> PerformCreateState() = 0;
    virtual void PerformSaveState(BaseMechApiState& state) = 0;
    virtual void PerformLoadState(BaseMechApiState& state) = 0;

private:
    struct RoundSharedBase {
        virtual ~RoundSharedBase() = default;
    };
    template <class T>
    struct RoundSharedHolder final : RoundSharedBase {
        template <class... Args>
        explicit RoundSharedHolder(Args&&... args) : value(std::forward<Args>(args)...)
        {
        }
        T value;
    };

    void AppendExistentTile(BaseTile& tile);
    void UnlinkExistentTile(BaseTile& tile);
    // Every existent tile back to its pool, unrun by any rule; the list ends empty.
    void ReturnExistentTiles();

    // Declared first, so the shared objects (the pools) outlive the tiles.
    std::map<std::type_index, std::unique_ptr<RoundSharedBase>> _roundShared;
    // The same objects by RoundSharedIndex<T>(), null where not made yet.
    // An index is the process's for T, handed out on T's first asking by any
    // round: which type gets which does not matter.
    static std::size_t NextRoundSharedIndex();
    template <class T>
    static std::size_t RoundSharedIndex()
    {
        static const std::size_t index = NextRoundSharedIndex();
        return index;
    }
    std::vector<RoundSharedBase*> _roundSharedByIndex;
    BaseLevelRound* _levelRound = nullptr;
    M3Randomizer _random;
    LevelRoundTimeLine* _timeLine = nullptr;
    BaseBoardMech* _boardMech = nullptr;
    BaseTile* _firstExistentTile = nullptr;
    BaseTile* _lastExistentTile = nullptr;
    int _existentTileCount = 0;
    int _tileIdCounter = 0;
    bool _existentTilesIsLocked = false;
};

} // namespace Norvellan::Match3Core
