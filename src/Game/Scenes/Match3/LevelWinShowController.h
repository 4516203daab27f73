#pragma once

#include "Game/Scenes/Match3/AfterLevelShowController.h"

namespace Norvellan::Game {

// After a won round: the life given back, the events and battle passes paid,
// the win recorded, then the doggy bank, stained glass, three boxes, win
// overlay, new boosts, jackpot and level-done advert, each only when it
// applies. Always answers (false, none).
class LevelWinShowController final : public AfterLevelShowController {
public:
    void BeginShow(bool isManual, Done onDone) override;

protected:
    void FinishShow() override;

private:
    void SettleBookkeeping();
    void RecordWin();
    void AddSteps();

    int _currentLevelId = 0;
};

} // namespace Norvellan::Game
