/*
 * Selects event levels by type and difficulty, and marks the loaded levels as belonging to the
 * event section. Validation requires a level to name a file.
 */
#include "Game/Library/Catalogues/EventLevelLibrary.h"

#include "CommonCore/Debugging/Debug.h"

namespace Norvellan::Game {

std::vector<LevelLibItem*> EventLevelLibrary::GetItems(LevelType type, LevelDifficulty difficulty) const
{
    std::vector<LevelLibItem*> result;
    for (LevelLibItem* level : EnumerateItems())
        if (level->Type() == type && level->Difficulty() == difficulty)
            result.push_back(level);
    return result;
}

void EventLevelLibrary::OnLoaded()
{
    for (LevelLibItem* level : EnumerateItems()) {
        // A level of the usual type is only logged: it is still marked as an event level and stays
        // in the list.
        if (level->Type() == LevelType::Usual)
            Core::Debug::LogErrorFormat("invalid level type! mode=level, id={0}", level->id);
        level->SetLibraryType(LevelLibraryType::Event);
    }
}

bool EventLevelLibrary::TestItemIsValid(LevelLibItem& item)
{
    if (!item.file.empty())
        return true;
    Core::Debug::LogErrorFormat("Ивентовый уровень id{0} - нет файла!", item.id);
    return false;
}

} // namespace Norvellan::Game
