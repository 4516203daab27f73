/*
 * Names a difficulty entry, falling back on its position: without a logName, position 2 gives
 * "index2".
 */
#include "Game/Scenes/Match3/SceneLevelItem.h"

namespace Norvellan::Game {

std::string SceneLevelItem::GetComplexityName(const ComplexityData& item, int position)
{
    return item.logName.empty() ? "index" + std::to_string(position) : item.logName;
}

} // namespace Norvellan::Game
