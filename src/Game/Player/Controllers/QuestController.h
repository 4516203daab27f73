#pragma once

#include "Game/Player/Controllers/SliceSubcontroller.h"

namespace Norvellan::Game {

// The quest progress: "quests" of the save.
class QuestController : public SliceSubcontroller<QuestData, &PlayerData::quests> {};

} // namespace Norvellan::Game
