/*
 * Plays child tweens and callbacks from one list sorted by start time. The adding methods check
 * that the sequence is unstarted, adopt the tween and place it, growing the loop duration to fit.
 * Advance turns a step of the loop position into a span of local time, moves the children it
 * touches with MoveTo and fires the callbacks it crosses, in list order going forward and in
 * reverse going back. A callback may kill the sequence in the middle of this, so the loops recheck
 * IsActive and ReleaseOnKill parks the items while one is firing.
 */
#include "Tween/Sequence.h"

#include "Core/Log.h"

#include <algorithm>
#include <string>

namespace Engine {

// The ease bends the whole time line through LocalTime, so the global default ease would distort
// the children's timing.
Sequence::Sequence() { SetEase(EEase::Linear); }

Sequence::~Sequence() = default;

bool Sequence::CanAdd(const char* operation) const
{
    if (!IsActive() || IsStarted()) {
        Log::Warning(std::string("Sequence.") + operation + ": the sequence has already started or was killed");
        return false;
    }
    return true;
}

// Ties the tween to this sequence and writes duration (delay plus all loops) on success; on
// refusal neither the tween nor duration is changed.
bool Sequence::Adopt(const TweenPtr& tween, float& duration)
{
    if (!tween) {
        Log::Warning("Sequence: a null tween can't be added");
        return false;
    }
    if (tween.get() == this || !tween->IsActive() || tween->IsNested() || tween->IsStarted()) {
        Log::Warning("Sequence: only a fresh tween that is in no other sequence can be added");
        return false;
    }
    // Endless loops have an infinite total, which would make the sequence's own length infinite.
    if (tween->_loops < 0) {
        Log::Warning("Sequence: a tween with endless loops plays its loop once inside a sequence");
        tween->_loops = 1;
    }
    tween->_parent = this;
    tween->_playing = true;
    duration = tween->_delay + tween->TotalDuration();
    return true;
}

void Sequence::Place(Item item)
{
    // upper_bound lands after equal starts, so items at the same time run in the order they were
    // placed.
    auto at = std::upper_bound(_items.begin(), _items.end(), item.start,
        [](float start, const Item& other) { return start < other.start; });
    _lastStart = item.start;
    SetLoopDuration(std::max(LoopDuration(), item.start + item.duration));
    _items.insert(at, std::move(item));
}

// Shifting all starts by the same amount keeps the list sorted.
void Sequence::ShiftAll(float seconds)
{
    for (auto& item : _items)
        item.start += seconds;
    _lastStart += seconds;
    SetLoopDuration(LoopDuration() + seconds);
}

Sequence& Sequence::Append(TweenPtr tween) { return Insert(LoopDuration(), std::move(tween)); }

// _lastStart includes the last item's own delay, so the joined tween counts from when that item
// begins to move.
Sequence& Sequence::Join(TweenPtr tween) { return Insert(_lastStart, std::move(tween)); }

Sequence& Sequence::Insert(float atPosition, TweenPtr tween)
{
    float duration = 0.0f;
    // CanAdd comes first, so a refused call doesn't leave the tween adopted.
    if (!CanAdd("Insert") || !Adopt(tween, duration))
        return *this;
    // The tween's own delay becomes part of its place on the time line.
    float start = std::max(0.0f, atPosition) + tween->_delay;
    tween->_delay = 0.0f;
    // This is duration without the delay. Appending a tween of delay 0.5 and length 1 to a
    // sequence of length 2 gives start 2.5, length 1 and a new end of 3.5.
    float length = duration - (start - std::max(0.0f, atPosition));
    Place(Item{start, length, std::move(tween), nullptr});
    return *this;
}

Sequence& Sequence::Prepend(TweenPtr tween)
{
    float duration = 0.0f;
    if (!CanAdd("Prepend") || !Adopt(tween, duration))
        return *this;
    float delay = tween->_delay;
    tween->_delay = 0.0f;
    // The others move by delay plus length, so none starts before the new item and the front
    // insert keeps the order. _lastStart is set afterwards because ShiftAll moves it too.
    ShiftAll(duration);
    Item item{delay, duration - delay, std::move(tween), nullptr};
    _items.insert(_items.begin(), std::move(item));
    _lastStart = delay;
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (CanAdd("AppendInterval")) {
        // A following Join starts together with the interval, not after it.
        _lastStart = LoopDuration();
        SetLoopDuration(LoopDuration() + std::max(0.0f, seconds));
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds)
{
    if (CanAdd("PrependInterval"))
        ShiftAll(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(LoopDuration(), std::move(callback)); }

Sequence& Sequence::PrependCallback(Callback callback)
{
    if (CanAdd("PrependCallback")) {
        // Takes no time, so nothing shifts; it goes ahead of the other items at 0 and fires before
        // them.
        _items.insert(_items.begin(), Item{0.0f, 0.0f, nullptr, std::move(callback)});
        _lastStart = 0.0f;
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback)
{
    if (CanAdd("InsertCallback"))
        Place(Item{std::max(0.0f, atPosition), 0.0f, nullptr, std::move(callback)});
    return *this;
}

// Yoyo loops and some curves make local time fall while the position rises, so Advance picks its
// direction from local times, not positions.
float Sequence::LocalTime(int loopIndex, float position) const { return LoopDuration() * EasedFraction(loopIndex, position); }

void Sequence::Advance(int loopIndex, float fromPos, float toPos, bool loopStart)
{
    float t0 = LocalTime(loopIndex, fromPos);
    float t1 = LocalTime(loopIndex, toPos);
    if (LoopDuration() <= 0.0f)
        t0 = t1 = 0.0f;
    // Items may kill the sequence from a callback: stop touching them then.
    if (t1 > t0 || (t1 == t0 && loopStart)) {
        for (std::size_t i = 0; i < _items.size() && IsActive(); ++i) {
            Item& item = _items[i];
            if (item.callback) {
                // The span leaves out t0 and includes t1, so a callback on a frame border fires
                // once: stepping 1 to 2 fires one at 2, while one at 1 belonged to the step
                // before. At a loop start t0 counts too, or a callback at 0 would be missed.
                bool passed = (item.start > t0 || (loopStart && item.start >= t0)) && item.start <= t1;
                if (passed)
                    FireItem(item.callback);
                continue;
            }
            if (t1 < item.start)
                continue;
            float local = std::min(t1 - item.start, item.duration);
            // A finished child stays as it is: its target may be gone by now.
            if (item.tween->_complete && local >= item.duration)
                continue;
            TweenPtr child = item.tween; // a callback may kill the sequence meanwhile
            child->MoveTo(local);
        }
    } else if (t1 < t0) {
        // In reverse order the earliest item writes last, so it decides the value where several
        // share a target.
        for (std::size_t n = _items.size(); n > 0 && IsActive(); --n) {
            Item& item = _items[n - 1];
            if (item.callback) {
                if (item.start >= t1 && item.start < t0)
                    FireItem(item.callback);
                continue;
            }
            // A child that never started has changed nothing and must not capture its start value
            // now.
            if (!item.tween->_started)
                continue;
            float local = std::clamp(t1 - item.start, 0.0f, item.duration);
            // A backward step must not push a child forward to the wanted time.
            if (item.tween->_fullPosition <= local && !item.tween->_complete)
                continue;
            TweenPtr child = item.tween;
            child->MoveTo(local);
        }
    }
}

void Sequence::FireItem(const Callback& callback)
{
    if (!callback || _silentDepth != 0)
        return;
    // Run where it lies, not from a copy (which would allocate each time): a
    // kill from inside it parks the items until the outermost one returns.
    struct Firing {
        Sequence& sequence;
        ~Firing()
        {
            if (--sequence._firing == 0)
                sequence._released.clear();
        }
    };
    ++_firing;
    // The destructor does the count and clean-up, so they happen even if the callback throws.
    const Firing firing{*this};
    callback();
}

void Sequence::RewindForLoop()
{
    for (std::size_t n = _items.size(); n > 0; --n) {
        Item& item = _items[n - 1];
        if (!item.tween || !item.tween->_started)
            continue;
        // MoveTo returns at once for a completed zero-length tween, so the flag is cleared
        // directly.
        if (item.tween->LoopDuration() <= 0.0f)
            item.tween->_complete = false; // plays again in the new loop
        else
            item.tween->MoveTo(0.0f);
    }
}

void Sequence::ReleaseOnKill()
{
    std::vector<Item> items;
    // The list is emptied before the children die, so a kill callback that reaches this sequence
    // can't disturb the loop. DoKill is called directly because Kill refuses a tween with a
    // parent.
    items.swap(_items);
    for (auto& item : items)
        if (item.tween)
            item.tween->DoKill();
    // The whole buffer is parked, not its items moved out: a small callback
    // runs from inside its function object, which must stay where it lies.
    // A sequence is killed once, so nothing is parked already.
    if (_firing > 0)
        _released = std::move(items);
}

} // namespace Engine
