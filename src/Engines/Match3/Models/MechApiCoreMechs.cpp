/*
 * Looks up the round's core mechs through the mech API and returns them as one struct of plain
 * pointers. The row table in the header produces both the struct's fields and the lookups here, so
 * a new row gets its field and its search together.
 */
#include "Engines/Match3/Models/MechApiCoreMechs.h"

#include "Engines/Match3/Models/Mechs/Blanket/IBlanketMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/IBoostTileMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Line/ILineMech.h"
#include "Engines/Match3/Models/Mechs/Finish/IFinishMech.h"
#include "Engines/Match3/Models/Mechs/Goals/IGoalMech.h"
#include "Engines/Match3/Models/Mechs/Gravity/IGravityMech.h"
#include "Engines/Match3/Models/Mechs/Match/IMatchMech.h"
#include "Engines/Match3/Models/Mechs/Painter/IPainterMech.h"
#include "Engines/Match3/Models/Mechs/Pipe/IPipeMech.h"
#include "Engines/Match3/Models/Mechs/Portal/PortalMech.h"
#include "Engines/Match3/Models/Mechs/Progression/IProgressionMech.h"
#include "Engines/Match3/Models/Mechs/SimpleTile/ISimpleTileMech.h"
#include "Engines/Match3/Models/Mechs/Turns/ITurnMech.h"
#include "Engines/Match3/Models/Mechs/Wallpaper/IWallpaperMech.h"
#include "Engines/Match3Core/Models/BaseMechApi.h"
#include "Engines/Match3Core/Models/Mechs/BaseMech.h"
#include "Engines/Match3Core/Models/Mechs/Input/IBaseInputMech.h"

namespace Norvellan::Match3 {

namespace {

template <class T>
T* FindCoreMech(const Match3Core::BaseMechApi& api, int mechId)
{
    // NONE picks the overload that searches by type alone. The gravity row becomes
    // api.FindMech<IGravityMech>(), while the jet row passes MechId::JET, since bomb and colorBomb
    // share its type.
    return mechId == Match3Core::BaseMechId::NONE ? api.FindMech<T>() : api.FindMech<T>(mechId);
}

} // namespace

MechApiCoreMechs MechApiCoreMechs::Find(const Match3Core::BaseMechApi& api)
{
    MechApiCoreMechs mechs;
// Carries its own semicolon because the table puts no separator between rows.
#define QM_MECH_API_CORE_MECH_FIND(Type, field, mechId) mechs.field = FindCoreMech<Type>(api, mechId);
    QM_MECH_API_CORE_MECHS(QM_MECH_API_CORE_MECH_FIND)
#undef QM_MECH_API_CORE_MECH_FIND
    return mechs;
}

} // namespace Norvellan::Match3
