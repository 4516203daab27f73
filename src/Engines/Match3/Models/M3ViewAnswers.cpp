#include "Engines/Match3/Models/M3ViewAnswers.h"

#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ContinueMagicTimeAction.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/TutorialMech.h"

namespace Norvellan::Match3 {

M3ViewAnswers::M3ViewAnswers(LevelRound& round) : _round(round), _subscription(round.listeners.SubscribeFirst(*this))
{
    // The instability notices come by the thousand a round and give no
    // answer: views that want them hear them themselves.
    SetHearsMechDestabilised(false);
    // A board at rest from its load runs no stabilisation until it moves.
    if (_round.AreAllMechIsStable())
        GiveStart();
}

M3ViewAnswers::~M3ViewAnswers() = default;

void M3ViewAnswers::OnAllMechStabilized()
{
    if (!_startGiven)
        GiveStart();
}

void M3ViewAnswers::GiveStart()
{
    // First: allowing the start may run a stabilisation pass again at once.
    _startGiven = true;
    // In the view's order. The tutorial is allowed and not aborted, as when
    // the game's tutorial controller shows the level's start step; the start
    // bonuses then wait for it to end.
    if (auto* tutorialMech = _round.FindMech<TutorialMech>())
        tutorialMech->AllowStart();
    if (auto* startBonusMech = _round.FindMech<StartBonusMech>())
        startBonusMech->AllowStart();
}

bool M3ViewAnswers::TryAnswerMagicTimeContinue(LevelRound& round)
{
    return TryAnswerMagicTimeContinue(round, round.FindMech<MagicTimeMech>());
}

bool M3ViewAnswers::TryAnswerMagicTimeContinue(LevelRound& round, const MagicTimeMech* magicTimeMech)
{
    // The mech's flag first: asked at every step, and nearly always unset.
    if (!magicTimeMech || !magicTimeMech->IsWaitingForContinueCommand())
        return false;
    if (round.IsReplayPlaybackMode())
        return false;
    return round.TryTriggerInputAction(std::make_shared<ContinueMagicTimeAction>());
}

} // namespace Norvellan::Match3
