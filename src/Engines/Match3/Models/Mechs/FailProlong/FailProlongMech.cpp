/*
 * Handles the offer to prolong play: a request stores a callback and notifies the listeners, and
 * the answer applies the chosen boosts and passes the decision to that callback. The stored
 * callback is what marks an offer as open. Boost tiles placed along the way are gathered in
 * _boostSpawns and reported once the decision has been announced.
 */
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/Spawn/BoostTileSpawner.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMechState.h"
#include "Engines/Match3/Models/Mechs/FailProlong/IFailProlongMechListener.h"
#include "Engines/Match3/Models/Mechs/Spawn/SpawnMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Models/TypedState.h"

namespace Norvellan::Match3 {

void FailProlongMech::Load(Match3Core::BaseLevel& /*level*/)
{
    _failCount = 0;
    _onDecisionDone = nullptr;
    _appliedBoostTypes.clear();
}

std::unique_ptr<Match3Core::BaseMechState> FailProlongMech::CreateState()
{
    return std::make_unique<FailProlongMechState>();
}

void FailProlongMech::SaveState(Match3Core::BaseMechState& state)
{
    Match3Core::TypedState<FailProlongMechState>(*this, state).failCount = _failCount;
}

void FailProlongMech::LoadState(const Match3Core::BaseMechState& state)
{
    _failCount = Match3Core::TypedState<FailProlongMechState>(*this, state).failCount;
}

void FailProlongMech::RequestForProlongDecision(std::function<void(bool)> onDone)
{
    _onDecisionDone = std::move(onDone);
    ++_failCount;
    listeners.Notify(&IFailProlongMechListener::OnProlongDecisionRequested);
}

bool FailProlongMech::OnProlongAnswer(bool prolongAccepted, std::span<const StartAndFailBoostsType> boostTypes)
{
    // Once an answer has gone through the callback is empty, so a repeated one ends here and
    // applies no boosts twice.
    if (!_onDecisionDone)
        return false;

    _boostSpawns.clear();
    if (prolongAccepted) {
        std::vector<StartAndFailBoostsType> applied;
        // Boosts that fail are left out without stopping the rest: for Moves and None, Moves alone
        // is kept if it took.
        for (const StartAndFailBoostsType boostType : boostTypes)
            if (ApplyBoost(boostType))
                applied.push_back(boostType);
        // Nothing took: nothing changed either, so the offer simply stays open.
        if (applied.empty())
            return false;
        _appliedBoostTypes = std::move(applied);
    }

    listeners.Notify(&IFailProlongMechListener::OnProlongDecisionDone);
    if (prolongAccepted) {
        api->OnAssistActionUsed();
        if (!listeners.Empty())
            for (const BoostSpawn& spawn : _boostSpawns)
                listeners.Notify(&IFailProlongMechListener::OnFailBoostSpawn, *spawn.cell, *spawn.tile);
    }
    _boostSpawns.clear();

    // The member is emptied before the call, so a new request made inside the callback survives;
    // clearing it afterwards would wipe that request. The explicit null is needed because a
    // moved-from std::function has an unspecified value.
    auto onDone = std::move(_onDecisionDone);
    _onDecisionDone = nullptr;
    onDone(prolongAccepted);
    return true;
}

bool FailProlongMech::ApplyBoost(StartAndFailBoostsType boostType)
{
    switch (boostType) {
    case StartAndFailBoostsType::Moves:
        if (auto* turnMech = api->FindMech<TurnMech>()) {
            turnMech->AddExtraAvailableTurns(EXTRA_TURNS_FOR_MOVES);
            return true;
        }
        return false;
    case StartAndFailBoostsType::ColorBomb:
        return SetBoostMechOnBoard(api->ColorBombMech());
    case StartAndFailBoostsType::BombAndRocket: {
        // Two separate calls, since joining them directly with || would skip the bomb once the
        // line was placed. One success of the two is enough to count as applied.
        const bool linePlaced = SetBoostMechOnBoard(api->LineMech());
        const bool bombPlaced = SetBoostMechOnBoard(api->BombMech());
        return linePlaced || bombPlaced;
    }
    // Neither has an effect here, so accepting with nothing but these leaves the offer open.
    case StartAndFailBoostsType::None:
    case StartAndFailBoostsType::DoubleJet:
        return false;
    }
    return false;
}

bool FailProlongMech::SetBoostMechOnBoard(IBoostTileMech* boostTileMech)
{
    auto* spawnMech = api->FindMech<SpawnMech>();
    if (boostTileMech == nullptr || spawnMech == nullptr)
        return false;
    BoardCell* cell = spawnMech->TryFindCellToSpawnSomething();
    if (cell == nullptr) {
        Engine::Log::Error("Не найдена ячейка чтобы сгенерировать буст при попытке пролонгации игрового процесса!");
        return false;
    }
    Tile& tile = boostTileMech->CreateTile();
    if (!BoostTileSpawner::SpawnReplacingFixedTile(*api, *spawnMech, tile, *cell))
        return false;
    // Recorded after the spawn succeeded, so listeners do not hear of a tile that failed to get
    // onto the board.
    _boostSpawns.push_back(BoostSpawn{cell, &tile});
    return true;
}

} // namespace Norvellan::Match3
