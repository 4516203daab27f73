/*
 * Steps routines and keeps each one's pending wait until a later frame phase finds it due. Start
 * takes the first step at once; after that the two resume methods walk the entries and step those
 * whose wait is over. Ending or stopping a routine only marks its entry as finished, and Compact
 * removes marked entries when no resume pass or step still uses them. AdvanceClock has to come
 * before the frame's phases, since due times are compared with its values.
 */
#include "App/RoutineRunner.h"

#include "App/IRoutine.h"
#include "App/RoutineHost.h"
#include "Core/Log.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Engine {

// One started routine with the wait it is parked on. Entries are held by pointer, so a reference
// to one stays good when the list grows or is reordered.
struct RoutineRunner::Entry {
    std::uint64_t id = 0;
    RoutineHost* host = nullptr;
    // The started routine at the bottom, the nested routine being waited for on top.
    std::vector<RoutinePtr> stack;
    EWaitKind wait = EWaitKind::NextFrame;
    int armedFrame = 0;
    std::uint64_t armedPhase = 0;
    double resumeAt = 0.0;
    bool stepping = false;
    bool finished = false;
};

RoutineRunner::RoutineRunner() = default;

RoutineRunner::~RoutineRunner()
{
    // Runs before the entries are destroyed: a host owned by a routine's frame then finds no
    // runner and does not call Detach on one being torn down.
    for (RoutineHost* host : _hosts)
        host->_runner = nullptr;
}

void RoutineRunner::AdvanceClock(int frameCount, double gameTime, double realtime)
{
    _frameCount = frameCount;
    _gameTime = gameTime;
    _realtime = realtime;
}

RoutineHandle RoutineRunner::Start(RoutineHost* host, RoutinePtr routine)
{
    if (!routine)
        throw std::invalid_argument("Cannot start a null routine");
    auto owned = std::make_unique<Entry>();
    Entry& entry = *owned;
    entry.id = ++_lastId;
    entry.host = host;
    entry.stack.push_back(std::move(routine));
    // Listed before its first step, so that a StopAll made from within that step finds it.
    _entries.push_back(std::move(owned));
    const RoutineHandle handle(entry.id);
    // The first step's exception belongs to the caller; the entry is dropped.
    try {
        Step(entry);
    } catch (...) {
        entry.finished = true;
        _hasFinished = true;
        Compact();
        throw;
    }
    Compact();
    return handle;
}

// Runs the top routine until it asks for a wait that takes time, then arms it and returns true;
// false means the entry has ended. On an exception the callers mark the entry as finished, which
// ends the outer routines of the stack too.
bool RoutineRunner::Step(Entry& entry)
{
    entry.stepping = true;
    // The loop's top is released before this runs, so the entry is still flagged, and so kept by
    // Compact, while a routine's frame is freed.
    struct Clear {
        Entry& e;
        ~Clear() { e.stepping = false; }
    } clear{entry};
    while (!entry.finished) {
        // Held here so a routine that stops itself (or destroys its host) lives
        // to the end of its own step.
        RoutinePtr top = entry.stack.back();
        std::optional<Wait> wait = top->MoveNext();
        if (entry.finished)
            break;
        if (!wait) {
            entry.stack.pop_back();
            if (entry.stack.empty()) {
                entry.finished = true;
                _hasFinished = true;
            }
            // After a nested routine ends, the outer one takes its next step right away in this
            // same call, so no extra frame is lost.
            continue;
        }
        if (wait->Kind() == EWaitKind::Routine) {
            if (!wait->Nested())
                throw std::invalid_argument("A routine waited for a null routine");
            entry.stack.push_back(wait->Nested());
            continue;
        }
        Arm(entry, *wait);
        return true;
    }
    return false;
}

void RoutineRunner::Arm(Entry& entry, const Wait& wait)
{
    entry.wait = wait.Kind();
    entry.armedFrame = _frameCount;
    entry.armedPhase = _endOfFramePhase;
    // At game time 2.0 a wait of 0.5 s gives 2.5, and the first frame phase at or past that
    // resumes it.
    if (wait.Kind() == EWaitKind::Seconds)
        entry.resumeAt = _gameTime + static_cast<double>(wait.Duration());
    else if (wait.Kind() == EWaitKind::RealtimeSeconds)
        entry.resumeAt = _realtime + static_cast<double>(wait.Duration());
}

void RoutineRunner::ResumeFrameWaits()
{
    Resume(EWaitKind::NextFrame);
}

void RoutineRunner::ResumeEndOfFrameWaits()
{
    // Raised before the walk: a wait armed at count 4 is due now at 5, while one armed again
    // during this walk holds 5 and stays until the next end of frame.
    ++_endOfFramePhase;
    Resume(EWaitKind::EndOfFrame);
}

