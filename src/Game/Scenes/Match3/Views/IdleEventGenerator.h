#pragma once

#include <cstdint>

namespace Norvellan::Game {

class M3GfxAnimation;

// Plays an element view's idle animation at random intervals on the view
// timeline while active. Only the latest scheduled event may fire: every
// activation or event bumps the id, so an event left pending by a
// deactivation or a newer activation finds itself stale and is dropped.
class IdleEventGenerator {
public:
    class IIdleEventHandler {
    public:
        virtual ~IIdleEventHandler() = default;
        virtual void HandleIdleEvent() = 0;
    };
    // A view that starts its idle animations itself at times.
    class IIdleEventHooker {
    public:
        virtual ~IIdleEventHooker() = default;
        // True when the hooker takes over this start.
        virtual bool HookIdleEventGeneratorActivation() = 0;
        virtual bool HookIdleEventGeneratorDeactivation() = 0;
    };

    static constexpr float MIN_ALLOWED_DELAY = 0.1f;

    // Throws std::invalid_argument "invalid delay values!" when the minimum
    // is below 0.1 s or the maximum below the minimum.
    IdleEventGenerator(IIdleEventHandler& handler, float minDelayBetweenEvents, float maxDelayBetweenEvents);
    ~IdleEventGenerator();
    IdleEventGenerator(const IdleEventGenerator&) = delete;
    IdleEventGenerator& operator=(const IdleEventGenerator&) = delete;

    void SetHooker(IIdleEventHooker* hooker) { _hooker = hooker; }
    void Activate();
    // The first event may come after as little as 0.1 s.
    void ActivateWithProgress();
    // The same as Activate, shaped as an animation's completion callback.
    void Activate(M3GfxAnimation& anim);
    void Deactivate();
    void Clear();
    void Dispose();

    bool IsActive() const { return _isActive; }
    int CurrentEventId() const { return _currentEventId; }

private:
    void Activate(bool withProgress);
    void ScheduleNextEvent(bool withProgress);
    void GenerateEvent(int eventId);

    IIdleEventHandler* _handler;
    IIdleEventHooker* _hooker = nullptr;
    float _minDelay;
    float _maxDelay;
    bool _isActive = false;
    int _currentEventId = 0;
    // Pending timeline actions name the generator by this number, which
    // finds nothing once it is gone: one outliving the generator does nothing.
    std::uint64_t _serial;
};

} // namespace Norvellan::Game
