/*
 * Describes a debug request for a booster tile by cell, mech number and orientation, and moves
 * these three through the replay in a fixed order. The text form looks the mech's name up in the
 * running engine but also works without one.
 */
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Mechs/BaseMechDescriptor.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

DbgSpawnBoostTileAction::DbgSpawnBoostTileAction(const Match3Core::GridCell& pos, int boostTileMechId,
                                                 Match3Core::GridOrient boostTileOrient)
    : BaseInputAction(InputActionId::DBG_SPAWN_BOOST_TILE),
      Pos(pos),
      BoostTileMechId(boostTileMechId),
      BoostTileOrient(boostTileOrient)
{
}

std::string DbgSpawnBoostTileAction::PerformToString() const
{
    const Match3Core::BaseM3* engine = Match3Core::BaseM3::Instance();
    // With no engine instance the lookup is skipped, and the null descriptor leads to the number
    // being printed, as for an unknown mech.
    const Match3Core::BaseMechDescriptor* descriptor = engine ? engine->FindMechById(BoostTileMechId) : nullptr;
    // A replay text may name a mech the registry does not know.
    const std::string name = descriptor ? std::string(descriptor->Name()) : std::to_string(BoostTileMechId);
    std::string orient;
    // Only a line shows its orientation; anything but VER, NONE included, prints as "(hor)".
    if (BoostTileMechId == MechId::LINE)
        orient = BoostTileOrient == Match3Core::GridOrient::VER ? "(ver)" : "(hor)";
    return "dbg spawn " + name + " tile " + orient + " at " + Pos.ToString();
}

void DbgSpawnBoostTileAction::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    writer.WriteCellPos(Pos);
    // The mech number gets one byte, so it must lie in 0..255.
    writer.WriteByte(BoostTileMechId);
    writer.WriteCellOrient(BoostTileOrient);
}

void DbgSpawnBoostTileAction::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    // Fields are read in the order they were written: cell, mech, orientation.
    Pos = reader.ReadCellPos();
    BoostTileMechId = reader.ReadByte();
    BoostTileOrient = reader.ReadCellOrient(true);
}

} // namespace Norvellan::Match3
