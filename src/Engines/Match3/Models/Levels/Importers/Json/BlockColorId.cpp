/*
 * Stops an element block's import when it names a positive colour id that the engine's colour list
 * lacks.
 */
#include "Engines/Match3/Models/Levels/Importers/Json/BlockColorId.h"

#include "Engines/Match3Core/Models/BaseM3.h"

#include <algorithm>
#include <string>

namespace Norvellan::Match3 {

void CheckBlockColorId(const Match3Core::M3SenderTitle& importer, std::string_view elementKind, int colorId)
{
    if (colorId < 1)
        return;
    // The id is searched for, not compared with a range, so the list may have gaps: with 1, 2 and
    // 5 listed, 3 is refused.
    const std::vector<int>& colorIds = Match3Core::BaseM3::Get().ColorIds();
    if (std::find(colorIds.begin(), colorIds.end(), colorId) != colorIds.end())
        return;
    throw Match3Core::M3Exception(importer,
                                  std::string(elementKind) + " colour " + std::to_string(colorId)
                                      + " is not one of the engine's colours!",
                                  {}, 2);
}

} // namespace Norvellan::Match3
