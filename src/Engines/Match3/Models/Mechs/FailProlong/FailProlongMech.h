#pragma once

#include "Core/Observers.h"
#include "Engines/Match3/Models/MechApiFwd.h"
#include "Engines/Match3/Models/Mechs/FailProlong/IFailProlongMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/IFailProlongMechListener.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartAndFailBoostsInfo.h"
#include "Engines/Match3Core/Models/Mechs/BaseApiMech.h"

#include <functional>
#include <span>
#include <vector>

namespace Norvellan::Match3 {

class BoardCell;
class IBoostTileMech;
class IFailProlongMechListener;
class MechApi;
class Tile;

// The continuation offer when the turns have run out: the finish mech asks
// for a decision, the view opens the out-of-turns window, and the player's
// answer (the ANSWER_PROLONG input action) comes back here. An accepted
// answer applies what was bought: five more turns (Moves), a colour bomb
// (ColorBomb), a line and a bomb (BombAndRocket), each booster spawned into a
// cell the spawn mech picks.
//
// An accepted answer is taken only when some bought boost has an effect: a
// booster with no cell to go to, or a kind that does nothing here
// (DoubleJet, None), is not applied, and an answer whose boosts all fall
// through is refused (false, nothing changed, the request still open), so a
// player is never charged for nothing. AppliedBoostTypes tells which took.
class FailProlongMech final : public Match3Core::BaseApiMech<MechApi>, public IFailProlongMech {
public:
    static constexpr int EXTRA_TURNS_FOR_MOVES = 5;

    void Load(Match3Core::BaseLevel& level) override;
    void Dispose() override { EndListeners(listeners); }
    std::unique_ptr<Match3Core::BaseMechState> CreateState() override;
    void SaveState(Match3Core::BaseMechState& state) override;
    void LoadState(const Match3Core::BaseMechState& state) override;

    // Stores the callback, counts the request and tells the view.
    void RequestForProlongDecision(std::function<void(bool)> onDone);
    // False without an open request, and for an accepted answer of which no
    // boost took effect; else the view hears the decision is done, the boosts
    // apply in list order, and the callback gets the decision.
    bool OnProlongAnswer(bool prolongAccepted, std::span<const StartAndFailBoostsType> boostTypes) override;

    int FailCount() const { return _failCount; }
    bool HasPendingRequest() const { return static_cast<bool>(_onDecisionDone); }
    // The boosts of the last accepted answer that took effect, in list order.
    const std::vector<StartAndFailBoostsType>& AppliedBoostTypes() const { return _appliedBoostTypes; }

    Engine::Observers<IFailProlongMechListener> listeners;

private:
    struct BoostSpawn {
        BoardCell* cell;
        Tile* tile;
    };

    bool ApplyBoost(StartAndFailBoostsType boostType);
    // Spawns one booster of the mech into a cell the spawn mech picks; false
    // when there is no such mech or no cell.
    bool SetBoostMechOnBoard(IBoostTileMech* boostTileMech);

    int _failCount = 0;
    std::function<void(bool)> _onDecisionDone;
    std::vector<StartAndFailBoostsType> _appliedBoostTypes;
    // The view hears of the spawns after it heard the decision is done.
    std::vector<BoostSpawn> _boostSpawns;
};

} // namespace Norvellan::Match3
