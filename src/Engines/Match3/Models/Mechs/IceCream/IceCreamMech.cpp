/*
 * Runs the ice-cream stands from load to removal. A hit, or the progression without one, goes to
 * the stand, which empties at most one socket; the mech then notifies listeners, steps the goal
 * and, after the last socket, schedules the removal. The filled count of a stand must always match
 * its sockets' flags, as it decides whether the stand still reacts. Snapshots keep fills by stand
 * idx, not the hit sources.
 */
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMech.h"

#include "Engines/Match3/Models/LevelLoadingResultCode.h"
#include "Engines/Match3/Models/Mechs/Generator/Levels/GeneratorLevelMech.h"
#include "Engines/Match3/Models/Mechs/IceCream/IIceCreamMechListener.h"
#include "Engines/Match3/Models/Mechs/IceCream/IceCreamMechState.h"
#include "Engines/Match3/Models/Mechs/IceCream/Levels/IceCreamLevelMech.h"
#include "Engines/Match3Core/Models/TypedState.h"

#include <algorithm>

namespace Norvellan::Match3 {

IceCreamStand::IceCreamStand(const IceCreamLevelMech::IceCreamStand& levelStand, MechApi& api,
                             const std::vector<int>& generatableColorIds, int idx)
    : SquareObject({levelStand.Rect.TopRow(), levelStand.Rect.LeftCol()}, idx), _api(api)
{
    ClaimCells(api);
    // The level data has made sure an open socket has colours to draw from.
    for (const std::optional<int>& colorId : levelStand.ColorIds)
        Sockets.push_back({colorId ? *colorId : api.Random().ChooseFromList(generatableColorIds), true, 0});
    // Set before the weights are spread, which need the count; the colour draws above come first,
    // so changing the order changes what a given random sequence yields.
    _filledSocketCount = static_cast<int>(Sockets.size());
    SpreadJetWeights(_filledSocketCount, api.Random());
}

IceCreamStand::Socket* IceCreamStand::TryReactOnHit(const Hit* hit)
{
    // An emptied stand waiting for its removal ignores further hits.
    if (_filledSocketCount == 0)
        return nullptr;
    // No hit counts as a strong one. A weak hit of colour 0 empties nothing.
    if (!hit || hit->Strength() == HitStrength::Strong)
        return TryClearRandomSocket(hit);
    return hit->ColorId() == 0 ? nullptr : TryClearSocket(*hit);
}

IceCreamStand::Socket* IceCreamStand::TryClearSocket(const Hit& hit)
{
    // Source 0 means no source and is never blocked. If source 7 has emptied one socket, its next
    // hit returns null here, while source 8 may still empty another.
    const int sourceId = hit.SourceId();
    if (sourceId != 0
        && std::any_of(Sockets.begin(), Sockets.end(), [&](const Socket& socket) { return socket.hitSourceId == sourceId; }))
        return nullptr;
    for (Socket& socket : Sockets)
        if (socket.isFilled && socket.colorId == hit.ColorId())
            return &Empty(socket, sourceId);
    return nullptr;
}

IceCreamStand::Socket* IceCreamStand::TryClearRandomSocket(const Hit* hit)
{
    const int sourceId = hit ? hit->SourceId() : 0;
    int filled = 0;
    for (const Socket& socket : Sockets) {
        // Both checks run in one pass, and no random number is drawn when the source is refused.
        if (sourceId != 0 && socket.hitSourceId == sourceId)
            return nullptr;
        filled += socket.isFilled ? 1 : 0;
    }
    if (filled == 0)
        return nullptr;
    // Picks the k-th filled socket, counting from 0. With fills yes, no, yes, yes and k = 1, the
    // first socket lowers k to 0, the empty one is skipped without touching k, and the third is
    // emptied.
    int k = _api.Random().GetInt(filled);
    for (Socket& socket : Sockets)
        if (socket.isFilled && k-- == 0)
            return &Empty(socket, sourceId);
    return nullptr;
}

IceCreamStand::Socket& IceCreamStand::Empty(Socket& socket, int hitSourceId)
{
    // Callers pass a filled socket; emptying one twice would make the count fall below the flags.
    socket.isFilled = false;
    socket.hitSourceId = hitSourceId;
    --_filledSocketCount;
    return socket;
}

void IceCreamStand::SaveState(IceCreamStandState& state) const
{
    state.socketIsFilledValues.resize(Sockets.size());
    for (std::size_t i = 0; i < Sockets.size(); ++i)
        state.socketIsFilledValues[i] = Sockets[i].isFilled;
    state.filledSocketCount = _filledSocketCount;
}

void IceCreamStand::LoadState(const IceCreamStandState& state)
{
    // Stops at the shorter of the two lists, so a record of another size cannot run past the end.
    for (std::size_t i = 0; i < Sockets.size() && i < state.socketIsFilledValues.size(); ++i) {
        Sockets[i].isFilled = state.socketIsFilledValues[i];
        // The record holds no sources, so after a load a source that had emptied a socket may
        // empty one again.
        Sockets[i].hitSourceId = 0;
    }
    _filledSocketCount = state.filledSocketCount;
}

void IceCreamMech::Load(Match3Core::BaseLevel& level)
{
    SquareObjectMech::Load(level);
    // Read before the stands are created, because their constructor draws from this list. Without
    // a generator mech the list stays empty.
    const auto* generatorLevelMech = level.GetMech<GeneratorLevelMech>(true);
    _generatableColorIds = generatorLevelMech ? generatorLevelMech->GeneratableColorIds() : std::vector<int>{};
    CreateObjects(level.GetMech<IceCreamLevelMech>(Id()).Stands,
                  [this](const IceCreamLevelMech::IceCreamStand& levelStand, int idx) {
                      return std::make_unique<IceCreamStand>(levelStand, *api, _generatableColorIds, idx);
                  });
}

int IceCreamMech::TryPostLoad(Match3Core::BaseLevel& level)
{
    // Drawn colours pass by construction; this catches colours fixed in the level data. With an
    // empty list the first socket found fails.
    for (const IceCreamStand* stand : Stands())
        for (const IceCreamStand::Socket& socket : stand->Sockets)
            if (std::find(_generatableColorIds.begin(), _generatableColorIds.end(), socket.colorId)
                == _generatableColorIds.end())
                return LevelLoadingResultCode::INVALID_ICE_CREAM_COLOR;
    FindMainGoal();
    return SquareObjectMech::TryPostLoad(level);
}

void IceCreamMech::Dispose()
{
    SquareObjectMech::Dispose();
    _generatableColorIds.clear();
    EndListeners(listeners);
}

std::unique_ptr<Match3Core::BaseMechState> IceCreamMech::CreateState()
{
    auto state = std::make_unique<IceCreamMechState>();
    // One slot per stand of the level, removed ones too: a slot is keyed by idx.
    state->standStatesByIdx.resize(LevelObjectCount());
    // The records are sized ahead for every stand; SaveState fills in the flags and counts later.
    for (std::size_t idx = 0; idx < LevelObjectCount(); ++idx)
        state->standStatesByIdx[idx].socketIsFilledValues.resize(LevelObject(idx)->Sockets.size());
    return state;
}

void IceCreamMech::SaveState(Match3Core::BaseMechState& state)
{
    auto& typed = Match3Core::TypedState<IceCreamMechState>(*this, state);
    SaveObjects(typed.stands, typed.standStatesByIdx);
}

void IceCreamMech::LoadState(const Match3Core::BaseMechState& state)
{
    const auto& typed = Match3Core::TypedState<IceCreamMechState>(*this, state);
    LoadObjects(typed.stands, typed.standStatesByIdx);
}

void IceCreamMech::PerformStandReactionOnHit(IceCreamStand& stand, const Hit* hit)
{
    IceCreamStand::Socket* socket = stand.TryReactOnHit(hit);
    // Nothing was emptied, so neither the goal nor the listeners may hear of it.
    if (!socket)
        return;
    listeners.Notify(&IIceCreamMechListener::OnIceCreamStandDamaged, stand, *socket);
    StepGoal(1);
    if (stand.HasFilledSlots())
        return;
    // The stand stays in the list until the delay ends, so the action checks again that it is
    // still there and still empty.
    api->ScheduleAction(DELAY_BEFORE_STAND_REMOVAL, [this, target = &stand] {
        // A state loaded since may have filled it again.
        if (IsStanding(*target) && !target->HasFilledSlots())
            RemoveStand(*target);
    });
}

void IceCreamMech::UnoccupyCellTileSlot(BoardCell& targetCell)
{
    IceCreamStand* stand = At(targetCell);
    if (!stand)
        return;
    // Each pass empties one random socket without a source, so earlier hits cannot block it. A
    // stand of 6 with 2 left takes two passes; the second schedules the removal, so the cells are
    // not freed at once.
    for (std::size_t i = 0; i < stand->Sockets.size() && stand->HasFilledSlots(); ++i)
        PerformStandReactionOnHit(*stand, nullptr);
}

void IceCreamMech::RemoveStand(IceCreamStand& stand)
{
    // The stand is still used after leaving the list, by the listeners and for its cells, and
    // snapshots may point to it, so it must outlive this call.
    RemoveObject(stand);
    listeners.Notify(&IIceCreamMechListener::OnIceCreamStandDestroyed, stand);
    // The lock covers all the stand's cells while they are reported free and ends only afterwards.
    api->AddCellsLock(stand.OccupiedCells);
    api->OnCellTileSlotsUnoccupied(stand.OccupiedCells);
    api->RemoveCellsLock(stand.OccupiedCells);
}

} // namespace Norvellan::Match3
