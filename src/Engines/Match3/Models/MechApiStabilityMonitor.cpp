#include "Engines/Match3/Models/MechApiStabilityMonitor.h"

#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/MechApiHookCalls.h"
#include "Engines/Match3/Models/MechApiHooks.h"
#include "Engines/Match3/Models/Mechs/Hooks/IDestabilizationReactMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizableMech.h"
#include "Engines/Match3/Models/Mechs/Hooks/IStabilizationReactMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

bool MechApiStabilityMonitor::AreAllMechsStable() const
{
    // The queued tasks first: asked after every step, and while a round
    // moves there nearly always are some (the mechs' answers are plain reads).
    if (_api.TimeLine().HasTasks())
        return false;
    // A round at rest is asked again by the host and by the reactions.
    if (_foundStable && _stableAtNotices == _instabilityNotices) {
        if constexpr (CROSS_CHECK_INSTABILITY_NOTICES)
            if (!AskEveryMechStable())
                throw Match3Core::M3Exception(_api, "a mech found stable turned unstable without saying so!");
        return true;
    }
    const bool stable = AskEveryMechStable();
    _foundStable = stable && _listening;
    _stableAtNotices = _instabilityNotices;
    return stable;
}

bool MechApiStabilityMonitor::AskEveryMechStable() const
{
    return CallHookMechs<16>(_hooks.Of<IStabilizableMech>(),
                             [](const IStabilizableMech& mech) { return mech.IsStable(); });
}

void MechApiStabilityMonitor::OnStabilised()
{
    // Most signals come while tasks are queued: nothing to do then.
    if (_api.TimeLine().HasTasks())
        return;
    // A stabilisation handled inside a reaction counts as a notice: what its
    // queued actions change is asked again.
    ++_instabilityNotices;
    const unsigned generation = _clearGeneration;
    const std::vector<IStabilizationReactMech*>& reactors = _hooks.Of<IStabilizationReactMech>();
    while (AreAllMechsStable()) {
        if (!_actionsAfterStabilisation.empty()) {
            std::function<void()> action = std::move(_actionsAfterStabilisation.front());
            _actionsAfterStabilisation.pop_front();
            action();
            if (generation != _clearGeneration)
                return;
            continue;
        }
        // By index: a reaction may clear the round, which empties the list.
        // Between reactions the mechs are asked again only after a notice.
        for (std::size_t i = 0; i < reactors.size(); ++i) {
            reactors[i]->ReactOnSystemStabilization();
            if (generation != _clearGeneration || !AreAllMechsStable())
                return;
        }
        if (LevelRound* round = _api.GetLevelRound())
            round->listeners.Notify(&ILevelRoundListener::OnAllMechStabilized);
        return;
    }
}

void MechApiStabilityMonitor::TellDestabilised()
{
    const unsigned generation = _clearGeneration;
    if constexpr (CROSS_CHECK_INSTABILITY_NOTICES) {
        const LevelRound* round = _api.GetLevelRound();
        if (_roundListeners != (round ? &round->listeners : nullptr))
            throw Match3Core::M3Exception(_api, "the monitor reads another round's listeners!");
    }
    if (_roundListeners)
        _roundListeners->ForEach([](ILevelRoundListener& listener) {
            if (listener.HearsMechDestabilised() || CROSS_CHECK_INSTABILITY_NOTICES)
                listener.OnMechDestabilised();
        });
    // Read after the listener: it may have given a reactor work.
    if (_hearingReactorCount == 0 && !CROSS_CHECK_INSTABILITY_NOTICES)
        return;
    TellDestabilisationReactors(generation);
}

void MechApiStabilityMonitor::TellDestabilisationReactors(unsigned generation)
{
    const std::vector<IDestabilizationReactMech*>& reactors = _hooks.Of<IDestabilizationReactMech>();
    if constexpr (CROSS_CHECK_INSTABILITY_NOTICES) {
        int hearing = 0;
        for (const IDestabilizationReactMech* reactor : reactors)
            hearing += reactor->HearsDestabilisation() ? 1 : 0;
        if (hearing != _hearingReactorCount)
            throw Match3Core::M3Exception(_api, "the count of destabilisation reactors that hear is off!");
    }
    // Development builds tell the idle reactors too: they fault when they
    // find something to do.
    for (std::size_t i = 0; i < reactors.size() && generation == _clearGeneration; ++i)
        if (reactors[i]->HearsDestabilisation() || CROSS_CHECK_INSTABILITY_NOTICES)
            reactors[i]->HandleAllMechDestabilized();
}

void MechApiStabilityMonitor::Start()
{
    if (LevelRound* round = _api.GetLevelRound())
        _roundListeners = &round->listeners;
    _listening = true;
    _foundStable = false;
    for (IStabilizableMech* mech : _hooks.Of<IStabilizableMech>()) {
        _subscriptions.emplace_back(mech->HasBecomeStable(), [this] { OnStabilised(); });
        if (mech->_tellsMonitorStraight)
            mech->_straightMonitor = this;
        else
            _subscriptions.emplace_back(mech->HasBecomeUnstable(), [this] { OnDestabilised(); });
    }
    DetachHearingCount();
    for (IDestabilizationReactMech* reactor : _hooks.Of<IDestabilizationReactMech>())
        reactor->_hearsDestabilisation.CountIn(&_hearingReactorCount);
}

void MechApiStabilityMonitor::DetachHearingCount()
{
    for (IDestabilizationReactMech* reactor : _hooks.Of<IDestabilizationReactMech>())
        reactor->_hearsDestabilisation.CountIn(nullptr);
    _hearingReactorCount = 0;
}

void MechApiStabilityMonitor::Clear()
{
    ++_clearGeneration;
    _roundListeners = nullptr;
    _listening = false;
    _foundStable = false;
    // The mechs are still alive: they stop counting and telling here.
    DetachHearingCount();
    for (IStabilizableMech* mech : _hooks.Of<IStabilizableMech>())
        mech->_straightMonitor = nullptr;
    _subscriptions.clear();
    _actionsAfterStabilisation.clear();
}

} // namespace Norvellan::Match3
