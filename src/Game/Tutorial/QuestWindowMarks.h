#pragma once

#include <cstdint>
#include <vector>

namespace Norvellan::Game {

// What the quest window reads before it announces quests and chapters; the
// tutorial's quest step marks the first chapter's opening quest as shown so
// that the window does not cover the step. Kept here until the quest window
// holds them itself.
struct QuestWindowMarks {
    static inline std::vector<std::int32_t> ShowedQuestIds;
    static inline bool ShowNewChapter = true;
};

} // namespace Norvellan::Game
