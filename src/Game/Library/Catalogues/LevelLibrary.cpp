/*
 * Serves the main levels as a table indexed by order, built on first use and kept until OnClear.
 * Loading marks the levels as usual ones, and validation requires a file.
 */
#include "Game/Library/Catalogues/LevelLibrary.h"

#include "CommonCore/Debugging/Debug.h"
#include "Core/CompositeFormat.h"

#include <algorithm>

namespace Norvellan::Game {

const std::vector<LevelLibItem*>& LevelLibrary::LevelsByOrder()
{
    if (!_levelsByOrder) {
        std::vector<LevelLibItem*> byOrder;
        for (LevelLibItem* level : EnumerateItems()) {
            // Checked before the cast and the resize, so a rejected order never sizes the table.
            if (!level->HasValidOrder())
                throw Core::LibraryException(Engine::CompositeFormat("invalid level order: {0}", {level->order}));
            const auto index = static_cast<std::size_t>(level->order);
            // Gaps are filled with null: orders 0 and 2 give three entries, with entry 1 null.
            if (byOrder.size() <= index)
                byOrder.resize(index + 1, nullptr);
            byOrder[index] = level;
        }
        // Stored only once complete, so a throw above leaves no half-built table behind.
        _levelsByOrder = std::move(byOrder);
    }
    return *_levelsByOrder;
}

void LevelLibrary::OnLoaded()
{
    for (LevelLibItem* level : EnumerateItems()) {
        if (level->Type() != LevelType::Usual)
            Core::Debug::LogErrorFormat("invalid level type! mode=level, id={0}", level->id);
        level->SetLibraryType(LevelLibraryType::Usual);
    }
}

bool LevelLibrary::TestItemIsValid(LevelLibItem& item)
{
    if (!item.file.empty())
        return true;
    Core::Debug::LogErrorFormat("Уровень id{0} - нет файла!", item.id);
    return false;
}

} // namespace Norvellan::Game
