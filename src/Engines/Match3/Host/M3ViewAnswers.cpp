/*
 * Sends the continue command that magic time waits for as an input action of the round; the form
 * without a mech looks it up and hands it to the other.
 */
#include "Engines/Match3/Host/M3ViewAnswers.h"

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ContinueMagicTimeAction.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"

namespace Norvellan::Match3 {

bool M3ViewAnswers::TryAnswerMagicTimeContinue(LevelRound& round)
{
    return TryAnswerMagicTimeContinue(round, round.FindMech<MagicTimeMech>());
}

bool M3ViewAnswers::TryAnswerMagicTimeContinue(LevelRound& round, const MagicTimeMech* magicTimeMech)
{
    if (round.IsReplayPlaybackMode())
        return false;
    // A null mech counts as nothing to answer, so a failed lookup can be passed straight in.
    if (!magicTimeMech || !magicTimeMech->IsWaitingForContinueCommand())
        return false;
    return round.TryTriggerInputAction(std::make_shared<ContinueMagicTimeAction>());
}

} // namespace Norvellan::Match3
