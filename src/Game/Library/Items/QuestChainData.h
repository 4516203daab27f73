#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Norvellan::Game {

struct ChainInfo {
    std::int32_t questId = 0;
    bool mergeNext = false;
};
QM_JSON_RECORD(ChainInfo)

struct QuestChainIndex {
    std::int32_t index = 0;
};
QM_JSON_RECORD(QuestChainIndex)

// A condition for a chain to open; only chain needs are read.
struct NeedData {
    static constexpr std::int32_t QUEST_CHAIN_ID_NEED = 1;

    struct Data {
        std::vector<QuestChainIndex> questChain;
    };

    std::int32_t kind = 0; // "_id"
    Data data;
};
QM_JSON_RECORD(NeedData::Data)
QM_JSON_RECORD(NeedData)

// The chains a chain waits for.
struct Needs {
    std::vector<std::int32_t> questChainIDs;

    bool IsEmptyNeeds() const { return questChainIDs.empty(); }
};

// A chain of quests in a chapter; its id is its position in the chapter.
class QuestChainData {
public:
    std::int32_t id = 0;
    std::vector<ChainInfo> list;
    std::vector<NeedData> need;

    // Built from "need" on first use and kept.
    const Needs& GetNeeds() const;

    bool CheckContainsQuest(std::int32_t questId) const { return GetQuestOrder(questId) >= 0; }
    // The position of the quest's entry, or -1.
    int GetQuestOrder(std::int32_t questId) const;
    int GetPreviousQuestCount(std::int32_t questId) const { return GetQuestOrder(questId); }
    // The quest after it, or -1 when it is the last or absent.
    std::int32_t TryGetNextQuestID(std::int32_t questId) const;
    // The entries before it; all entries when it is absent.
    std::vector<ChainInfo> TryGetPreviousChainInfo(std::int32_t questId) const;
    bool IsMergedQuest(std::int32_t questId) const;
    int TotalQuestCount() const { return static_cast<int>(list.size()); }
    // The chain must not be empty.
    std::int32_t FirstQuestId() const { return list.front().questId; }

private:
    mutable std::optional<Needs> _needs;
};
QM_JSON_RECORD(QuestChainData)

} // namespace Norvellan::Game
