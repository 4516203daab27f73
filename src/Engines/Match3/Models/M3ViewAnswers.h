#pragma once

#include "Core/EventSubscription.h"
#include "Engines/Match3/Models/ILevelRoundListener.h"

namespace Norvellan::Match3 {

class LevelRound;
class MagicTimeMech;

// The answers the game's views give the round, for the hosts that play it
// without views (the round host and its bot), so that a headless round takes
// the course a round in the game takes.
//
// An object of it, made right after the round's Load and kept while the round
// plays, gives the start the progression view gives: the tutorial's and the
// start bonuses' AllowStart, once the round is first at rest (after a page
// switch that the load started, if any). The start is no input action and is
// not in the replay, so it comes from inside the round's stabilisation, at the
// same round time whether the round is recorded or played back, and however
// the host steps the clock. It subscribes first to the round's listeners, so
// a host's own views, subscribed before or after it, hear every report after
// the answer.
class M3ViewAnswers final : private ILevelRoundListener {
public:
    explicit M3ViewAnswers(LevelRound& round);
    ~M3ViewAnswers() override;
    M3ViewAnswers(const M3ViewAnswers&) = delete;
    M3ViewAnswers& operator=(const M3ViewAnswers&) = delete;

    bool StartGiven() const { return _startGiven; }

    // The magic-time view sends the continue command once its goal
    // animations are done: the host sends it as soon as magic time waits for
    // it. It is an input action, logged in the replay like the view's, so
    // nothing is sent while recorded actions are played back (the replay
    // holds the view's own command). True when the command was sent.
    static bool TryAnswerMagicTimeContinue(LevelRound& round);
    // The same, with the round's magic-time mech (or null) already found: a
    // host that asks after every step keeps it for the round.
    static bool TryAnswerMagicTimeContinue(LevelRound& round, const MagicTimeMech* magicTimeMech);

private:
    void OnAllMechStabilized() override;
    // Only the first rest has an answer.
    void OnMechDestabilised() override {}
    void OnLevelRoundExit() override {}
    void OnForcedWinForDebug() override {}
    void GiveStart();

    LevelRound& _round;
    Engine::EventSubscription _subscription;
    bool _startGiven = false;
};

} // namespace Norvellan::Match3
