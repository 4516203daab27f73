/*
 * Moves tuning values between a Level and a Replay in both directions and prints them for
 * debugging. Import and export both go through ReplayLevelData, which finds the level data by
 * interface and decides whether its absence is tolerated; a skipped block leaves the receiving
 * side as it was. Export mirrors import except for the level's id and library. A new field needs a
 * line in import, export, clear and the debug text, and one in ReplayEncoder and ReplayDecoder if
 * it is to be kept in the replay text.
 */
#include "Engines/Match3/Models/Replays/Replay.h"

#include "Core/NumberFormat.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Pending/PendingLevelMech.h"
#include "Engines/Match3/Models/Replays/IGeneratorReplayLevelData.h"
#include "Engines/Match3/Models/Replays/IGravityReplayLevelData.h"
#include "Engines/Match3/Models/Replays/IJetReplayLevelData.h"
#include "Engines/Match3/Models/Replays/IStartBonusReplayLevelData.h"
#include "Engines/Match3/Models/Replays/ISwapReplayLevelData.h"
#include "Engines/Match3/Models/Replays/ITurnReplayLevelData.h"

namespace Norvellan::Match3 {

namespace {

bool IsPendingMech(const Level& level, int mechId)
{
    for (const auto& mech : level.Mechs())
        if (mech->id == mechId && dynamic_cast<const PendingLevelMech*>(mech.get()))
            return true;
    return false;
}

// The level data a replay reads; none for a stand-in that only keeps its block's text.
template <class T>
T* ReplayLevelData(const Level& level, int mechId)
{
    if (T* data = level.GetMech<T>(true))
        return data;
    if (IsPendingMech(level, mechId))
        return nullptr;
    return level.GetMech<T>(false);
}

std::string Fixed(double value, const char* format)
{
    return Engine::NumberFormat::Format(value, format);
}

} // namespace

void Replay::PerformImportDataFromLevel(Level& level)
{
    levelId = level.levelId;
    levelLib = level.levelLib;
    if (auto* startBonus = ReplayLevelData<IStartBonusReplayLevelData>(level, MechId::START_BONUS)) {
        const auto& boosts = startBonus->StartBoostsInfos();
        // Lists are appended to, while the plain values further down are overwritten. Importing 2
        // boosts into a replay that already holds 2 gives 4, so the lists must be empty
        // beforehand, as PerformClear leaves them.
        startBoostsInfos.insert(startBoostsInfos.end(), boosts.begin(), boosts.end());
        const auto& bonuses = startBonus->WinStreakBonuses();
        // Copies the shared pointers, not the bonuses, so a later change to a bonus object shows
        // in both the level and the replay.
        winStreakStartBonuses.insert(winStreakStartBonuses.end(), bonuses.begin(), bonuses.end());
    }
    if (auto* generator = ReplayLevelData<IGeneratorReplayLevelData>(level, MechId::GENERATOR)) {
        const auto& overrides = generator->GenColorWeightOverrides();
        genColorWeightOverrides.insert(genColorWeightOverrides.end(), overrides.begin(), overrides.end());
    }
    if (auto* turn = ReplayLevelData<ITurnReplayLevelData>(level, MechId::TURN))
        turnCountOverride = turn->TurnCountOverride();
    if (auto* swap = ReplayLevelData<ISwapReplayLevelData>(level, MechId::SWAP))
        swapDuration = swap->SwapDuration();
    if (auto* gravity = ReplayLevelData<IGravityReplayLevelData>(level, MechId::GRAVITY)) {
        gravityMaxVel = gravity->MaxVel();
        gravityAcc = gravity->Acc();
    }
    if (auto* jet = ReplayLevelData<IJetReplayLevelData>(level, MechId::JET)) {
        jetFlightDurationCoef1 = jet->DurationCoef1();
        jetFlightDurationCoef2 = jet->DurationCoef2();
        jetFlightMaxTotalDuration1 = jet->MaxTotalDuration1();
        jetFlightMaxTotalDuration2 = jet->MaxTotalDuration2();
    }
}

void Replay::PerformExportDataToLevel(Level& level) const
{
    if (auto* startBonus = ReplayLevelData<IStartBonusReplayLevelData>(level, MechId::START_BONUS)) {
        // Assignment replaces the level's list, unlike the append on import: an empty list in the
        // replay empties the level's, and exporting twice gives the same result as exporting once.
        startBonus->StartBoostsInfos() = startBoostsInfos;
        startBonus->WinStreakBonuses() = winStreakStartBonuses;
    }
    if (auto* generator = ReplayLevelData<IGeneratorReplayLevelData>(level, MechId::GENERATOR))
        generator->GenColorWeightOverrides() = genColorWeightOverrides;
    if (auto* turn = ReplayLevelData<ITurnReplayLevelData>(level, MechId::TURN))
        turn->SetTurnCountOverride(turnCountOverride);
    if (auto* swap = ReplayLevelData<ISwapReplayLevelData>(level, MechId::SWAP))
        swap->SetSwapDuration(swapDuration);
    if (auto* gravity = ReplayLevelData<IGravityReplayLevelData>(level, MechId::GRAVITY)) {
        gravity->SetMaxVel(gravityMaxVel);
        gravity->SetAcc(gravityAcc);
    }
    if (auto* jet = ReplayLevelData<IJetReplayLevelData>(level, MechId::JET)) {
        jet->SetDurationCoef1(jetFlightDurationCoef1);
        jet->SetDurationCoef2(jetFlightDurationCoef2);
        jet->SetMaxTotalDuration1(jetFlightMaxTotalDuration1);
        jet->SetMaxTotalDuration2(jetFlightMaxTotalDuration2);
    }
}

void Replay::PerformClear()
{
    levelId = 0;
    levelLib = 0;
    startBoostsInfos.clear();
    // Releases only the replay's share; a bonus that a level still holds lives on.
    winStreakStartBonuses.clear();
    genColorWeightOverrides.clear();
    turnCountOverride = 0;
    swapDuration = 0;
    gravityMaxVel = 0.0f;
    gravityAcc = 0.0f;
    jetFlightDurationCoef1 = 0;
    jetFlightDurationCoef2 = 0;
    jetFlightMaxTotalDuration1 = 0;
    jetFlightMaxTotalDuration2 = 0;
}

void Replay::PerformWriteDebugInfo(std::vector<std::string>& lines) const
{
    lines.push_back("level id: " + std::to_string(levelId));
    lines.push_back("level lib: " + std::to_string(levelLib));
    lines.push_back("start boosts (count = " + std::to_string(startBoostsInfos.size()) + "):");
    for (const StartAndFailBoostsInfo& boost : startBoostsInfos)
        lines.push_back(" +" + StartAndFailBoostsTypeName(boost.Type()));
    lines.push_back("win streak start bonuses (count = " + std::to_string(winStreakStartBonuses.size()) + "):");
    // A null bonus still gets a bare " +" line, so the lines agree with the printed count.
    // ReplayEncoder throws on the same null.
    for (const auto& bonus : winStreakStartBonuses)
        lines.push_back(" +" + (bonus ? bonus->ToString() : std::string()));
    lines.push_back("gen color weight overrides (count = " + std::to_string(genColorWeightOverrides.size()) + "):");
    // Weights are held in whole hundredths. Dividing by 100.0 instead of 100 keeps the fraction,
    // so colour 3 with weight 125 prints as 1.25, not 1.00.
    for (const GenColorWeightOverride& item : genColorWeightOverrides)
        lines.push_back(" clr" + std::to_string(item.colorId) + " -> " + Fixed(item.weight / 100.0, "F2"));
    lines.push_back("turn count override: " + std::to_string(turnCountOverride));
    lines.push_back("swap duration: " + std::to_string(swapDuration));
    lines.push_back("gravity maxVel: " + Engine::NumberFormat::Format(gravityMaxVel, "F6"));
    lines.push_back("gravity acc: " + Engine::NumberFormat::Format(gravityAcc, "F6"));
    lines.push_back("jet flight dur coef1: " + std::to_string(jetFlightDurationCoef1));
    lines.push_back("jet flight dur coef2: " + std::to_string(jetFlightDurationCoef2));
    lines.push_back("jet flight maxTotalDur1: " + std::to_string(jetFlightMaxTotalDuration1));
    lines.push_back("jet flight maxTotalDur2: " + std::to_string(jetFlightMaxTotalDuration2));
}

} // namespace Norvellan::Match3
