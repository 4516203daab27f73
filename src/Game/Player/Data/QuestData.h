#pragma once

#include "Json/Json.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Norvellan::Game {

// The player's quests in progress and done ("quests" of the save).
class QuestData {
public:
    enum class QuestState : std::int32_t { Before = 0, During = 1, PreAfter = 2, SelectVariant = 3, SetVariant = 4, After = 5 };

    struct QuestItem {
        QuestItem() = default;
        QuestItem(std::int32_t id, QuestState state);

        std::int32_t id = 0;
        QuestState state = QuestState::Before;
        // The decor variant chosen for the quest; empty when none.
        std::string selectedVariantName;
    };

    std::int32_t lastCompletedQuestId = 0;
    // -1 before the first chapter.
    std::int32_t currentChapterOrder = -1;
    std::vector<QuestItem> currentQuests;
    std::vector<QuestItem> completedQuests;
};
QM_ORDERED_RECORD(QuestData::QuestItem)
QM_ORDERED_RECORD(QuestData)

} // namespace Norvellan::Game
