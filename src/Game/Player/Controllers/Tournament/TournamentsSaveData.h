#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Norvellan::Game {

// One bot of the running tournament as the save keeps it.
struct BotSaveData {
    std::int32_t id = 0;
    std::int32_t index = 0;
    float points = 0.0f;
    std::int32_t shownPoints = 0;
    std::string name;
    std::int32_t avatarId = 0;
    std::int32_t lastChangeStamp = 0;
    std::int32_t lastShowStamp = 0;
    std::int32_t finishPlace = 0;
    std::int32_t avatarType = 0;
    std::int32_t frameType = 0;
};

// The one record of the current or last tournament iteration, shared by every
// kind: state and type hold the TournamentState and TournamentKind values.
struct TournamentData {
    std::int32_t state = 0;
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t startStamp = 0;
    std::int32_t userPoints = 0;
    std::vector<BotSaveData> bots;
    std::int32_t startLevelValue = 0;
    std::int32_t finishLevelValue = 0;
    std::int32_t finishPlaceValue = 0;
    bool isOneOff = false;
};

// "tournaments" of the save. The record is held by pointer: the tournament
// objects share it with the save, and it stays null until one first needs it.
struct TournamentsSaveData {
    std::shared_ptr<TournamentData> tournament;
    std::int32_t debugTimeHack = 0;

    // Both members, sharing the record.
    void CopyFrom(const TournamentsSaveData& source);
};
QM_ORDERED_RECORD(BotSaveData)
QM_ORDERED_RECORD(TournamentData)
QM_ORDERED_RECORD(TournamentsSaveData)

} // namespace Norvellan::Game
