/*
 * Plays a timeline by moving a playhead and applying the asset's tracks to the objects bound to
 * them. BuildGraph makes nodes for the tracks in use, and only custom kinds get a mixer; Apply
 * handles the built-in kinds straight from the asset. Update calls Advance, which cuts a step at
 * the loop's end and hands each span to Apply, while Play and Evaluate apply a single point.
 * Signals and tracks may call back into the director during a pass, so _evaluating, _timeMoved and
 * _graphGeneration let the running code notice a moved playhead or a replaced graph.
 */
#include "Animation/PlayableDirector.h"

#include "Animation/Animator.h"
#include "Animation/SignalReceivers.h"
#include "Animation/TimelinePlayable.h"
#include "App/App.h"
#include "Audio/AudioSource.h"
#include "Core/Log.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {

namespace {

constexpr std::array<std::string_view, 6> BUILT_IN_KINDS{"group", "activation", "animation", "audio", "control",
    "signal"};

bool IsBuiltIn(std::string_view type)
{
    return std::find(BUILT_IN_KINDS.begin(), BUILT_IN_KINDS.end(), type) != BUILT_IN_KINDS.end();
}

// A binding may name an object or one of its components; both lead to the object. Null, or a
// component without an object, gives null.
GameObject* ObjectOf(Object* bound)
{
    if (auto* object = dynamic_cast<GameObject*>(bound))
        return object;
    if (auto* component = dynamic_cast<Component*>(bound); component && component->HasGameObject())
        return &component->GetGameObject();
    return nullptr;
}

// Takes the bound component if it has the type asked for, else looks on the same object, so
// binding any component of an object is enough to find its T.
template <typename T>
T* ComponentOf(Object* bound)
{
    if (auto* component = dynamic_cast<T*>(bound))
        return component;
    GameObject* object = ObjectOf(bound);
    return object ? object->GetComponent<T>() : nullptr;
}

} // namespace

// Apply tells custom tracks from built-in ones by whether mixer is set. inputClips is needed
// because a failed clip gets no input: if clip 1 of 3 throws, it holds {0, 2}. The mixer is
// declared after custom and so is destroyed before it.
struct PlayableDirector::TrackNode {
    int track = -1;
    std::unique_ptr<TimelineCustomTrack> custom;
    std::unique_ptr<TimelinePlayable> mixer;
    std::vector<int> inputClips; // clip index of each mixer input
};

PlayableDirector::PlayableDirector() = default;

PlayableDirector::~PlayableDirector()
{
    DestroyGraph();
}

void PlayableDirector::SetPlayableAsset(std::shared_ptr<TimelineAsset> asset)
{
    if (asset == _asset)
        return;
    // Both calls must come before the asset changes: StopAudio finds its sources through the old
    // tracks, and the nodes hold indices into them.
    StopAudio();
    DestroyGraph();
    _asset = std::move(asset);
    _playing = false;
    _time = 0.0;
    _pendingJump = true;
}

// Only moves the playhead; the objects follow at the next pass, which _pendingJump makes a jump.
void PlayableDirector::SetTime(double time)
{
    _time = std::max(0.0, time);
    _pendingJump = true;
    // Tells an Advance under way not to overwrite the new time with its own target.
    if (_evaluating)
        _timeMoved = true;
}

void PlayableDirector::Play()
{
    if (!_asset || _playing)
        return;
    if (!_graphValid)
        BuildGraph();
    _playing = true;
    // Sets the scene at the playhead at once, including markers that lie exactly on it. The flag
    // is cleared first, so that a SetTime from a receiver during Apply sets it again and is not
    // lost, and the next Advance does not fire the same markers twice.
    if (_pendingJump) {
        _pendingJump = false;
        Apply(_time, _time, true, true);
    }
}

void PlayableDirector::Stop()
{
    // Read before the teardown, so that a second Stop raises nothing. The event comes last, when
    // listeners find the director stopped at time 0.
    const bool hadSomething = _playing || _graphValid;
    StopAudio();
    _playing = false;
    _time = 0.0;
    _pendingJump = true;
    DestroyGraph();
    if (hadSomething)
        _stopped.Raise();
}

// With from equal to to and inclusive false, no marker counts as entered, so showing a moment
// raises no signals of this timeline. Neither _playing nor _pendingJump changes.
void PlayableDirector::Evaluate()
{
    if (!_asset)
        return;
    if (!_graphValid)
        BuildGraph();
    Apply(_time, _time, false, true);
}

