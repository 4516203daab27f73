/*
 * Carries the answer to the offer of more turns through the replay: the yes or no first, then the
 * chosen boosts.
 */
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"

#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3Core/Replays/BaseReplayDataReader.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

namespace Norvellan::Match3 {

AnswerProlongAction::AnswerProlongAction(bool accepted, std::vector<StartAndFailBoostsType> boostTypes)
    : BaseInputAction(InputActionId::ANSWER_PROLONG), Accepted(accepted), BoostTypes(std::move(boostTypes))
{
}

std::string AnswerProlongAction::PerformToString() const
{
    // The text leaves the boosts out; only the replay parameters carry them.
    return Accepted ? "accept prolong" : "reject prolong";
}

void AnswerProlongAction::WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const
{
    writer.WriteBool(Accepted);
    // Each boost type takes one half byte, so its enum value must stay within 0..15.
    writer.WriteSmallCollection(BoostTypes,
                                [&writer](StartAndFailBoostsType type) { writer.WriteHalfByte(static_cast<int>(type)); });
}

void AnswerProlongAction::ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader)
{
    // Same order as the writer: the flag comes before the collection.
    Accepted = reader.ReadBool();
    reader.ReadSmallCollection(BoostTypes,
                               [&reader] { return static_cast<StartAndFailBoostsType>(reader.ReadHalfByte()); });
}

} // namespace Norvellan::Match3
