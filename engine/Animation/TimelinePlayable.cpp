/*
 * Implements the tree of playables a director evaluates, and the table of custom track kinds. Each
 * node owns its inputs and passes creation and teardown down to them, calling its behaviour's
 * hooks on the way.
 */
#include "Animation/TimelinePlayable.h"

#include <map>

namespace Engine {

TimelinePlayable::TimelinePlayable(PlayableDirector& director, std::unique_ptr<TimelineBehaviour> behaviour)
    : _director(director), _behaviour(std::move(behaviour))
{
}

// Runs no teardown hook, so Destroy has to be called before a created node is released.
TimelinePlayable::~TimelinePlayable() = default;

TimelinePlayable* TimelinePlayable::GetInput(int index) const
{
    return index >= 0 && index < GetInputCount() ? _inputs[index].get() : nullptr;
}

float TimelinePlayable::GetInputWeight(int index) const
{
    return index >= 0 && index < GetInputCount() ? _weights[index] : 0.0f;
}

void TimelinePlayable::AddInput(std::unique_ptr<TimelinePlayable> input)
{
    _inputs.push_back(std::move(input));
    // Grows together with the inputs, because the weight accessors check their index against the
    // input count alone.
    _weights.push_back(0.0f);
}

void TimelinePlayable::SetInputWeight(int index, float weight)
{
    if (index >= 0 && index < GetInputCount())
        _weights[index] = weight;
}

void TimelinePlayable::Create()
{
    // Inputs go first, so a mixer's create hook finds them already created; Destroy runs the other
    // way round.
    for (auto& input : _inputs)
        input->Create();
    // The flag keeps a repeated Create from running the hook twice; Destroy clears it.
    if (!_created && _behaviour)
        _behaviour->OnPlayableCreate(*this);
    _created = true;
}

void TimelinePlayable::Destroy()
{
    if (_created && _behaviour)
        _behaviour->OnPlayableDestroy(*this);
    _created = false;
    for (auto& input : _inputs)
        input->Destroy();
}

namespace {

std::map<std::string, TimelineTrackRegistry::Factory, std::less<>>& Kinds()
{
    static std::map<std::string, TimelineTrackRegistry::Factory, std::less<>> kinds;
    return kinds;
}

} // namespace

void TimelineTrackRegistry::Register(std::string type, Factory factory)
{
    Kinds()[std::move(type)] = std::move(factory);
}

void TimelineTrackRegistry::Unregister(std::string_view type)
{
    if (const auto it = Kinds().find(type); it != Kinds().end())
        Kinds().erase(it);
}

std::unique_ptr<TimelineCustomTrack> TimelineTrackRegistry::Create(std::string_view type)
{
    const auto it = Kinds().find(type);
    // The factory runs on every call, so callers never share a track object through this table
    // unless the factory itself does so.
    return it == Kinds().end() ? nullptr : it->second();
}

} // namespace Engine
