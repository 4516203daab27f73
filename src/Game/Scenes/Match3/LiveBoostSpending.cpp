#include "Game/Scenes/Match3/LiveBoostSpending.h"

#include "Game/Player/PlayerMatch3Link.h"

namespace Norvellan::Game {

int LiveBoostSpending::GetBoostCount(int boostId) const { return PlayerMatch3Link::GetBoostCount(boostId); }
void LiveBoostSpending::AddBoostUsed(int boostId) { PlayerMatch3Link::AddBoostUsed(boostId); }
void LiveBoostSpending::ChangeBoostData(int boostId, int delta, bool sendAction)
{
    PlayerMatch3Link::ChangeBoostData(boostId, delta, sendAction);
}

} // namespace Norvellan::Game
