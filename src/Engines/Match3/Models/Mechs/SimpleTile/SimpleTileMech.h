#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Bubble/IBubbleSupportMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/SimpleTileGenerationSource.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3SlottedTileList.h"

#include <deque>
#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class GoalMech;
class ISimpleTileMechListener;
class ISimpleTileSpawnAtStartAffectMech;
class SimpleTile;

// Owns the ordinary coloured tiles: places the level's start tiles and fills
// every other free enabled cell with a colourless tile for the painter,
// offers the generators one source per colour, removes a simple tile on a
// strong hit and counts it toward the round goal of its colour. It draws no
// random number of its own.
class SimpleTileMech final : public Match3Core::BaseApiMech<MechApi>,
                             public ITileOwnMech,
                             public ITileKillListenMech,
                             public IProgressionReactMech,
                             public ITileMovingListenMech,
                             public IGoalProvideMech,
                             public IBubbleSupportMech,
                             public ISimpleTileMech {
public:
    static constexpr int TILE_POOL_SIZE = 100;
    static constexpr int GOAL_PRIORITY = 7;
    // The cell of a tile removed by a strong hit stays locked this long.
    static constexpr int KILL_CELL_LOCK_TIME = 250;

    SimpleTileMech();
    ~SimpleTileMech() override;

    // Places the start tiles and takes the level's colours.
    void Load(Match3Core::BaseLevel& level) override;
    // The start fill, once the gifts have handed out their flowers.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    // Takes the round's kept lists.
    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // A new simple tile, not on the board yet (a colourless one made before
    // the painter has post-loaded is painted).
    Tile& CreateTile(bool hasColor, int colorId) override;
    Tile& GetTileForGenerationSource(int colorId) { return CreateTile(true, colorId); }
    bool HasMainGoal(int colorId) const { return GetMainGoal(colorId) != nullptr; }
    // The round goal of the colour, or null.
    Goal* GetMainGoal(int colorId) const;

    // ---- ITileOwnMech ----
    // The source of the colour; null outside the engine's colour ids.
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    // The source of the engine's colour at that index of BaseM3::ColorIds.
    SimpleTileGenerationSource& ColorGenerationSource(std::size_t colorIndex) { return _tileGenerationSources.at(colorIndex); }
    int GetOwnTileSubId(const Tile& ownTile) override;
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& marker, Tile& ownTile) override;
    // A real strong hit locks the tile's cell for 250 ms, kills the tile and
    // counts it for the goal of its colour; anything else does nothing.
    void ReactOnOwnTileHit(Tile& targetOwnTile, Hit& hit) override;
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return true; }

    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    void ReactOnProgressionPageChanged() override {}
    // Not told (it listens for the tracking only).
    void OnTileEnteredActivePage(Tile& /*enteredTile*/) override {}
    void OnTileLeftActivePage(Tile& /*leftTile*/) override {}

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    // Only goals on colours the generators do not make can hold the page.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int goalSubId) override;

    bool SupportsBubbleSpawnOnTile(Tile& /*parentTile*/) override { return true; }

    // Every simple tile of the round not yet killed, in creation order.
    const std::vector<Tile*>& Tiles() const { return _tiles.Items(); }

    Engine::Observers<ISimpleTileMechListener> listeners;

private:
    // Marks the hit reaction of the tile's cell for a jet: the tile itself
    // needs one hit.
    void MarkOwnTileHitReactionInCell(IJetHitCellMarker& marker, BoardCell& cell) const;
    // One a colour, in the engine's colour order; a deque keeps them in a
    // block or two without moving them.
    std::deque<SimpleTileGenerationSource> _tileGenerationSources;
    std::vector<ISimpleTileSpawnAtStartAffectMech*> _spawnAtStartAffectMechs;
    std::vector<int> _colorIdsForGeneration;
    // A tile is listed once, from its creation to its kill.
    Match3Core::M3SlottedTileList<Tile, &Match3Core::BaseTile::ownerSlot> _tiles;
    GoalMech* _goalMech = nullptr;
    // The round's tile pool, found on the first creation of the round.
    Match3Core::BaseTilePool* _tilePool = nullptr;
};

} // namespace Norvellan::Match3