void PlayableDirector::RebuildGraph()
{
    DestroyGraph();
    if (_asset)
        BuildGraph();
}

// Refused without a graph. Advance multiplies its step by the speed: 2 turns 0.1 seconds into 0.2.
// DestroyGraph does not reset it.
bool PlayableDirector::SetRootSpeed(double speed)
{
    if (!_graphValid)
        return false;
    _rootSpeed = speed;
    return true;
}

Object* PlayableDirector::GetGenericBinding(std::string_view streamName) const
{
    const auto it = _bindings.find(streamName);
    return it == _bindings.end() ? nullptr : it->second.Get();
}

// Null removes the entry, after which BoundObject falls back to the track's target.
void PlayableDirector::SetGenericBinding(std::string_view streamName, Object* value)
{
    if (!value) {
        ClearGenericBinding(streamName);
        return;
    }
    _bindings.insert_or_assign(std::string(streamName), Ref<Object>(value));
}

void PlayableDirector::ClearGenericBinding(std::string_view streamName)
{
    if (const auto it = _bindings.find(streamName); it != _bindings.end())
        _bindings.erase(it);
}

// Null for built-in kinds and for tracks that were muted or skipped. The mixer belongs to the
// graph, so the pointer must not be kept across a rebuild.
TimelinePlayable* PlayableDirector::GetTrackMixer(int track) const
{
    for (const auto& node : _nodes)
        if (node->track == track)
            return node->mixer.get();
    return nullptr;
}

// A binding set on the director wins over the target written in the asset. "." is the director's
// own object, and other targets are looked up from its transform. Apply resolves this on each
// pass, so a new binding acts without a rebuild.
Object* PlayableDirector::BoundObject(const TimelineAsset& asset, int track) const
{
    if (const TimelineAsset::Output* output = asset.OutputOf(track))
        if (Object* bound = GetGenericBinding(output->streamName))
            return bound;
    const std::string& target = asset.Tracks()[track].target;
    if (target.empty() || !HasGameObject())
        return nullptr;
    if (target == ".")
        return &GetGameObject();
    Transform* found = GetTransform().Find(target);
    return found ? &found->GetGameObject() : nullptr;
}

// Needs _asset to be set. Nodes keep the order of the asset's tracks, which is the order Apply
// runs them in.
void PlayableDirector::BuildGraph()
{
    DestroyGraph();
    const auto& tracks = _asset->Tracks();
    for (int i = 0; i < static_cast<int>(tracks.size()); ++i) {
        const TimelineAsset::Track& track = tracks[i];
        if (track.type == "group" || _asset->IsMutedInHierarchy(i))
            continue;
        auto node = std::make_unique<TrackNode>();
        node->track = i;
        if (!IsBuiltIn(track.type)) {
            node->custom = TimelineTrackRegistry::Create(track.type);
            if (!node->custom) {
                Log::Warning("timeline '" + _asset->Name() + "': track '" + track.name + "' of unknown kind '" +
                    track.type + "' skipped");
                continue;
            }
            std::vector<std::unique_ptr<TimelinePlayable>> inputs;
            for (int c = 0; c < static_cast<int>(track.clips.size()); ++c) {
                // A clip that throws costs only itself; the track goes on with the others.
                try {
                    std::string displayName = track.clips[c].displayName;
                    auto clip = node->custom->CreateClip(track.clips[c], displayName);
                    inputs.push_back(std::make_unique<TimelinePlayable>(*this, clip->CreatePlayable()));
                    // Follows directly on the input, so that input k and inputClips[k] stay a
                    // pair; a throw above reaches neither list.
                    node->inputClips.push_back(c);
                    _asset->SetClipDisplayName(i, c, std::move(displayName));
                } catch (const std::exception& error) {
                    Log::Error("timeline '" + _asset->Name() + "': clip " + std::to_string(c) + " of track '" +
                        track.name + "' skipped: " + error.what());
                }
            }
            // The mixer is told how many inputs were made, not how many clips there are. If it
            // throws, the whole track is dropped with its inputs.
            try {
                node->mixer = std::make_unique<TimelinePlayable>(*this,
                    node->custom->CreateTrackMixer(*this, track, static_cast<int>(inputs.size())));
            } catch (const std::exception& error) {
                Log::Error("timeline '" + _asset->Name() + "': track '" + track.name + "' skipped: " + error.what());
                continue;
            }
            // Create comes after the inputs are attached, so it runs on a complete mixer.
            for (auto& input : inputs)
                node->mixer->AddInput(std::move(input));
            node->mixer->Create();
        }
        _nodes.push_back(std::move(node));
    }
    _graphValid = true;
}

