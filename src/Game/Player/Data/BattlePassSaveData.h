#pragma once

#include "Game/Library/Drops/DropData.h"
#include "Json/RawValue.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Norvellan::Game {

// The regular pass has type Base; no pass is created with Regular.
enum class BattlePassType { Invalid = 0, Regular = 1, Short = 2, Quest = 3, Base = 4 };

enum class BattlePassState { Empty = 0, WaitingForActivation = 1, Active = 2, Complete = 3 };

// "battlePass" of the save. The battle pass owns its fields; until its records
// are mapped the member keeps the object it was read with and writes it back,
// and the records below live in memory only.
struct BattlePassSaveData : Engine::Json::RawObject {
    // The record of one pass slot; it belongs to the pass whose id it holds.
    struct BattlePassData {
        BattlePassState state = BattlePassState::Empty;
        std::int32_t id = 0;
        BattlePassType type = BattlePassType::Invalid;
        std::int32_t startStamp = 0;
        std::int32_t endStamp = 0;
        bool isFirstBattlePass = false;
        bool isPurchased = false;
        bool isTicketMultiplierEnable = false;
        bool showedMainWindow = false;
        std::vector<std::int32_t> collectedFreeEventItemNumbers;
        std::vector<std::int32_t> collectedPaidEventItemNumbers;
        std::vector<std::int32_t> collectedAdsEventItemNumbers;
        std::int32_t triesNumber = 0;
        std::int32_t ticketsCount = 0;
        std::int32_t beginBuyTime = 0;
        std::int32_t takenBigPrizes = 0;
    };

    std::optional<BattlePassData> regularBattlePass;
    std::optional<BattlePassData> shortBattlePass;
    std::optional<BattlePassData> shortQuestBattlePass;
    std::vector<DropData> pendingBattlePassDrops;
    std::int32_t currentBaseBattlePassOrder = 0;
    std::vector<std::int32_t> finishedRegularBattlePasses;
    std::vector<std::int32_t> finishedShortBattlePasses;
};

} // namespace Norvellan::Game
