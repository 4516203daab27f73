/*
 * Parses a blanket block's JSON text, checks the result against the board area and states the
 * block's goal in legacy form. ReadFields has to run first, since Check and LegacyGoals work on
 * the lists it fills. Check throws at the first bad entry.
 */
#include "Engines/Match3/Models/Mechs/Blanket/Levels/Importers/Json/BlanketMechBlockData.h"

#include "Engines/Match3/Models/Levels/Importers/Json/BlockJsonFields.h"
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMechDescriptor.h"
#include "Engines/Match3Core/Models/Levels/BlockCellIndex.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

#include <algorithm>

namespace Norvellan::Match3 {

void BlanketBlockRecord::ReadFields(std::string_view text, bool hasGoal)
{
    namespace Json = Match3Core::LevelJsonFields;
    const nlohmann::json object = Json::ParseObject(text);
    BlockJsonFields::ReadObjects(object, "blankets", blankets, &CoverRectData::Read);
    BlockJsonFields::ReadObjects(object, "buttons", buttons, [](const nlohmann::json& element, BlanketButtonData& item) {
        Json::Read(element, "p", item.p);
        Json::Read(element, "l", item.l);
    });
    // Without a goal field the member keeps its default 0.
    if (hasGoal)
        Json::Read(object, "goal", goal);
}

void BlanketBlockRecord::Check(const std::string& importerName, const Match3Core::GridRect& boardArea) const
{
    for (const CoverRectData& blanket : blankets)
        blanket.Check(importerName, "Blanket", boardArea);
    for (const BlanketButtonData& button : buttons) {
        Match3Core::CheckBlockCellIndex(importerName, "Blanket button", button.p, boardArea);
        const std::string where = "blanket button at cell index " + std::to_string(button.p);
        if (button.l < 1 || button.l > BlanketMechDescriptor::MAX_BUTTON_LEVEL)
            throw Match3Core::M3Exception(importerName, where + " has level " + std::to_string(button.l) + "!", {}, 2);
        // The index was checked against the board area above, before it is turned into a cell
        // here.
        const Match3Core::GridCell cell = boardArea.GetCellByIndex(button.p);
        // One rectangle holding the cell is enough. With no blankets at all none_of is true, so
        // any button fails the block.
        if (std::none_of(blankets.begin(), blankets.end(),
                         [&](const CoverRectData& blanket) { return blanket.ToRect(boardArea).HasCell(cell); }))
            throw Match3Core::M3Exception(importerName, where + " lies in no blanket!", {}, 2);
    }
}

std::vector<GoalMechMissingBlockImporter::LegacyGoal> BlanketBlockRecord::LegacyGoals(bool declared) const
{
    if (!declared)
        return {};
    // The first value counts buttons, not their levels: three buttons of level 2 give 3.
    return {{static_cast<int>(buttons.size()), 0, true}};
}

} // namespace Norvellan::Match3
