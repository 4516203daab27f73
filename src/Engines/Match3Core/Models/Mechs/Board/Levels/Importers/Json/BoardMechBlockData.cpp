/*
 * Fills a board block record from JSON text, choosing at compile time which keys its version
 * reads.
 */
#include "Engines/Match3Core/Models/Mechs/Board/Levels/Importers/Json/BoardMechBlockData.h"

#include "Engines/Match3Core/Models/Levels/Importers/Json/LevelJsonFields.h"

#include <nlohmann/json.hpp>

namespace Norvellan::Match3Core {

template <int VERSION>
void BoardMechBlockData<VERSION>::ReadJsonText(std::string_view text)
{
    namespace Fields = LevelJsonFields;
    const nlohmann::json object = Fields::ParseObject(text);
    if constexpr (VERSION == 2)
        Fields::Read(object, "isMultiPage", isMultiPage);
    // Versions 2 and 3 share the two delta keys; in a version 1 record both stay 0, so
    // EditorCellDelta gives (0, 0).
    if constexpr (VERSION >= 2) {
        Fields::Read(object, "deltaRow", deltaRow);
        Fields::Read(object, "deltaCol", deltaCol);
    }
    Fields::Read(object, "rowCount", rowCount);
    Fields::Read(object, "colCount", colCount);
    Fields::Read(object, "cells", cells);
}

// The header declares these instantiations extern, so a new version needs its own line here or
// linking fails.
template struct BoardMechBlockData<1>;
template struct BoardMechBlockData<2>;
template struct BoardMechBlockData<3>;

} // namespace Norvellan::Match3Core
