/*
 * Takes a level's spawn restrictions in from its importer and turns the chosen start boosts into
 * bonus objects. Import fills the two restriction lists and leaves the boost lists alone.
 * EnumerateSimpleBonuses reads startBoostsInfos as it stands at the call, so the boosts have to be
 * in place before StartBonusMech loads and asks for them. Win-streak bonuses are not in its
 * result, as the mech joins the two lists itself.
 */
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/StartBonusLevelMech.h"

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/StartBonus/BoostTileSpawnBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/DoubleJetBonus.h"
#include "Engines/Match3/Models/Mechs/StartBonus/Levels/IStartBonusLevelMechImporter.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3 {

void StartBonusLevelMech::Import(Match3Core::IBaseLevelImporter& importer)
{
    const auto& blockImporter = importer.GetMech<IStartBonusLevelMechImporter>();
    for (const Match3Core::GridCell& pos : blockImporter.EnumerateBoostSpawnProhibitedPoses())
        BoostSpawnProhibitedPoses.push_back(pos);
    for (const BoostSpawnAllowanceMark& mark : blockImporter.EnumerateBoostSpawnAllowanceMarks())
        BoostSpawnAllowanceMarks.push_back(mark);
}

std::vector<std::shared_ptr<StartBonus>> StartBonusLevelMech::EnumerateSimpleBonuses() const
{
    std::vector<std::shared_ptr<StartBonus>> bonuses;
    constexpr StartBonusEventType eventType = StartBonusEventType::None;
    for (const StartAndFailBoostsInfo& boost : startBoostsInfos) {
        const bool isFree = boost.IsFree();
        switch (boost.Type()) {
        case StartAndFailBoostsType::None:
            break;
        case StartAndFailBoostsType::ColorBomb:
            bonuses.push_back(std::make_shared<BoostTileSpawnBonus>(MechId::COLOR_BOMB, eventType, isFree));
            break;
        case StartAndFailBoostsType::DoubleJet:
            bonuses.push_back(std::make_shared<DoubleJetBonus>(eventType, isFree));
            break;
        // One boost yields two bonuses with the same free flag, so the mech makes two controllers
        // and marks two assists for it.
        case StartAndFailBoostsType::BombAndRocket:
            bonuses.push_back(std::make_shared<BoostTileSpawnBonus>(MechId::LINE, eventType, isFree));
            bonuses.push_back(std::make_shared<BoostTileSpawnBonus>(MechId::BOMB, eventType, isFree));
            break;
        // Moves lands here too: it has a name but is no start boost, so the message reads "invalid
        // start boost: Moves".
        default:
            throw Match3Core::M3Exception("StartBonusLevelMech", "invalid start boost: " + StartAndFailBoostsTypeName(boost.Type()));
        }
    }
    return bonuses;
}

} // namespace Norvellan::Match3