void PlayableDirector::DestroyGraph()
{
    if (_nodes.empty() && !_graphValid)
        return;
    for (auto& node : _nodes)
        if (node->mixer)
            node->mixer->Destroy();
    // A pass over the graph may be under way (a receiver stopped or rebuilt
    // it): its nodes live on until the pass is over, which then stops.
    if (_evaluating)
        for (auto& node : _nodes)
            _retired.push_back(std::move(node));
    _nodes.clear();
    _graphValid = false;
    // Lets Apply notice the teardown even when a new graph is built straight away and _graphValid
    // is true again.
    ++_graphGeneration;
}

// Walks the asset rather than the nodes, so it works without a graph and also reaches the sources
// of muted tracks.
void PlayableDirector::StopAudio()
{
    if (!_asset)
        return;
    for (int i = 0; i < static_cast<int>(_asset->Tracks().size()); ++i)
        if (_asset->Tracks()[i].type == "audio")
            if (auto* source = ComponentOf<AudioSource>(BoundObject(*_asset, i)))
                source->Stop();
}

// Applies the span between from and to. Without inclusive, a span from 1 to 2 fires a marker at 2
// but not at 1, which the span before took. With jump, clips take effect if they cover the end of
// the span, not only if they start within it.
void PlayableDirector::Apply(double from, double to, bool inclusive, bool jump)
{
    // A receiver may give the director another asset: this pass keeps the one it began with.
    const std::shared_ptr<TimelineAsset> asset = _asset;
    const double duration = asset->Duration();
    auto entered = [&](double t) { return (t > from || (inclusive && t == from)) && t <= to; };
    // Half open, except that the clips reaching the end stay on at the end.
    auto covers = [&](const TimelineAsset::Clip& c) {
        // On a timeline of 5 seconds a clip from 0 to 2 is off at 2, but one from 2 to 5 is still
        // on at 5.
        return c.start <= to && (to < c.End() || (to >= duration && c.End() >= duration));
    };
    const TimelineFrameInfo info{to, _applicationPlaying};
    // A receiver may evaluate this director again: only the outermost pass tears down.
    const bool nested = _evaluating;
    // If a callback replaces the graph, n no longer fits _nodes; the changed number ends this pass
    // before the next node is read.
    const int generation = _graphGeneration;
    _evaluating = true;
    for (std::size_t n = 0; n < _nodes.size() && _graphGeneration == generation; ++n) {
        TrackNode& node = *_nodes[n];
        const TimelineAsset::Track& track = asset->Tracks()[node.track];
        Object* bound = BoundObject(*asset, node.track);
        if (node.mixer) {
            // Set before ProcessFrame, so the mixer sees the inputs of this moment. Weights are 1
            // or 0, without blending between clips.
            for (int k = 0; k < node.mixer->GetInputCount(); ++k) {
                const bool active = covers(track.clips[node.inputClips[k]]);
                node.mixer->SetInputWeight(k, active ? 1.0f : 0.0f);
                node.mixer->GetInput(k)->SetPlayState(active ? EPlayState::Playing : EPlayState::Paused);
            }
            try {
                node.mixer->GetBehaviour()->ProcessFrame(*node.mixer, info, bound);
            } catch (const std::exception& error) {
                Log::Error("timeline '" + asset->Name() + "': track '" + track.name + "': " + error.what());
            }
        } else if (track.type == "signal") {
            for (const TimelineAsset::Marker& marker : track.markers) {
                if (_graphGeneration != generation)
                    break;
                if (!entered(marker.time))
                    continue;
                // Raised for each marker entered, with or without a receiver. A listener may tear
                // down the graph, hence the check at the head of the loop.
                _signalRaised.Raise(marker.name);
                if (marker.receiver.empty())
                    continue;
                if (!SignalReceivers::IsRegistered(marker.receiver))
                    Log::Warning("timeline '" + asset->Name() + "': signal receiver '" + marker.receiver +
                        "' is not registered; the signal is ignored");
                else if (GameObject* object = ObjectOf(bound))
                    SignalReceivers::Send(marker.receiver, *object);
                else
                    Log::Warning("timeline '" + asset->Name() + "': signal track '" + track.name + "' is unbound");
            }
        } else if (track.type == "activation" || track.type == "control") {
            GameObject* object = ObjectOf(bound);
            if (!object)
                continue;
            const auto clip = std::find_if(track.clips.begin(), track.clips.end(), covers);
            // Set on each pass, so the object is active just while a clip covers the playhead.
            object->SetActive(clip != track.clips.end());
            // The inner director follows the clip's own time: at 3.5 in a clip from 2 it shows
            // 1.5. It is evaluated rather than played, so this playhead drives it, and a director
            // bound to itself is passed over, as it would recurse.
            if (track.type == "control" && clip != track.clips.end())
                if (auto* inner = object->GetComponent<PlayableDirector>(); inner && inner != this) {
                    inner->SetTime(to - clip->start);
                    inner->Evaluate();
                }
        } else if (track.type == "animation") {
            auto* animator = ComponentOf<Animator>(bound);
            // Update brings the state up to the playhead: a clip starting at 2.0 in a span ending
            // at 2.1 is already 0.1 seconds in.
            for (const TimelineAsset::Clip& clip : track.clips)
                if (animator && (jump ? covers(clip) : entered(clip.start))) {
                    animator->Play(clip.state);
                    animator->Update(static_cast<float>(to - clip.start));
                }
        } else if (track.type == "audio") {
            auto* source = ComponentOf<AudioSource>(bound);
            for (const TimelineAsset::Clip& clip : track.clips) {
                if (!source)
                    break;
                // A jump leaves a source alone that is already playing. A clip passed whole in one
                // step, say 1.0 to 1.1 in a span from 0.9 to 1.2, is not started; the branch below
                // stops the source.
                if (jump ? covers(clip) && !source->IsPlaying() : entered(clip.start) && to < clip.End())
                    source->Play();
                else if (!jump && from < clip.End() && clip.End() <= to)
                    source->Stop();
            }
        }
    }
    _evaluating = nested;
    if (!nested)
        _retired.clear();
}

