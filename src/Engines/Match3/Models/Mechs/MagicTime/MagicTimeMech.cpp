/*
 * Runs the bonus as a chain of scheduled steps, each setting up the next. Completed goals lead
 * through StartPhase1 to a wait, and OnContinueCommand leads on to StartPhase3, which fixes the
 * prices and the coin estimate. Then the blow steps fire boosters, the generation and spawn steps
 * add new ones, and the same blow steps run again until End. _state tells the shared blow steps
 * which pass they are in. End cancels no scheduled action, so the blow, generation and spawn steps
 * test for Ended first.
 */
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"

#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/ColorBomb/ColorBombMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMech.h"
#include "Engines/Match3/Models/Mechs/Generator/GeneratorMech.h"
#include "Engines/Match3/Models/Mechs/Goals/GoalMech.h"
#include "Engines/Match3/Models/Mechs/Hit/HitMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeMechListener.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/BoostTileSpawner.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

MagicTimeMech::MagicTimeMech() = default;
MagicTimeMech::~MagicTimeMech() = default;

void MagicTimeMech::Init(const Match3Core::BaseMechDescriptor& descriptor, Match3Core::BaseMechApi* mechApi)
{
    BaseApiMech::Init(descriptor, mechApi);
    // Needs api, so the base Init runs first. Dispose must give the lists back in this same order:
    // the two booster lists share one type, so swapping them would go unnoticed.
    KeptLists::Take(api, _prices, _affordablePrices, _cellForSpawnByTile, _lastBoostsList, _fakeBoostsList, _usedCells);
}

void MagicTimeMech::Dispose()
{
    KeptLists::Give(api, _prices, _affordablePrices, _cellForSpawnByTile, _lastBoostsList, _fakeBoostsList, _usedCells);
    EndListeners(listeners);
}

void MagicTimeMech::Load(Match3Core::BaseLevel& /*level*/)
{
    _state = State::Inactive;
    // No kill concerns the mech before it starts.
    HearOwnTileKillsOnly(this);
    _finalCoins = 0;
    _alternativeCoins = 0;
    _isStable = true;
    // True until PerformStableBlowStep finds nothing left to fire, so an End called from elsewhere
    // is reported as a skip.
    _magicTimeSkipped = true;
    _spawnCounter = 0;
    _ignoreGoalEvents = false;
    _phase1IsStarted = false;
    _isWaitingForContinueCommand = false;
    _isWaitingForStabilityBeforePhase3 = false;
    _prices.clear();
    _affordablePrices.clear();
}

int MagicTimeMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    _tileForSpawnCount = 0;
    _cellForSpawnByTile.clear();
    _fakeBoostsList.clear();
    _lastBoostsList.clear();
    return BaseApiMech::TryPostLoad(level);
}

void MagicTimeMech::Start()
{
    ReactOnRoundGoalProgressChanged();
}

void MagicTimeMech::SetUnstable()
{
    // Set before the event, so that a handler asking IsStable already gets the new answer.
    _isStable = false;
    _hasBecomeUnstable.Raise();
}

void MagicTimeMech::ReactOnRoundGoalProgressChanged()
{
    if (_ignoreGoalEvents)
        return;
    const auto* goalMech = api->FindMech<GoalMech>();
    if (!goalMech || !goalMech->TestAllRoundGoalsCompleted())
        return;
    // Latched before phase 1 starts: a further goal report, even one raised from inside
    // StartPhase1, cannot start it again.
    _ignoreGoalEvents = true;
    StartPhase1();
}

void MagicTimeMech::StartPhase1()
{
    SetUnstable();
    _phase1IsStarted = true;
    // Never released: the round is over for the player.
    if (auto* inputMech = api->FindMech<InputMech>())
        inputMech->AddLockCount();
    if (auto* generatorMech = api->FindMech<GeneratorMech>())
        generatorMech->SetAllGeneratorsAsSimpleAllColor();
    // Set before the listeners hear of phase 1, so a view that sends the continue command from
    // within its callback is accepted.
    _isWaitingForContinueCommand = true;
    listeners.Notify(&IMagicTimeMechListener::OnMagicTimePhase1Started);
}

