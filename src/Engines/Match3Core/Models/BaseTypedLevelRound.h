#pragma once

#include "Engines/Match3Core/Models/BaseLevelRound.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Mechs/Board/BaseTypedBoardMech.h"
#include "Engines/Match3Core/Utils/M3Exception.h"

namespace Norvellan::Match3Core {

// A round whose board has TBoardCell cells and TTile tiles.
template <class TBoardCell, class TTile>
class BaseTypedLevelRound : public BaseLevelRound {
public:
    using BaseLevelRound::BaseLevelRound;

protected:
    // Creates and initialises the mechs, loads the API, the board and the
    // other mechs, post-loads the API and runs the post-load passes.
    int LoadLevel(BaseLevel& level) override
    {
        CreateMechs(level);
        GetBaseMechApi().Load();
        auto* boardMech = FindMech<BaseTypedBoardMech<TBoardCell, TTile>>();
        if (!boardMech)
            throw M3Exception(*this, "board mech required!");
        LoadMechs(level, *boardMech);
        GetBaseMechApi().PostLoad();
        return RunPostLoadPasses(level);
    }
};

} // namespace Norvellan::Match3Core
