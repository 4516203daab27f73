#pragma once

#include "Game/Library/Items/PlatformActionLibItem.h"
#include "Game/Player/Controllers/User.h"

namespace Norvellan::Game {

class FakeMailLibItem;

// A letter template with the platform action its button runs.
struct LetterInfo {
    const FakeMailLibItem* FakeMailLib = nullptr;
    const PlatformActionLibItem* PlatformLibItem = nullptr;
};

// One letter of the mail: from a friend, made of a template.
struct Letter {
    using EPlatformActionType = PlatformActionLibItem::EPlatformActionType;

    Game::User User;
    LetterInfo Info;
    EPlatformActionType ActionType = EPlatformActionType::invite;
};

} // namespace Norvellan::Game
