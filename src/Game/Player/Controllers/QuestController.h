#pragma once

#include "Core/Event.h"
#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

class QuestChapterLibItem;

// The quest progress: "quests" of the save.
class QuestController : public SliceSubcontroller<QuestData, &PlayerData::quests> {
public:
    // Raised when the player completes a chapter, while it is still the current one.
    Engine::Event<const QuestChapterLibItem&>& OnChapterComplete() { return _onChapterComplete; }

private:
    Engine::Event<const QuestChapterLibItem&> _onChapterComplete;
};

} // namespace Norvellan::Game
