#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/StartAndFailBoostsInfo.h"
#include "Engines/Match3Core/Models/Mechs/Input/BaseInputAction.h"

#include <vector>

namespace Norvellan::Match3 {

// The player's answer when the turns have run out: whether the round goes
// on, and the boosts bought with the continuation (at most 15, as the replay
// counts them in one digit).
class AnswerProlongAction final : public Match3Core::BaseInputAction {
public:
    AnswerProlongAction() : AnswerProlongAction(false, {}) {}
    AnswerProlongAction(bool accepted, std::vector<StartAndFailBoostsType> boostTypes);

    std::string PerformToString() const override;
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    bool Accepted;
    std::vector<StartAndFailBoostsType> BoostTypes;
};

} // namespace Norvellan::Match3
