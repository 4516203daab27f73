/*
 * Resets the counters, flag and turn average this class adds, then lets the engine round clear
 * itself; a new counter needs its own line here.
 */
#include "Game/Scenes/Match3/QuillmereLevelRound.h"

namespace Norvellan::Game {

void QuillmereLevelRound::Clear()
{
    recommendedSeedMode = false;
    totalKeyDropCount = 0;
    totalCoinDropCount = 0;
    magicTimeCoinDropCount = 0;
    hintedTurnCount = 0;
    totalEventCurrencyDropCount = 0;
    totalLightbumbsCount = 0;
    _averageTurnActionCount.Clear();
    LevelRound::Clear();
}

} // namespace Norvellan::Game