bool MagicTimeMech::OnContinueCommand()
{
    if (!_isWaitingForContinueCommand)
        return false;
    // Cleared first, so a second command returns false and phase 3 is not started twice.
    _isWaitingForContinueCommand = false;
    StartPhase3();
    return true;
}

void MagicTimeMech::StartPhase3()
{
    // Stable for the test below, quietly: phase 1 has nothing in flight.
    _isStable = true;
    // The mech stays stable while it waits, as its own unrest would hold off the stabilised
    // action. Leaving before the sums below means that a rerun adds no coins twice.
    if (!api->AreAllMechIsStable()) {
        _isWaitingForStabilityBeforePhase3 = true;
        api->SheduleUntilStabilisedAction([this] { StartPhase3(); });
        return;
    }
    _isWaitingForStabilityBeforePhase3 = false;
    const auto* turnMech = api->FindMech<TurnMech>();
    _spawnCounter = turnMech ? turnMech->TurnsCountBalance.LeftCount() : 0;
    BuildPriceList();

    for (Tile* tile : api->GetActivePageTiles()) {
        if (const BoostPrice* price = FindPrice(*tile)) {
            _finalCoins += price->coins;
            _lastBoostsList.push_back(price->mechId);
        }
    }
    GenerateFakeCoins();

    _state = State::FirstBlowing;
    // Has to be on before the first blow: OnBeforeTileKill throws if a tile dies in a running
    // state without it.
    SetHearsEveryTileKill(true);
    SetUnstable();
    if (!listeners.Empty()) {
        listeners.Notify(&IMagicTimeMechListener::LogBoosts, _lastBoostsList);
        listeners.Notify(&IMagicTimeMechListener::OnMagicTimePhase3Started);
    }
    api->ScheduleAction(BLOW_DURATION, [this] { PerformBlowStep(); });
}

void MagicTimeMech::BuildPriceList()
{
    _prices.clear();
    const std::pair<IBoostTileMech*, int> boostMechs[] = {
        {api->LineMech(), MechId::LINE},
        {api->JetMech(), MechId::JET},
        {api->BombMech(), MechId::BOMB},
        {api->ColorBombMech(), MechId::COLOR_BOMB},
    };
    // The boosters are found by their ids: a cross cast from the interface
    // walks each booster's whole hierarchy.
    for (const auto& [mech, mechId] : boostMechs)
        if (mech)
            _prices.push_back(BoostPrice{mech, mechId, turnsCost.ForMechId(mechId), coinsCost.ForMechId(mechId),
                                         api->FindMech<Match3Core::BaseMech>(mechId),
                                         mechId == MechId::COLOR_BOMB ? api->FindMech<ColorBombMech>() : nullptr});
}

// Matches by the tile's parent mech, so null means a tile without a parent or one that is not a
// priced booster. The pointer leads into _prices and holds until that list changes.
const MagicTimeMech::BoostPrice* MagicTimeMech::FindPrice(const Tile& tile) const
{
    const Match3Core::BaseMech* parent = tile.ParentMech();
    if (!parent)
        return nullptr;
    for (const BoostPrice& price : _prices)
        if (price.parentMech == parent)
            return &price;
    return nullptr;
}

// Each call overwrites the list the previous call returned, so use the result before asking again.
const std::vector<const MagicTimeMech::BoostPrice*>& MagicTimeMech::AffordablePrices(int turnCount)
{
    _affordablePrices.clear();
    for (const BoostPrice& price : _prices)
        if (price.turns <= turnCount)
            _affordablePrices.push_back(&price);
    return _affordablePrices;
}

void MagicTimeMech::GenerateFakeCoins()
{
    if (_prices.empty())
        return;
    const int minTurns = std::min_element(_prices.begin(), _prices.end(), [](const BoostPrice& a, const BoostPrice& b) {
                             return a.turns < b.turns;
                         })->turns;
    // A level may hold any turn count: uncapped, the estimate would draw a
    // booster for each of billions of turns and overflow the coins.
    int counter = std::min(_spawnCounter, MAX_ESTIMATED_TURNS);
    // A counter equal to the smallest price buys nothing more.
    while (minTurns < counter) {
        // Never empty here, because the loop runs only while the cheapest price is below the
        // counter. With the default prices and 5 turns, a bomb leaves 2 and a jet then leaves 0;
        // had a line been drawn instead of the jet, 1 would remain and the loop would stop.
        const std::vector<const BoostPrice*>& candidates = AffordablePrices(counter);
        const BoostPrice& chosen = *api->Random().ChooseFromList(candidates);
        _fakeBoostsList.push_back(chosen.mechId);
        counter -= chosen.turns;
        _finalCoins += chosen.coins;
        // A free booster would buy for ever.
        if (chosen.turns <= 0)
            break;
    }
}

