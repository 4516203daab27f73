#include "Game/Analytics/LevelResultData.h"

#include "Game/Library/Catalogues/LevelLibrary.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Player/Controllers/EventsController.h"
#include "Game/Player/Controllers/LevelController.h"
#include "Game/Player/Controllers/StandInEventControllers.h"
#include "Game/Player/Player.h"

#include <cstdint>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

// The level library's item of the level being (or next) played: the planned
// one, else the one at the current order. An event level has no item here.
const LevelLibItem* CurrentLevelItem()
{
    const Player* player = Player::Instance();
    const LevelController* levels = player ? player->Levels.get() : nullptr;
    if (!levels)
        return nullptr;
    const auto* planned = levels->PlannedLevel();
    if (!planned || planned->LevelId == 0)
        return levels->CurrentUsualLevel();
    if (planned->LevelType != LevelType::Usual)
        return nullptr;
    LevelLibrary* library = LevelLibrary::Instance();
    return library ? library->GetItem(static_cast<std::int32_t>(planned->LevelId)) : nullptr;
}

} // namespace

std::string LevelRecordTexts::GetCurrentType()
{
    const LevelLibItem* level = CurrentLevelItem();
    if (!level)
        return {};
    try {
        switch (level->Type()) {
        case LevelType::Usual:
            return "level";
        case LevelType::AutoEvent:
            return "exhibition_level";
        case LevelType::Hardcore:
            return "snowboard_level";
        }
    } catch (const std::out_of_range&) {
        // A level of no known hardness has no type.
    }
    return {};
}

std::string LevelRecordTexts::GetCurrentSubtype()
{
    const Player* player = Player::Instance();
    const WinstreakGardenEventController* garden
        = player && player->EventsController ? player->EventsController->WinstreakGardenEvent() : nullptr;
    return garden && garden->IsReadyToShow() ? "winstreak_garden" : std::string();
}

} // namespace Norvellan::Game
