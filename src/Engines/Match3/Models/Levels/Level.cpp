#include "Engines/Match3/Models/Levels/Level.h"

namespace Norvellan::Match3 {

void Level::Clear()
{
    levelId = 0;
    levelLib = 0;
    BaseLevel::Clear();
}

} // namespace Norvellan::Match3
