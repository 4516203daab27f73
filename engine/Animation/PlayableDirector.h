#pragma once

#include "Animation/TimelineAsset.h"
#include "Core/Event.h"
#include "Scene/Component.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class TimelineCustomTrack;
class TimelinePlayable;

// What a director does at the end of its asset: hold the last frame (still
// playing), start over, or stop.
enum class EDirectorWrapMode { Hold, Loop, None };

// Plays a timeline asset on the objects bound to its outputs. It builds a
// graph from the asset (custom tracks' mixers and clip playables) when it
// first plays or evaluates, and again on RebuildGraph; Stop tears it down.
// While playing it advances by the app's delta time times the root speed.
// Track kinds: activation (the bound object is active exactly while a clip
// covers the time), animation (a clip's state plays on the bound animator
// when entered), audio, control (the bound object active during its clips,
// its own director set to the clip's local time), signal (markers call their
// registered receiver on the bound object and raise SignalRaised as passed),
// group (mutes its tracks with it) and the custom kinds. A track's "target"
// path (below this object; "." is the object itself) stands in for a
// binding its output lacks.
class PlayableDirector : public Component {
public:
    // A loop passed more often than this in one step plays this many rounds
    // of it; the whole rounds past them are skipped.
    static constexpr double MAX_LOOP_ROUNDS = 1000.0;

    PlayableDirector();
    ~PlayableDirector() override;

    void SetPlayableAsset(std::shared_ptr<TimelineAsset> asset);
    const std::shared_ptr<TimelineAsset>& PlayableAsset() const { return _asset; }

    double Duration() const { return _asset ? _asset->Duration() : 0.0; }
    double Time() const { return _time; }
    // Moves the playhead; the tracks see it at the next evaluation or frame.
    void SetTime(double time);

    EDirectorWrapMode ExtrapolationMode() const { return _wrap; }
    void SetExtrapolationMode(EDirectorWrapMode mode) { _wrap = mode; }
    bool PlayOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }

    // From the current time, or on from a pause.
    void Play();
    void Pause() { _playing = false; }
    // Tears the graph down, rewinds and raises Stopped once (only when there
    // was something to stop).
    void Stop();
    bool IsPlaying() const { return _playing; }
    // Applies the tracks at the current time, without raising signals.
    void Evaluate();
    // Builds the graph again from the asset (muted flags included); the
    // time, wrap mode, root speed and play state stay.
    void RebuildGraph();

    bool IsGraphValid() const { return _graphValid; }
    // The playback speed of the graph's root; 1 with no graph, where setting is ignored.
    double GetRootSpeed() const { return _graphValid ? _rootSpeed : 1.0; }
    bool SetRootSpeed(double speed);

    // Bindings by output stream name: a scene object or a component.
    Object* GetGenericBinding(std::string_view streamName) const;
    void SetGenericBinding(std::string_view streamName, Object* value);
    void ClearGenericBinding(std::string_view streamName);

    // False while previewing, which custom behaviours see in their frame info.
    bool ApplicationPlaying() const { return _applicationPlaying; }
    void SetApplicationPlaying(bool playing) { _applicationPlaying = playing; }

    // The mixer a custom track made for this graph (tests and tools), or null.
    TimelinePlayable* GetTrackMixer(int track) const;

    // Advances a playing director by seconds of its own time.
    void Advance(double seconds);

    Event<const std::string&>& SignalRaised() { return _signalRaised; }
    Event<>& Stopped() { return _stopped; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct TrackNode;

    void BuildGraph();
    void DestroyGraph();
    // The time moves from `from` to `to`; a jump sets clips that cover `to`,
    // a pass fires what it crosses (and `from` itself when inclusive).
    void Apply(double from, double to, bool inclusive, bool jump);
    Object* BoundObject(const TimelineAsset& asset, int track) const;
    void StopAudio();

    std::shared_ptr<TimelineAsset> _asset;
    double _time = 0.0;
    double _rootSpeed = 1.0;
    EDirectorWrapMode _wrap = EDirectorWrapMode::Hold;
    bool _playOnAwake = true;
    bool _playing = false;
    bool _graphValid = false;
    bool _pendingJump = true; // the next frame starts by setting the tracks at the time
    bool _timeMoved = false;  // SetTime was called while the tracks were evaluated
    bool _applicationPlaying = true;
    bool _evaluating = false;
    int _graphGeneration = 0;
    std::vector<std::unique_ptr<TrackNode>> _nodes;
    std::vector<std::unique_ptr<TrackNode>> _retired; // torn down during a pass over them
    std::map<std::string, Ref<Object>, std::less<>> _bindings;
    Event<const std::string&> _signalRaised;
    Event<> _stopped;
};

} // namespace Engine
