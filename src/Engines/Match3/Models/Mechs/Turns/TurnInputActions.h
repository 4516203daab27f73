#pragma once

#include "Engines/Match3/Models/Mechs/Turns/TurnSearcher.h"

#include <memory>
#include <vector>

namespace Norvellan::Match3 {

class BoostTileTriggerAction;
class NearbyPosAction;

// The input actions of turns the turn searcher found: a swap becomes a
// nearby-position action, a double tap a boost-tile trigger action. A
// keeping maker refits an action it made once nothing else holds it any
// longer (no input log, replay or snapshot) instead of making a new one, so
// a player of many moves (the bot) makes only as many as are held at once.
class TurnInputActions {
public:
    explicit TurnInputActions(bool keep);
    ~TurnInputActions();
    TurnInputActions(const TurnInputActions&) = delete;
    TurnInputActions& operator=(const TurnInputActions&) = delete;

    std::shared_ptr<Match3Core::BaseInputAction> ActionOf(const TurnSearcher::TurnInfo& turn);

private:
    template <class TAction>
    std::shared_ptr<TAction> Take(std::vector<std::shared_ptr<TAction>>& kept);

    bool _keep;
    std::vector<std::shared_ptr<NearbyPosAction>> _swaps;
    std::vector<std::shared_ptr<BoostTileTriggerAction>> _taps;
};

} // namespace Norvellan::Match3
