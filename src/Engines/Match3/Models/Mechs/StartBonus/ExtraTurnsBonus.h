#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/StartBonus.h"

namespace Norvellan::Match3 {

// Grows the round's turn budget.
class ExtraTurnsBonus final : public StartBonus {
public:
    ExtraTurnsBonus() : StartBonus(StartBonusType::ExtraTurns, StartBonusEventType::Undefined) {}
    ExtraTurnsBonus(int extraTurnCount, StartBonusEventType eventType, bool isFree)
        : StartBonus(StartBonusType::ExtraTurns, eventType, isFree), ExtraTurnCount(extraTurnCount)
    {
    }

    // "ExtraTurns(3)".
    std::string PerformToString() const override { return "ExtraTurns(" + std::to_string(ExtraTurnCount) + ")"; }
    // The event type, then the count as a byte.
    void WriteParamsWithWriter(Match3Core::BaseReplayDataWriter& writer) const override;
    void ReadParamsWithReader(Match3Core::BaseReplayDataReader& reader) override;

    int ExtraTurnCount = 0;
};

} // namespace Norvellan::Match3
