#pragma once

#include "Animation/Timeline.h"
#include "Core/Event.h"
#include "Scene/Component.h"

#include <memory>
#include <string>

namespace Engine {

// Plays a timeline on its object's subtree: activation tracks keep their
// target active exactly while a clip covers the time, animation clips play
// their state on the target's animator when entered (at the offset reached),
// audio clips play the target's audio source while they last, and signal
// markers are raised as passed. It advances by the app's delta time each
// frame while active and enabled, or by Update(seconds). At the end a
// looping timeline starts over; another stops there and raises Stopped.
class TimelinePlayer : public Component {
public:
    void SetTimeline(std::shared_ptr<const Timeline> timeline);
    const std::shared_ptr<const Timeline>& GetTimeline() const { return _timeline; }

    // From the start, or on from a pause.
    void Play();
    void Pause() { _playing = false; }
    // Back to the start, not playing; audio stops.
    void Stop();
    bool IsPlaying() const { return _playing; }
    float Time() const { return _time; }
    float Duration() const { return _timeline ? _timeline->Duration() : 0.0f; }

    void Update(float seconds);

    Event<const std::string&>& Signal() { return _signal; }
    Event<>& Stopped() { return _stopped; }

protected:
    void Update() override;

private:
    // Applies the tracks for a move of the time from one point to another;
    // entering is what crosses or lands on a start.
    void Evaluate(float from, float to, bool fromStart);
    void StopAudio();

    std::shared_ptr<const Timeline> _timeline;
    float _time = 0.0f;
    bool _playing = false;
    bool _atStart = true;
    Event<const std::string&> _signal;
    Event<> _stopped;
};

} // namespace Engine
