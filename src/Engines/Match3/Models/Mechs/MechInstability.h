#pragma once

#include "Core/Event.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

// The count of an element's processes under way, behind its IStabilizableMech
// face: the unstable event when the count leaves 0, the stable one when it
// comes back. A removal below 0 is an engine fault of the owner.
class MechInstability {
public:
    bool IsStable() const { return _count == 0; }
    int Count() const { return _count; }
    Engine::Event<>& HasBecomeStable() { return _hasBecomeStable; }
    Engine::Event<>& HasBecomeUnstable() { return _hasBecomeUnstable; }

    // alongAdd runs with the count raised, before the event.
    template <class TAlong>
    void Add(TAlong alongAdd)
    {
        const bool wasStable = _count == 0;
        ++_count;
        alongAdd();
        if (wasStable)
            _hasBecomeUnstable.Raise();
    }
    void Add()
    {
        Add([] {});
    }
    // alongRemove runs with the count lowered, before the event.
    template <class TAlong>
    void Remove(const Match3Core::M3SenderTitle& owner, TAlong alongRemove)
    {
        if (_count <= 0)
            throw Match3Core::M3Exception(owner, "Instability count error!");
        --_count;
        alongRemove();
        if (_count == 0)
            _hasBecomeStable.Raise();
    }
    void Remove(const Match3Core::M3SenderTitle& owner)
    {
        Remove(owner, [] {});
    }
    // Forgets the count, raising nothing (the round is going).
    void Reset() { _count = 0; }

private:
    int _count = 0;
    Engine::Event<> _hasBecomeStable;
    Engine::Event<> _hasBecomeUnstable;
};

} // namespace Norvellan::Match3