// Fires at most one booster a call. True means that one was picked and told to fire, and the blow
// steps then come back after BLOW_DURATION.
bool MagicTimeMech::Blow()
{
    auto* hitMech = api->FindMech<HitMech>();
    // The active page's tiles from the last, read in the board's list rather
    // than a copy a step: the tests have no effects and a firing ends the
    // walk, so the cheap price test may go first.
    const std::vector<Tile*>& tiles = api->BoardTiles();
    for (auto it = tiles.rbegin(); it != tiles.rend(); ++it) {
        Tile* tile = *it;
        const BoostPrice* price = FindPrice(*tile);
        if (!price || !api->IsPosOnCurrentActivePage(tile->NearestGridCell())
            || (hitMech && !hitMech->TestTileHitAllowed(tile)))
            continue;
        if (ColorBombMech* colorBombMech = price->colorBombMech)
            colorBombMech->TryTriggerTileWithoutSwap(*tile);
        else
            price->mech->TryTriggerTile(*tile);
        return true;
    }
    return false;
}

void MagicTimeMech::PerformBlowStep()
{
    if (_state == State::Ended)
        return;
    if (Blow()) {
        api->ScheduleAction(BLOW_DURATION, [this] { PerformBlowStep(); });
        return;
    }
    // Declares itself at rest so that its own flag does not keep the stabilised action waiting.
    // The board is searched again once it has settled, since falling tiles may bring another
    // booster into reach.
    _isStable = true;
    api->SheduleUntilStabilisedAction([this] { PerformStableBlowStep(); });
}

void MagicTimeMech::PerformStableBlowStep()
{
    if (_state == State::Ended)
        return;
    if (Blow()) {
        api->ScheduleAction(BLOW_DURATION, [this] { PerformBlowStep(); });
        return;
    }
    // The first pass goes on to spend the turns; in the second, finding nothing at rest is the
    // natural end.
    if (_state == State::FirstBlowing) {
        _isStable = false;
        _state = State::Spawning;
        api->ScheduleAction(GENERATE_DURATION, [this] { PerformGenerationStep(); });
        return;
    }
    // Must precede End, which passes the flag to the listeners.
    _magicTimeSkipped = false;
    End();
}

// Generation does not wait for landings: boosters made at 0, 150 and 300 ms land at 1010, 1160 and
// 1310 ms, so up to seven are on their way at once.
void MagicTimeMech::PerformGenerationStep()
{
    if (_state == State::Ended)
        return;
    if (Tile* tile = GenerateTileToNextSpawn())
        api->ScheduleAction(SPAWN_DELAY, [this, tile] { PerformSpawnStep(tile); });
    if (_state == State::Spawning)
        api->ScheduleAction(GENERATE_DURATION, [this] { PerformGenerationStep(); });
    else
        TryFinishSpawn();
}

Tile* MagicTimeMech::GenerateTileToNextSpawn()
{
    auto* spawnMech = api->FindMech<SpawnMech>();
    std::vector<BoardCell*>& usedCells = _usedCells;
    usedCells.clear();
    // Landed boosters stay in this list too, so their cells are also handed over as used.
    for (const PendingSpawn& spawn : _cellForSpawnByTile)
        usedCells.push_back(spawn.cell);
    BoardCell* cell = spawnMech ? spawnMech->TryFindCellToSpawnSomething(&usedCells, nullptr) : nullptr;
    const std::vector<const BoostPrice*>& candidates = AffordablePrices(_spawnCounter);
    // Either lack ends generation. With the default prices and 4 turns, a bomb leaves 1, a line
    // leaves 0 and the next step finds nothing to buy. Without a free cell, the turns left stay
    // unspent in _spawnCounter.
    if (!cell || candidates.empty()) {
        _state = State::WaitingForLastSpawn;
        return nullptr;
    }
    const BoostPrice& chosen = *api->Random().ChooseFromList(candidates);
    _spawnCounter -= chosen.turns;
    Tile& tile = chosen.mech->CreateTile();
    _cellForSpawnByTile.push_back(PendingSpawn{&tile, cell});
    ++_tileForSpawnCount;
    listeners.Notify(&IMagicTimeMechListener::OnSpawnTileGenerated, *cell);
    return &tile;
}

