/*
 * Gives the booster start bonus its replay text and its binary replay form. Writer and reader take
 * the same two steps, base params first and mech id second, so a change to one must be matched in
 * the other.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/BoostTileSpawnBonus.h"

#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

std::string BoostTileSpawnBonus::PerformToString() const
{
    const Match3Core::BaseM3* engine = Match3Core::BaseM3::Instance();
    // A missing engine instance ends the same way as an unknown id, with the number as the name:
    // id 41 then gives "SpawnTile(41)".
    const Match3Core::BaseMechDescriptor* descriptor = engine ? engine->FindMechById(BoostTileMechId) : nullptr;
    // A replay text may name a mech the registry does not know.
    const std::string name = descriptor ? std::string(descriptor->Name()) : std::to_string(BoostTileMechId);
    return "SpawnTile(" + name + ")";
}

void BoostTileSpawnBonus::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    StartBonus::WriteParamsWithWriter(writer);
    writer.WriteByte(BoostTileMechId);
}

void BoostTileSpawnBonus::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    StartBonus::ReadParamsWithReader(reader);
    BoostTileMechId = reader.ReadByte();
}

} // namespace Norvellan::Match3
