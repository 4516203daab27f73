/*
 * Gathers the settings of the different event kinds in one flat structure, with small nested types
 * for their rewards. The type text tells the kinds apart, and the reward types end in lists of
 * DropData, so prizes have the same form whatever the event.
 */
#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Game/Library/Items/StepRewards.h"
#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The settings of one live event ("event" of an event item). Each event kind
// reads its own members; the rest keep their defaults.
struct EventData {
    struct RewardByJackpotGrade {
        std::int32_t wins = 0;
        double moneyCoef = 0.0;
        std::vector<DropData> rewards;
    };
    struct RewardItem {
        std::int32_t keys = 0;
        std::vector<DropData> drop;
    };
    struct Rewards {
        RewardItem reward1;
        RewardItem reward2;
        RewardItem reward3;
    };
    struct MysteryCaseRangeRewards {
        std::int32_t firstLevel = 0;
        std::int32_t finalLevel = 0;
        std::int32_t guaranteedRewardLevel = 0;
        float chanceWinning = 0.0f;
        std::vector<DropData> reward;
    };
    struct WinstreakGardenStage {
        std::int32_t numberWins = 0;
        std::vector<DropData> reward;
    };
    // Five named members rather than a list, so the number of stages is fixed and code that walks
    // them must name each one.
    struct WinstreakGardenStages {
        WinstreakGardenStage stage1;
        WinstreakGardenStage stage2;
        WinstreakGardenStage stage3;
        WinstreakGardenStage stage4;
        WinstreakGardenStage stage5;
    };

    std::string type;
    // Milliseconds of the server clock.
    std::uint64_t begin = 0;
    // Both times are unsigned: subtracting a later time from an earlier one wraps to a huge value,
    // so compare them first.
    std::uint64_t end = 0;
    // The unit differs from begin and end: a duration of 3600 covers 3,600,000 of their
    // milliseconds.
    std::int32_t duration = 0;   // seconds of one run
    // Starts at -1, so an unset value can be told from a gap of zero seconds.
    std::int32_t iteration = -1; // seconds between runs
    std::vector<std::int32_t> levelsHardness;
    std::vector<std::int32_t> decorSkins;
    std::int32_t startOnLevel = 0;
    std::vector<std::int32_t> bankTypes;
    // Separate from rewards below: this list can have any length, while rewards has exactly three
    // slots.
    std::vector<RewardByJackpotGrade> rewardsList;
    Rewards rewards;
    std::int32_t price = 0;
    std::int32_t cooldown = 0;
    std::int32_t lifeRecoveryTime = 0;
    std::vector<MysteryCaseRangeRewards> levelRewards;
    std::vector<DropData> finalReward;
    std::vector<BattlePassBigPrize> mainPrize;
    WinstreakGardenStages stages;
    std::int32_t lootBox = 0;
    bool oneOff = false;
};
QM_JSON_RECORD(EventData::RewardByJackpotGrade)
QM_JSON_RECORD(EventData::RewardItem)
QM_JSON_RECORD(EventData::Rewards)
QM_JSON_RECORD(EventData::MysteryCaseRangeRewards)
QM_JSON_RECORD(EventData::WinstreakGardenStage)
QM_JSON_RECORD(EventData::WinstreakGardenStages)
QM_JSON_RECORD(EventData)

} // namespace Norvellan::Game
