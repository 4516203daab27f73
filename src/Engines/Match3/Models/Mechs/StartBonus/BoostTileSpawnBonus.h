#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/StartBonus.h"

namespace Norvellan::Match3 {

// Places a booster tile of the given booster mech (41 line, 42 bomb, 43 jet,
// 44 colour bomb) on a board cell at the start of the round.
class BoostTileSpawnBonus final : public StartBonus {
public:
    BoostTileSpawnBonus() : StartBonus(StartBonusType::BoostTileSpawn, StartBonusEventType::Undefined) {}
    BoostTileSpawnBonus(int boostTileMechId, StartBonusEventType eventType, bool isFree)
        : StartBonus(StartBonusType::BoostTileSpawn, eventType, isFree), BoostTileMechId(boostTileMechId)
    {
    }

    // "SpawnTile(" + the booster mech's name + ")".
    std::string PerformToString() const override;
    // The event type, then the booster's mech id as a byte.
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    int BoostTileMechId = 0;
};

} // namespace Norvellan::Match3
