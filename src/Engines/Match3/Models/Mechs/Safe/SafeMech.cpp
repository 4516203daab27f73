/*
 * Runs the safes of a round: builds them from the level data, tests the safe goal against their
 * number, saves and restores them, and turns accepted hits into a lost level or a destroyed safe.
 * ReactOnRealHit makes that last choice; damage is reported from there, destruction from
 * OnObjectDestroyed.
 */
#include "Engines/Match3/Models/Mechs/Safe/SafeMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Safe/ISafeMechListener.h"
#include "Engines/Match3/Models/Mechs/Safe/Levels/SafeLevelMech.h"
#include "Engines/Match3/Models/Mechs/Safe/SafeMechState.h"
#include "Engines/Match3Core/Models/TypedState.h"

namespace Norvellan::Match3 {

Safe::Safe(const SafeLevelMech::Safe& levelSafe, MechApi& api, int idx)
    : HitDamagedSquare({levelSafe.Rect.TopRow(), levelSafe.Rect.LeftCol()}, levelSafe.Level, idx)
{
    ClaimCells(api);
    SpreadJetWeights(Level, api.Random());
}

void SafeMech::Load(Match3Core::BaseLevel& level)
{
    HitDamagedSquareMech::Load(level);
    CreateObjects(level.GetMech<SafeLevelMech>(Id()).Safes, [this](const SafeLevelMech::Safe& levelSafe, int idx) {
        return std::make_unique<Safe>(levelSafe, *api, idx);
    });
}

int SafeMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // The lookup must come before MainGoal() is read. Without a safe goal the count test is
    // skipped; with 3 safes a goal of 3 passes and a goal of 4 is refused.
    FindMainGoal();
    if (MainGoal() && MainGoal()->Progress.TotalCount > static_cast<int>(Safes().size()))
        return LevelLoadingResultCode::NOT_ENOUGH_SAFES;
    return HitDamagedSquareMech::TryPostLoad(level);
}

void SafeMech::Dispose()
{
    HitDamagedSquareMech::Dispose();
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> SafeMech::CreateState()
{
    auto state = std::make_unique<SafeMechState>();
    // One slot per safe of the level, destroyed ones too: a slot is keyed by idx.
    state->safeStatesByIdx.resize(LevelObjectCount());
    return state;
}

void SafeMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<SafeMechState>(*this, state);
    SaveObjects(typed.safes, typed.safeStatesByIdx);
}

// The state lists safes by pointer, not by copy, so it fits only the round whose safe objects it
// was saved from.
void SafeMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<SafeMechState>(*this, state);
    LoadObjects(typed.safes, typed.safeStatesByIdx);
}

void SafeMech::ReactOnRealHit(Safe& safe, Hit& hit)
{
    // A weak hit is neither counted nor kept: the same source may still strike.
    if (hit.Strength() == HitStrength::Weak || !safe.AllowsHitFromSource(hit.SourceId()))
        return;
    // Testing before lowering keeps a standing safe at level 1 or more: 3 goes to 2, then to 1,
    // and the next accepted hit destroys it. A safe loaded with level 0 goes at its first accepted
    // hit.
    if (safe.Level < 2) {
        DestroyObject(safe);
        return;
    }
    safe.DecrementLevel();
    listeners.Notify(&ISafeMechListener::OnSafeDamaged, safe);
}

void SafeMech::OnObjectDestroyed(Safe& safe)
{
    listeners.Notify(&ISafeMechListener::OnSafeDestroyed, safe);
}

} // namespace Norvellan::Match3
