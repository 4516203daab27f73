#pragma once

#include "Engines/Match3/Models/LevelRound.h"
#include "Game/Scenes/Match3/AverageFloat.h"

namespace Norvellan::Game {

// The game's round: the engine round plus the per-round counters that the
// win overlays, the views and analytics share.
class QuillmereLevelRound final : public Match3::LevelRound {
public:
    using LevelRound::LevelRound;

    // Every counter back to 0 (the event payouts too: a cleared round has
    // paid nothing), then the engine round's own clear.
    void Clear() override;

    void AddToAverageTurnActionCount(float value) { _averageTurnActionCount.AddItem(value); }
    // Mean number of available moves when the board settled after a turn.
    float AverageTurnActionCount() const { return _averageTurnActionCount.Value; }

    int totalKeyDropCount = 0;
    int totalCoinDropCount = 0;
    int magicTimeCoinDropCount = 0;
    // Turns in which the player played the hinted move.
    int hintedTurnCount = 0;
    int totalEventCurrencyDropCount = 0;
    int totalLightbumbsCount = 0;
    bool recommendedSeedMode = false;

private:
    AverageFloat _averageTurnActionCount;
};

} // namespace Norvellan::Game
