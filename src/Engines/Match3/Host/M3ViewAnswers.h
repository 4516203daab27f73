#pragma once

namespace Norvellan::Match3 {

class LevelRound;
class MagicTimeMech;

// The answers the game's views give the round, for the hosts that play it
// without views (the round host and its bot), so that a headless round takes
// the course a round in the game takes. Each answer is an input action, so
// it is logged in the replay like the view's.
class M3ViewAnswers {
public:
    // The magic-time view sends the continue command once its goal
    // animations are done: the host sends it as soon as magic time waits for
    // it. Nothing while recorded actions are played back (the replay holds
    // the view's own command). True when the command was sent.
    static bool TryAnswerMagicTimeContinue(LevelRound& round);
    // The same, with the round's magic-time mech (or null) already found: a
    // host that asks after every step keeps it for the round.
    static bool TryAnswerMagicTimeContinue(LevelRound& round, const MagicTimeMech* magicTimeMech);
};

} // namespace Norvellan::Match3
