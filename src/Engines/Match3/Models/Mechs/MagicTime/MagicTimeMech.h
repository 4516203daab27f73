#pragma once

#include "Core/Event.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/ITileKillListenMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeEndNotifyMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeBoostCost.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"
#include "Engines/Match3Core/Models/Mechs/RoundKeptBuffers.h"

#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class ColorBombMech;
class IBoostTileMech;
class IMagicTimeMechListener;
class Tile;

// The bonus phase that ends a won round. Once every round goal is complete
// it locks input for good, makes the generators drop plain tiles of every
// colour and waits for the scene's continue command (phase 1). Then (phase
// 3, once the board is at rest) the turns left become boosters: every
// booster on the page is fired, one each 300 ms; boosters the turns pay for
// are generated every 150 ms and land 1010 ms later; then everything is
// fired again. When nothing is left, magic time ends and the finish rule
// reports the win. A skip ends it at once; the coins are then the larger of
// the estimate made at the start of phase 3 and the boosters fired so far.
//
// A skip counts only while magic time runs: before the goals are complete,
// or once it has ended, End does nothing, so a skip can neither win a round
// whose goals are open nor report a win twice.
class MagicTimeMech final : public Match3Core::BaseApiMech<MechApi>,
                            public IStabilizableMech,
                            public ITileKillListenMech,
                            public IGoalReactMech,
                            public IMagicTimeEndNotifyMech,
                            public IMagicTimeMech {
public:
    enum class State {
        Inactive = 0,
        FirstBlowing = 1,
        Spawning = 2,
        WaitingForLastSpawn = 3,
        SecondBlowing = 4,
        Ended = 5,
    };

    static constexpr int START_ORDER = 25;
    static constexpr int GENERATE_DURATION = 150;
    static constexpr int BEFORE_SPAWN_DURATION = 1000;
    static constexpr int BLOW_DURATION = 300;
    // From a booster's generation to its landing.
    static constexpr int SPAWN_DELAY = BEFORE_SPAWN_DURATION + 10;
    // From the last landing to the second blowing.
    static constexpr int LAST_SPAWN_TO_BLOW_DELAY = 10;
    // The most turns the coin estimate at the start of phase 3 counts: far
    // above any level's turns, and a moment's work.
    static constexpr int MAX_ESTIMATED_TURNS = 100000;

    MagicTimeMech();
    ~MagicTimeMech() override;

    // Takes the round's kept lists.
    void Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi) override;
    void Load(Match3Core::BaseLevel& level) override;
    int TryPostLoad(Match3Core::BaseLevel& level) override;
    int StartOrder() const override { return START_ORDER; }
    // Looks at the goals once: a round whose goals are complete from the
    // start goes straight to phase 1.
    void Start() override;
    void Dispose() override;
    // Nothing of magic time is saved.
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override { return nullptr; }
    void SaveState(Match3Core::BaseMechState&) override {}
    void LoadState(const Match3Core::BaseMechState&) override {}

    bool IsStable() const override { return _isStable; }
    Engine::Event<>& HasBecomeStable() override { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() override { return _hasBecomeUnstable; }

    // Counts the coins of every booster leaving the board from phase 3 on.
    void OnBeforeTileKill(Tile& tileToKill, bool isSilent) override;
    void ReactOnRoundGoalProgressChanged() override;

    Engine::Event<>& MagicTimeEnded() override { return _magicTimeEnded; }
    // The skip, and the bonus's natural end.
    void End() override;
    bool OnContinueCommand() override;

    State CurrentState() const { return _state; }
    bool Started() const { return _state != State::Inactive; }
    bool Phase1IsStarted() const { return _phase1IsStarted; }
    bool IsWaitingForContinueCommand() const { return _isWaitingForContinueCommand; }
    bool MagicTimeSkipped() const { return _magicTimeSkipped; }
    // Turns still to be turned into boosters (shown as the turn count).
    int SpawnCounter() const { return _spawnCounter; }
    // The coins the round pays at its end.
    int FinalCoins() const { return _finalCoins; }
    const std::vector<int>& LastBoostsList() const { return _lastBoostsList; }
    const std::vector<int>& FakeBoostsList() const { return _fakeBoostsList; }

    // The booster prices; read when phase 3 starts.
    MagicTimeBoostCost turnsCost;
    MagicTimeBoostCost coinsCost;
    Engine::Observers<IMagicTimeMechListener> listeners;

private:
    struct BoostPrice {
        IBoostTileMech* mech;
        int mechId;
        int turns;
        int coins;
        // The same mech as the tiles' parent, and as the colour bomb (or
        // null), cast once: every blow step looks prices up by tile.
        const Match3Core::BaseMech* parentMech;
        ColorBombMech* colorBombMech;
    };
    struct PendingSpawn {
        Tile* tile;
        BoardCell* cell;
    };

    void StartPhase1();
    void StartPhase3();
    void BuildPriceList();
    const BoostPrice* FindPrice(const Tile& tile) const;
    // The prices whose turns are at most the count, in price list order.
    // Into a list the mech keeps: asked at every spawn and fake coin.
    const std::vector<const BoostPrice*>& AffordablePrices(int turnCount);
    void GenerateFakeCoins();
    bool Blow();
    void PerformBlowStep();
    void PerformStableBlowStep();
    void PerformGenerationStep();
    Tile* GenerateTileToNextSpawn();
    void PerformSpawnStep(Tile* tile);
    void TryFinishSpawn();
    void SetUnstable();

    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
    Engine::Event<> _magicTimeEnded;
    bool _isStable = true;
    int _spawnCounter = 0;
    std::vector<BoostPrice> _prices;
    std::vector<const BoostPrice*> _affordablePrices;
    State _state = State::Inactive;
    // Every booster generated in this magic time with its cell, in order.
    std::vector<PendingSpawn> _cellForSpawnByTile;
    int _tileForSpawnCount = 0;
    int _finalCoins = 0;
    int _alternativeCoins = 0;
    bool _isWaitingForStabilityBeforePhase3 = false;
    bool _ignoreGoalEvents = false;
    bool _magicTimeSkipped = true;
    std::vector<int> _lastBoostsList;
    std::vector<int> _fakeBoostsList;
    // The cells of the pending spawns; GenerateTileToNextSpawn's list.
    std::vector<BoardCell*> _usedCells;
    using KeptLists = Match3Core::RoundKeptBuffers<MagicTimeMech, std::vector<BoostPrice>, std::vector<const BoostPrice*>,
                                                   std::vector<PendingSpawn>, std::vector<int>, std::vector<int>,
                                                   std::vector<BoardCell*>>;
    bool _phase1IsStarted = false;
    bool _isWaitingForContinueCommand = false;
};

} // namespace Norvellan::Match3
