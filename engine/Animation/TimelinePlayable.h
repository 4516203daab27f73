#pragma once

#include "Animation/TimelineAsset.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Object;
class PlayableDirector;
class TimelinePlayable;

enum class EPlayState { Paused, Playing };

// What a behaviour learns about the frame being evaluated.
struct TimelineFrameInfo {
    double time = 0.0;
    // False while a timeline is previewed rather than played in the game.
    bool applicationPlaying = true;
};

// A playable behaviour: a clip's settings (its data) or a track's mixer.
// The hooks run when the director builds and tears down its graph, and each
// time it evaluates the track (mixers only, with the track's bound object).
class TimelineBehaviour {
public:
    virtual ~TimelineBehaviour() = default;
    virtual void OnPlayableCreate(TimelinePlayable& playable) { (void)playable; }
    virtual void OnPlayableDestroy(TimelinePlayable& playable) { (void)playable; }
    virtual void ProcessFrame(TimelinePlayable& playable, const TimelineFrameInfo& info, Object* playerData)
    {
        (void)playable, (void)info, (void)playerData;
    }
};

// A node of a director's graph: a behaviour and, for a mixer, one input per
// clip of its track in clip order, each with its weight (1 while the clip is
// active, else 0) and play state.
class TimelinePlayable {
public:
    TimelinePlayable(PlayableDirector& director, std::unique_ptr<TimelineBehaviour> behaviour);
    ~TimelinePlayable();
    TimelinePlayable(const TimelinePlayable&) = delete;
    TimelinePlayable& operator=(const TimelinePlayable&) = delete;

    PlayableDirector& GetGraphResolver() const { return _director; }
    TimelineBehaviour* GetBehaviour() const { return _behaviour.get(); }
    template <typename T>
    T* GetBehaviour() const { return dynamic_cast<T*>(_behaviour.get()); }

    int GetInputCount() const { return static_cast<int>(_inputs.size()); }
    TimelinePlayable* GetInput(int index) const;
    float GetInputWeight(int index) const;
    EPlayState GetPlayState() const { return _playState; }

    // Graph building and evaluation (the director's side).
    void AddInput(std::unique_ptr<TimelinePlayable> input);
    void SetInputWeight(int index, float weight);
    void SetPlayState(EPlayState state) { _playState = state; }
    void Create();
    void Destroy();

private:
    PlayableDirector& _director;
    std::unique_ptr<TimelineBehaviour> _behaviour;
    std::vector<std::unique_ptr<TimelinePlayable>> _inputs;
    std::vector<float> _weights;
    EPlayState _playState = EPlayState::Paused;
    bool _created = false;
};

// A custom track kind's clip: holds its settings as a template and makes a
// copy of it for each graph built.
class TimelineCustomClip {
public:
    virtual ~TimelineCustomClip() = default;
    virtual std::unique_ptr<TimelineBehaviour> CreatePlayable() const = 0;
};

// A custom track kind: reads each clip from its JSON data (and may rewrite
// its display name, which tools show) and creates its mixer with one input
// per clip, in clip order. A clip whose data does not read is left out by
// throwing from CreateClip; the director logs it and goes on.
class TimelineCustomTrack {
public:
    virtual ~TimelineCustomTrack() = default;
    virtual std::unique_ptr<TimelineCustomClip> CreateClip(const TimelineAsset::Clip& clip,
        std::string& displayName) = 0;
    virtual std::unique_ptr<TimelineBehaviour> CreateTrackMixer(PlayableDirector& director,
        const TimelineAsset::Track& track, int inputCount) = 0;
};

// Custom track kinds by their type name in timeline content, registered by code.
class TimelineTrackRegistry {
public:
    using Factory = std::function<std::unique_ptr<TimelineCustomTrack>()>;
    static void Register(std::string type, Factory factory);
    static void Unregister(std::string_view type);
    // A new track of the kind, or null when none is registered.
    static std::unique_ptr<TimelineCustomTrack> Create(std::string_view type);
};

} // namespace Engine
