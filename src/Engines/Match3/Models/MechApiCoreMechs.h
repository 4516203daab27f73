#pragma once

#include "Engines/Match3/Models/MechId.h"

namespace Norvellan::Match3Core {
class BaseMech;
class BaseMechApi;
class IBaseInputMech;
} // namespace Norvellan::Match3Core

namespace Norvellan::Match3 {

class IBlanketMech;
class IBoostTileMech;
class IFinishMech;
class IGoalMech;
class IGravityMech;
class ILineMech;
class IMatchMech;
class IPainterMech;
class IPipeMech;
class IProgressionMech;
class ISimpleTileMech;
class ITurnMech;
class IWallpaperMech;
class PortalMech;

// The core mechs the mech API keeps at hand, one row each: the type it is
// kept as, its field, and the mech id it must have (NONE: the first round mech
// of that type). Adding a core mech is one row here; MechApiCoreMechs.cpp
// includes the row's type.
#define QM_MECH_API_CORE_MECHS(ROW)                                                   \
    ROW(Match3Core::IBaseInputMech, input, Match3Core::BaseMechId::NONE)               \
    ROW(Match3Core::BaseMech, boostTileTriggerAction, MechId::BOOST_TILE_TRIGGER_ACTION) \
    ROW(Match3Core::BaseMech, nearbyPosAction, MechId::NEARBY_POS_ACTION)              \
    ROW(IGravityMech, gravity, Match3Core::BaseMechId::NONE)                           \
    ROW(Match3Core::BaseMech, swap, MechId::SWAP)                                      \
    ROW(Match3Core::BaseMech, boostAction, MechId::BOOST_ACTION)                       \
    ROW(IGoalMech, goal, Match3Core::BaseMechId::NONE)                                 \
    ROW(ITurnMech, turn, Match3Core::BaseMechId::NONE)                                 \
    ROW(IFinishMech, finish, Match3Core::BaseMechId::NONE)                             \
    ROW(Match3Core::BaseMech, failProlong, MechId::FAIL_PROLONG)                       \
    ROW(Match3Core::BaseMech, magicTime, MechId::MAGIC_TIME)                           \
    ROW(Match3Core::BaseMech, hit, MechId::HIT)                                        \
    ROW(Match3Core::BaseMech, generator, MechId::GENERATOR)                            \
    ROW(Match3Core::BaseMech, spawn, MechId::SPAWN)                                    \
    ROW(IMatchMech, match, Match3Core::BaseMechId::NONE)                               \
    ROW(Match3Core::BaseMech, shuffle, MechId::SHUFFLE)                                \
    ROW(IProgressionMech, progression, Match3Core::BaseMechId::NONE)                   \
    ROW(IPainterMech, painter, Match3Core::BaseMechId::NONE)                           \
    ROW(Match3::PortalMech, portal, Match3Core::BaseMechId::NONE)                      \
    ROW(ISimpleTileMech, simpleTile, Match3Core::BaseMechId::NONE)                     \
    ROW(ILineMech, line, Match3Core::BaseMechId::NONE)                                 \
    ROW(IBoostTileMech, jet, MechId::JET)                                              \
    ROW(IBoostTileMech, bomb, MechId::BOMB)                                            \
    ROW(IBoostTileMech, colorBomb, MechId::COLOR_BOMB)                                 \
    ROW(IBlanketMech, blanket, Match3Core::BaseMechId::NONE)                           \
    ROW(IWallpaperMech, wallpaper, Match3Core::BaseMechId::NONE)                       \
    ROW(IPipeMech, pipe, Match3Core::BaseMechId::NONE)

// The core-mech set: filled at Load, reset with = {}. A field is null when
// the round lacks the mech.
struct MechApiCoreMechs {
#define QM_MECH_API_CORE_MECH_FIELD(Type, field, mechId) Type* field = nullptr;
    QM_MECH_API_CORE_MECHS(QM_MECH_API_CORE_MECH_FIELD)
#undef QM_MECH_API_CORE_MECH_FIELD

    static MechApiCoreMechs Find(const Match3Core::BaseMechApi& api);
};

} // namespace Norvellan::Match3
