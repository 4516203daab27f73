/*
 * Describes a debug request for a plain tile by cell and colour number; the replay keeps the
 * number, while the text form prefers the engine's colour name.
 */
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnSimpleTileAction.h"

#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

DbgSpawnSimpleTileAction::DbgSpawnSimpleTileAction(const Match3Core::GridCell& pos, int colorId)
    : BaseInputAction(InputActionId::DBG_SPAWN_SIMPLE_TILE), Pos(pos), ColorId(colorId)
{
}

std::string DbgSpawnSimpleTileAction::PerformToString() const
{
    const Match3Core::BaseM3* engine = Match3Core::BaseM3::Instance();
    // Without an engine the colour stays null and its number is printed, so colour 3 reads as
    // "(3)".
    const auto* color = engine ? engine->FindColorById(ColorId) : nullptr;
    // A replay text may name a colour the engine does not have.
    const std::string colorName = color ? color->Name() : std::to_string(ColorId);
    return "dbg spawn simple tile (" + colorName + ") at " + Pos.ToString();
}

void DbgSpawnSimpleTileAction::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    writer.WriteCellPos(Pos);
    // One half byte holds the colour, so only ids 0..15 fit.
    writer.WriteHalfByte(ColorId);
}

void DbgSpawnSimpleTileAction::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    // The cell comes first, as in the writer; swapping the reads would misinterpret both values.
    Pos = reader.ReadCellPos();
    ColorId = reader.ReadHalfByte();
}

} // namespace Norvellan::Match3
