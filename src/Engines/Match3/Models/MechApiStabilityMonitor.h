#pragma once

#include "Core/EventSubscription.h"
#include "Core/Observers.h"
#include "Engines/Match3/Models/ILevelRoundListener.h"
#include "Engines/Match3Core/Utils/M3CrossChecks.h"

#include <deque>
#include <functional>
#include <vector>

namespace Norvellan::Match3 {

class MechApi;
class MechApiHooks;

// Decides when the board is at rest (every stabilizable mech is stable and
// the timeline has no task) and what happens then: the actions queued for
// the next rest, the stabilisation reactors, the round listener. It hears
// the stabilizable mechs from Start to Clear; the timeline's notices reach it
// through the mech API, the timeline's listener.
class MechApiStabilityMonitor {
public:
    // Development builds ask every mech where the notices say none turned
    // unstable, and fault when one did.
    static constexpr bool CROSS_CHECK_INSTABILITY_NOTICES = Match3Core::CROSS_CHECKS;

    MechApiStabilityMonitor(const MechApi& api, const MechApiHooks& hooks) : _api(api), _hooks(hooks) {}
    MechApiStabilityMonitor(const MechApiStabilityMonitor&) = delete;
    MechApiStabilityMonitor& operator=(const MechApiStabilityMonitor&) = delete;

    // Every mech is asked only while a notice came since they were last all
    // found stable.
    bool AreAllMechsStable() const;
    // The mechs took saved states: what they were found to be counts no more.
    void ForgetStableAnswer() const { _foundStable = false; }
    // First in, first out; stability is not tested here.
    void ScheduleUntilStabilised(std::function<void()> action)
    {
        _actionsAfterStabilisation.push_back(std::move(action));
    }
    void OnStabilised();
    // Inline: gravity turns unstable at every move it starts, and nearly
    // always nobody hears it but the count.
    void OnDestabilised()
    {
        ++_instabilityNotices;
        if (_hearingReactorCount == 0 && !ListenerHearsDestabilisation() && !CROSS_CHECK_INSTABILITY_NOTICES)
            return;
        TellDestabilised();
    }

    // Listens to the stabilizable mechs the hooks hold.
    void Start();
    // Stops listening and drops the queue; a handler running now stops.
    void Clear();

private:
    const MechApi& _api;
    const MechApiHooks& _hooks;
    bool AskEveryMechStable() const;
    bool ListenerHearsDestabilisation() const
    {
        return _roundListeners && _roundListeners->Any([](const ILevelRoundListener& listener) {
            return listener.HearsMechDestabilised();
        });
    }
    void TellDestabilised();
    void TellDestabilisationReactors(unsigned generation);
    // The reactors stop counting their marks in _hearingReactorCount.
    void DetachHearingCount();

    std::vector<Engine::EventSubscription> _subscriptions;
    // Counts the mechs' instability signals and the stabilisations handled:
    // a mech that turns unstable says so, so while the count stays, mechs
    // found stable are stable still. Asked after each stabilisation reaction.
    unsigned _instabilityNotices = 0;
    // Every mech was found stable when the count was _stableAtNotices; only
    // from Start to Clear, where the notices come.
    mutable bool _foundStable = false;
    mutable unsigned _stableAtNotices = 0;
    bool _listening = false;
    std::deque<std::function<void()>> _actionsAfterStabilisation;
    // The destabilisation reactors with their mark up, kept by the reactors
    // from Start to Clear.
    int _hearingReactorCount = 0;
    // Counts Clear calls, so a handler whose reaction cleared the round stops.
    unsigned _clearGeneration = 0;
    // The round's listeners from Start to Clear (the round stays the same
    // then), else none.
    Engine::Observers<ILevelRoundListener>* _roundListeners = nullptr;
};

} // namespace Norvellan::Match3