void MagicTimeMech::PerformSpawnStep(Tile* tile)
{
    if (_state == State::Ended)
        return;
    const auto spawn = std::find_if(_cellForSpawnByTile.begin(), _cellForSpawnByTile.end(),
                                    [tile](const PendingSpawn& item) { return item.tile == tile; });
    auto* spawnMech = api->FindMech<SpawnMech>();
    if (spawn != _cellForSpawnByTile.end() && spawnMech) {
        BoardCell& cell = *spawn->cell;
        if (BoostTileSpawner::SpawnReplacingFixedTile(*api, *spawnMech, *tile, cell) && !listeners.Empty())
            listeners.Notify(&IMagicTimeMechListener::OnTileSpawnedInCell, *tile, cell);
    }
    // Counted down even when the booster was not placed; otherwise the count would never reach 0
    // and the second pass would not begin.
    --_tileForSpawnCount;
    TryFinishSpawn();
}

void MagicTimeMech::TryFinishSpawn()
{
    // An empty count alone is not enough: while turns remain and the state is still Spawning, more
    // boosters may come. WaitingForLastSpawn overrides the turns, which matters when the cells ran
    // out first.
    if (_tileForSpawnCount != 0 || (_spawnCounter >= 1 && _state != State::WaitingForLastSpawn))
        return;
    _state = State::SecondBlowing;
    api->ScheduleAction(LAST_SPAWN_TO_BLOW_DELAY, [this] { PerformBlowStep(); });
}

void MagicTimeMech::End()
{
    // Only a running magic time ends: never before the goals are complete,
    // never twice.
    if (!_phase1IsStarted || _state == State::Ended)
        return;
    if (!listeners.Empty()) {
        const auto* turnMech = api->FindMech<TurnMech>();
        const int current = turnMech ? turnMech->TurnsCountBalance.CurrentCount : 0;
        const int left = turnMech ? turnMech->TurnsCountBalance.LeftCount() : 0;
        listeners.Notify(&IMagicTimeMechListener::OnEndCalled, _magicTimeSkipped, _fakeBoostsList, current, left);
    }
    // StartPhase3 is already scheduled and does not test for Ended, so ending now would let it
    // start the bonus afterwards.
    if (_isWaitingForStabilityBeforePhase3)
        return;
    // Skipped while the continue command was awaited: it comes too late now.
    _isWaitingForContinueCommand = false;
    // An estimate of 12 against 15 coins from fired boosters pays 15; after an early skip with
    // only 4 fired, the 12 stand.
    _finalCoins = std::max(_finalCoins, _alternativeCoins);
    _isStable = true;
    // Set before the events, so a handler that calls End again returns at the top.
    _state = State::Ended;
    _hasBecomeStable.Raise();
    _magicTimeEnded.Raise();
    listeners.Notify(&IMagicTimeMechListener::OnMagicTimePhase3Ended);
}

void MagicTimeMech::OnBeforeTileKill(Tile& tileToKill, bool /*isSilent*/)
{
    // Skipped before its blows began, it ended holding nothing a kill concerns.
    if (_state == State::Inactive || (_state == State::Ended && !HearsEveryTileKill()))
        return;
    if (!HearsEveryTileKill())
        throw Match3Core::M3Exception(*this, "magic time runs but the mech said it hears no tile kills!");
    if (const BoostPrice* price = FindPrice(tileToKill)) {
        listeners.Notify(&IMagicTimeMechListener::OnBoostTileTrigger, tileToKill, *price->mech);
        // Kills after the end may still add here, but End has already settled _finalCoins.
        _alternativeCoins += price->coins;
    }
}

} // namespace Norvellan::Match3
