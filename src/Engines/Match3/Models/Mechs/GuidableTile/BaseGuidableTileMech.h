#pragma once

#include "Engines/Match3/Models/ActivePageTileCountBalanceHelper.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalProvideMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IProgressionReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStateInCellUpdatableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileFixReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileMovingListenMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileOwnMech.h"
#include "Engines/Match3/Models/Mechs/SpreadableElement/ISpreadableElementSpawnAffectMech.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Utils/M3CountRelation.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3Core {
class BaseTileState;
}

namespace Norvellan::Match3 {

class Goal;
class GoalMech;
class GuidableTileGenerationSource;

// The rules shared by the elements whose colourless tiles the player guides
// to the level's receiver cells (exits) by clearing the tiles in their way:
// keys fall down to theirs, ducks rise up to theirs. A tile that comes to
// rest in one of its element's receivers while that cell is visible is
// collected: killed, and the element's goal counts one. Hits do nothing to
// such tiles and they never match.
//
// The element feeds the generators within two limits: a total over the round
// (the level's placed tiles count) and a maximum on the active page at once.
// When the goal asks for every tile the level will have, its progress is
// shown by how much closer the tiles have come to the exits.
//
// The tile class stays with GuidableTileMech<TTile>; everything else is here.
class BaseGuidableTileMech : public Match3Core::BaseApiMech<MechApi>,
                             public ITileOwnMech,
                             public ITileKillListenMech,
                             public IProgressionReactMech,
                             public ITileMovingListenMech,
                             public IGoalProvideMech,
                             public ITileFixReactMech,
                             public IStateInCellUpdatableMech,
                             public ISpreadableElementSpawnAffectMech {
public:
    static constexpr int GOAL_PRIORITY = 2;
    static constexpr int TILE_POOL_SIZE = 10;
    // The distance of a cell when the element has no receiver.
    static constexpr int NO_RECEIVER_DISTANCE = 1000;
    // The jet waits this long for a tile still moving.
    static constexpr int MOVING_TILE_JET_TIMEOUT = 500;

    ~BaseGuidableTileMech() override;

    // Receivers and the placed tiles from the level data; the limits.
    void Load(Match3Core::BaseLevel& level) override;
    // Counts the tiles on the page, finds the goal and the start distance.
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    void Dispose() override;
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // ---- ITileOwnMech: hits and jets leave the tiles alone ----
    TileGenerationSource* GetOwnTileGenerationSource(int ownTileVariantSubId) override;
    int GetOwnTileSubId(const Tile& /*ownTile*/) override { return 1; }
    void MarkJetHitCellsForOwnTileRemovalFromCell(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/) override {}
    void ReactOnOwnTileHit(Tile& /*targetOwnTile*/, Hit& /*hit*/) override {}
    void MarkJetHitCellsForOwnTileHitStopReactionRemoval(IJetHitCellMarker& /*marker*/, Tile& /*ownTile*/,
                                                         Hit& /*hypoHit*/) override
    {
    }
    bool WillHaveEffectOnOwnTileStrongHit(Tile& /*targetOwnTile*/) override { return false; }

    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    void ReactOnProgressionPageChanged() override;
    void OnTileEnteredActivePage(Tile& enteredTile) override;
    void OnTileLeftActivePage(Tile& leftTile) override;

    // ---- IGoalProvideMech ----
    int GoalPriority() const override { return GOAL_PRIORITY; }
    // False while a tile on the board would be left behind on the page.
    bool AllowsProgressionPageSwitchByOwnRoundGoals(const std::vector<Goal*>& ownRoundGoals,
                                                    const Match3Core::GridRect& currentPageArea,
                                                    const Match3Core::GridRect& nextPageArea) override;
    std::optional<Match3Core::M3CountRelation> GetAccurateRoundGoalProgress(int goalSubId) override;
    void MarkJetHitCellsForOwnGoals(IJetHitCellMarker& marker, Goal& goal) override;
    // No single strike completes the goal.
    BoardCell* TryGetTargetCellForGoalCompletionByStrongHit(int /*goalSubId*/) override { return nullptr; }

    void OnTileFixedInCell(Tile& fixedTile, BoardCell& fixedCell) override;
    // Collects a tile that stood in a receiver while the cell was hidden.
    void UpdateStateInCell(BoardCell* cell) override;
    // Spreading elements never overgrow the element's tiles.
    bool AllowsSpreadableElementSpreading(BoardCell& fromCell, BoardCell& toCell) override;

    // A new tile counted against the budget, not on the board yet.
    Tile& CreateTile();
    Tile& GetTileForGenerationSource() { return CreateTile(); }
    // Off unless the active page has room; with checkCreationAllowed also off
    // once the budget is used up.
    bool TestGenerationSourceIsEnabled(bool checkCreationAllowed) const;
    // The Manhattan distance to the nearest receiver.
    int GetCellDistFromReceivers(const Match3Core::GridCell& pos) const;
    // The farthest enabled cell's distance; computed once.
    int GetMaxCellDistFromReceivers();
    // Over the tiles in play, plus the tiles still to be made at the farthest
    // distance.
    int GetCurrentTilesDistFromReceivers();

    Match3Core::GridDir GuideDirection() const { return _guideDirection; }
    // The tiles in play (on the board or moving), in creation order.
    const std::vector<Tile*>& Tiles() const { return _tiles; }
    const std::vector<BoardCell*>& ReceiverCells() const { return _receiverCells; }
    Goal* MainGoal() const { return _mainGoal; }
    const Match3Core::M3CountRelation& TileCreationProgress() const { return _tileCreationProgress; }
    const ActivePageTileCountBalanceHelper& ActivePageTileCountBalance() const { return *_activePageTileCountBalanceHelper; }

protected:
    explicit BaseGuidableTileMech(Match3Core::GridDir guideDirection);

    // A tile of the element's class from the round's pool.
    virtual Tile& CreatePooledTile() = 0;
    virtual bool IsOwnTileClass(const Tile& tile) const = 0;
    virtual void LoadTileCollection(std::vector<Tile*>& tiles,
                                    const std::vector<Match3Core::BaseTileState*>& tileStates) const = 0;

private:
    bool IsOwnReceiver(const BoardCell& cell) const;
    void OnOwnTileFixedInReceiver(Tile& fixedTile, BoardCell& receiverCell);
    Match3Core::GridCell TilePos(const Tile& tile) const;

    Match3Core::GridDir _guideDirection;
    std::vector<Tile*> _tiles;
    std::vector<BoardCell*> _receiverCells;
    Match3Core::M3CountRelation _tileCreationProgress;
    std::unique_ptr<ActivePageTileCountBalanceHelper> _activePageTileCountBalanceHelper;
    std::unique_ptr<GuidableTileGenerationSource> _tileGenerationSource;
    GoalMech* _goalMech = nullptr;
    Goal* _mainGoal = nullptr;
    bool _accurateMainGoalProgressEnabled = false;
    int _startTilesDistFromReceivers = 0;
    int _cachedMaxCellDistFromReceivers = -1;
};

} // namespace Norvellan::Match3
