/*
 * Goes from a decor's scene path to its quest, and from there to the chapter, which
 * QuestChapterLibrary finds.
 */
#include "Game/Library/Catalogues/QuestLibrary.h"

#include "Game/Library/Items/DecorLibItem.h"
#include "Game/Library/Catalogues/QuestChapterLibrary.h"

namespace Norvellan::Game {

QuestLibItem* QuestLibrary::GetQuestByDecorPath(std::string_view decorPath) const
{
    // The comparison is case-sensitive, unlike NpcLibrary::GetItemByPath.
    for (QuestLibItem* quest : EnumerateItems())
        if (const DecorLibItem* decor = quest->DecorItem(); decor && decor->scenePath == decorPath)
            return quest;
    return nullptr;
}

QuestChapterLibItem* QuestLibrary::GetChapterByDecorPath(std::string_view path) const
{
    QuestChapterLibrary* chapters = QuestChapterLibrary::Instance();
    // An unknown path needs no check here: GetByQuest receives the null quest and returns null.
    return chapters ? chapters->GetByQuest(GetQuestByDecorPath(path)) : nullptr;
}

} // namespace Norvellan::Game
