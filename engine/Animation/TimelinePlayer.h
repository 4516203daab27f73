#pragma once

#include "Animation/PlayableDirector.h"
#include "Animation/Timeline.h"
#include "Core/Event.h"

#include <memory>
#include <string>

namespace Engine {

// A director for a simple timeline whose tracks name their targets as paths
// below the player's object ("" is its own): activation tracks keep their
// target active exactly while a clip covers the time, animation clips play
// their state on the target's animator when entered (at the offset reached),
// audio clips play the target's audio source while they last, and signal
// markers are raised as passed. A looping timeline starts over at its end;
// another stops there and raises Stopped. It does not play on awake.
class TimelinePlayer : public PlayableDirector {
public:
    TimelinePlayer();

    void SetTimeline(std::shared_ptr<const Timeline> timeline);
    const std::shared_ptr<const Timeline>& GetTimeline() const { return _timeline; }

    float Time() const { return static_cast<float>(PlayableDirector::Time()); }
    float Duration() const { return static_cast<float>(PlayableDirector::Duration()); }

    void Update(float seconds) { Advance(seconds); }

    Event<const std::string&>& Signal() { return SignalRaised(); }

    // The director's asset made from a simple timeline.
    static std::shared_ptr<TimelineAsset> ToAsset(const Timeline& timeline);

protected:
    using PlayableDirector::Update;

private:
    std::shared_ptr<const Timeline> _timeline;
};

} // namespace Engine