void RoutineRunner::Resume(EWaitKind phase)
{
    ++_resumeDepth;
    // Routines started during this phase are appended behind the snapshot and
    // have already taken their first step.
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *_entries[i];
        if (entry.finished || entry.stepping)
            continue;
        bool due = false;
        if (phase == EWaitKind::EndOfFrame) {
            due = entry.wait == EWaitKind::EndOfFrame && entry.armedPhase < _endOfFramePhase;
        } else if (entry.armedFrame < _frameCount) {
            // A wait armed in frame 7 is first looked at in frame 8, so even a wait of zero
            // seconds lasts until the next frame.
            switch (entry.wait) {
            case EWaitKind::NextFrame:
                due = true;
                break;
            case EWaitKind::Seconds:
                due = _gameTime >= entry.resumeAt;
                break;
            case EWaitKind::RealtimeSeconds:
                due = _realtime >= entry.resumeAt;
                break;
            default:
                break;
            }
        }
        if (!due)
            continue;
        try {
            Step(entry);
        } catch (const std::exception& error) {
            entry.finished = true;
            _hasFinished = true;
            Log::Exception(error);
        } catch (...) {
            entry.finished = true;
            _hasFinished = true;
            Log::Error("A routine failed with an unknown exception");
        }
    }
    --_resumeDepth;
    Compact();
}

void RoutineRunner::Compact()
{
    // Resume walks by index up to a count taken earlier, so nothing may be erased until the
    // outermost pass is over.
    if (_resumeDepth > 0 || !_hasFinished)
        return;
    // Entries being stepped further up the stack (a routine that started
    // another routine) must outlive this call.
    const auto tail = std::stable_partition(
        _entries.begin(), _entries.end(), [](const std::unique_ptr<Entry>& e) { return !e->finished || e->stepping; });
    std::vector<std::unique_ptr<Entry>> ended(std::make_move_iterator(tail), std::make_move_iterator(_entries.end()));
    _entries.erase(tail, _entries.end());
    // A finished entry still being stepped was kept, so the flag stays set for the Compact that
    // follows its step.
    _hasFinished = std::any_of(_entries.begin(), _entries.end(), [](const auto& e) { return e->finished; });
    // Freed only now that the list is whole again: a routine's frame may own a
    // host, or anything else that stops or starts routines as it goes.
    ended.clear();
}

void RoutineRunner::Stop(const RoutineHost* host, RoutineHandle handle)
{
    if (!handle)
        return;
    for (auto& entry : _entries) {
        if (entry->id == handle.Id()) {
            if (entry->host == host && !entry->finished) {
                entry->finished = true;
                _hasFinished = true;
                Compact();
            }
            return;
        }
    }
}

void RoutineRunner::Stop(const RoutineHost* host, const IRoutine* routine)
{
    if (!routine)
        return;
    bool any = false;
    for (auto& entry : _entries) {
        // The finished flag is tested before front is read, because an entry that ran to its end
        // has an empty stack.
        if (entry->host == host && !entry->finished && entry->stack.front().get() == routine) {
            entry->finished = true;
            any = true;
        }
    }
    if (any) {
        _hasFinished = true;
        Compact();
    }
}

void RoutineRunner::StopAll(const RoutineHost* host)
{
    bool any = false;
    for (auto& entry : _entries) {
        if (entry->host == host && !entry->finished) {
            entry->finished = true;
            any = true;
        }
    }
    if (any) {
        _hasFinished = true;
        Compact();
    }
}

bool RoutineRunner::IsRunning(const RoutineHost* host, RoutineHandle handle) const
{
    // A finished entry can still be listed here, so finding the id is not enough.
    for (const auto& entry : _entries)
        if (entry->id == handle.Id())
            return entry->host == host && !entry->finished;
    return false;
}

std::size_t RoutineRunner::RunningCount(const RoutineHost* host) const
{
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
        [host](const auto& e) { return e->host == host && !e->finished; }));
}

std::size_t RoutineRunner::RunningCount() const
{
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const auto& e) { return !e->finished; }));
}

void RoutineRunner::Attach(RoutineHost* host)
{
    _hosts.push_back(host);
}

void RoutineRunner::Detach(RoutineHost* host)
{
    StopAll(host);
    // A stopped entry may outlive its host until it is compacted; it must not
    // match a later host at the same address.
    for (auto& entry : _entries)
        if (entry->host == host)
            entry->host = nullptr;
    std::erase(_hosts, host);
}

} // namespace Engine
