#pragma once

#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/Levels/IJetLevelMechImporter.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Levels/BoostTilePosesLevelMech.h"
#include "Engines/Match3/Models/Replays/IJetReplayLevelData.h"

namespace Norvellan::Match3 {

// The level's start jet tiles, and the flight timing that the match-3 scene
// writes after the import (and a replay records and writes back); the block
// holds none of it. A timing value left at 0 takes the jet's default.
class JetLevelMech final : public BoostTilePosesLevelMech<IJetLevelMechImporter>, public IJetReplayLevelData {
public:
    int DurationCoef1() const override { return _durationCoef1; }
    int DurationCoef2() const override { return _durationCoef2; }
    int MaxTotalDuration1() const override { return _maxTotalDuration1; }
    int MaxTotalDuration2() const override { return _maxTotalDuration2; }
    void SetDurationCoef1(int value) override { _durationCoef1 = value; }
    void SetDurationCoef2(int value) override { _durationCoef2 = value; }
    void SetMaxTotalDuration1(int value) override { _maxTotalDuration1 = value; }
    void SetMaxTotalDuration2(int value) override { _maxTotalDuration2 = value; }

private:
    int _durationCoef1 = 0;
    int _durationCoef2 = 0;
    int _maxTotalDuration1 = 0;
    int _maxTotalDuration2 = 0;
};

} // namespace Norvellan::Match3
