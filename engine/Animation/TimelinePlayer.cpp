#include "Animation/TimelinePlayer.h"

#include "Animation/Animator.h"
#include "App/App.h"
#include "Audio/AudioSource.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void TimelinePlayer::SetTimeline(std::shared_ptr<const Timeline> timeline)
{
    Stop();
    _timeline = std::move(timeline);
}

void TimelinePlayer::Play()
{
    if (!_timeline || _playing)
        return;
    _playing = true;
    if (_atStart)
        Evaluate(0.0f, 0.0f, true);
    _atStart = false;
}

void TimelinePlayer::Stop()
{
    StopAudio();
    _playing = false;
    _time = 0.0f;
    _atStart = true;
}

void TimelinePlayer::StopAudio()
{
    if (!_timeline)
        return;
    for (const Timeline::Track& track : _timeline->Tracks()) {
        if (track.type != ETimelineTrackType::Audio)
            continue;
        Transform* target = track.target.empty() ? &GetTransform() : GetTransform().Find(track.target);
        if (auto* source = target ? target->GetComponent<AudioSource>() : nullptr)
            source->Stop();
    }
}

void TimelinePlayer::Evaluate(float from, float to, bool fromStart)
{
    auto entered = [&](float t) { return (t > from || (fromStart && t == from)) && t <= to; };
    for (const Timeline::Track& track : _timeline->Tracks()) {
        if (track.type == ETimelineTrackType::Signal) {
            for (const Timeline::Marker& marker : track.markers)
                if (entered(marker.time))
                    _signal.Raise(marker.name);
            continue;
        }
        Transform* target = track.target.empty() ? &GetTransform() : GetTransform().Find(track.target);
        if (!target)
            continue;
        if (track.type == ETimelineTrackType::Activation) {
            const bool covered = std::any_of(track.clips.begin(), track.clips.end(),
                [to](const Timeline::Clip& c) { return c.start <= to && to < c.End(); });
            target->GetGameObject().SetActive(covered);
            continue;
        }
        for (const Timeline::Clip& clip : track.clips) {
            if (track.type == ETimelineTrackType::Animation && entered(clip.start)) {
                if (auto* animator = target->GetComponent<Animator>()) {
                    animator->Play(clip.state);
                    animator->Update(to - clip.start);
                }
            } else if (track.type == ETimelineTrackType::Audio) {
                auto* source = target->GetComponent<AudioSource>();
                if (source && entered(clip.start) && to < clip.End())
                    source->Play();
                else if (source && from < clip.End() && clip.End() <= to)
                    source->Stop();
            }
        }
    }
}

void TimelinePlayer::Update(float seconds)
{
    if (!_playing || !_timeline || seconds < 0.0f)
        return;
    const float duration = _timeline->Duration();
    float target = _time + seconds;
    bool fromStart = _atStart;
    _atStart = false;
    // A loop plays out each round it passes; a zero-length one holds still.
    while (_timeline->Loop() && duration > 0.0f && target >= duration) {
        Evaluate(_time, duration, fromStart);
        target -= duration;
        _time = 0.0f;
        fromStart = true;
    }
    if (target >= duration && !_timeline->Loop()) {
        Evaluate(_time, duration, fromStart);
        _time = duration;
        _playing = false;
        StopAudio();
        _stopped.Raise();
        return;
    }
    Evaluate(_time, target, fromStart);
    _time = target;
}

void TimelinePlayer::Update()
{
    if (const App* app = App::Instance())
        Update(app->DeltaTime());
}

} // namespace Engine