void PlayableDirector::Advance(double seconds)
{
    if (!_playing || !_asset || seconds < 0.0)
        return;
    if (!_graphValid)
        BuildGraph();
    const double duration = Duration();
    double target = _time + seconds * _rootSpeed;
    bool inclusive = _pendingJump;
    // The playhead was moved (an abort to the tail, a loop's jump back): the
    // first pass sets what covers its end, as a jump, not only what it enters.
    bool jump = _pendingJump;
    _pendingJump = false;
    _timeMoved = false;
    // A loop plays out each round it passes; a zero-length one holds still.
    // One far shorter than the step (a tiny duration from content) skips
    // the rounds past the limit, which would otherwise hold the frame.
    if (_wrap == EDirectorWrapMode::Loop && duration > 0.0 && target / duration > MAX_LOOP_ROUNDS)
        target = std::fmod(target, duration) + MAX_LOOP_ROUNDS * duration;
    // With duration 2, a playhead at 1.5 and a step of 3, target is 4.5: this applies 1.5 to 2 and
    // 0 to 2, and the last pass below applies 0 to 0.5. Rounds after the first are inclusive, so
    // that markers at 0 fire in each.
    while (_wrap == EDirectorWrapMode::Loop && duration > 0.0 && target >= duration) {
        Apply(_time, duration, inclusive, jump);
        if (_timeMoved || !_playing)
            return; // a track moved the playhead or stopped: it goes on from there
        target -= duration;
        _time = 0.0;
        inclusive = true;
        jump = false;
    }
    // A mode that neither loops nor is None stays playing at the end, and later steps apply that
    // same point again. None ends the play but, unlike Stop, leaves _time at the end.
    if (target >= duration && _wrap != EDirectorWrapMode::Loop) {
        Apply(_time, duration, inclusive, jump);
        if (_timeMoved || !_playing)
            return;
        _time = duration;
        if (_wrap == EDirectorWrapMode::None) {
            _playing = false;
            StopAudio();
            DestroyGraph();
            // Raised after the teardown, so a listener may start the director again.
            _stopped.Raise();
        }
        return;
    }
    Apply(_time, target, inclusive, jump);
    // If a callback moved the playhead or stopped the director, _time already holds the value it
    // set.
    if (!_timeMoved && _playing)
        _time = target;
}

void PlayableDirector::Start()
{
    if (_playOnAwake && _asset)
        Play();
}

void PlayableDirector::Update()
{
    if (const App* app = App::Instance())
        Advance(app->DeltaTime());
}

// Leaves no graph behind, so the destructor's own call returns at once. _stopped is not raised
// here.
void PlayableDirector::OnDestroy()
{
    DestroyGraph();
}

} // namespace Engine
