#pragma once

#include "Engines/Match3/Models/Mechs/StartBonus/StartBonus.h"

namespace Norvellan::Match3 {

// From the start on, every jet effect launches a second jet.
class DoubleJetBonus final : public StartBonus {
public:
    DoubleJetBonus() : StartBonus(StartBonusType::DoubleJet, StartBonusEventType::Undefined) {}
    DoubleJetBonus(StartBonusEventType eventType, bool isFree) : StartBonus(StartBonusType::DoubleJet, eventType, isFree)
    {
    }

    std::string PerformToString() const override { return "DoubleJet"; }
};

} // namespace Norvellan::Match3
