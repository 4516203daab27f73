/*
 * Maps an input action number to a new action object of the matching type, covering player moves,
 * boosters, tutorial steps and debug commands. The objects start with default parameters, and
 * ReadParamsWithReader can then fill them from a replay. A number without a case gives null.
 */
#include "Engines/Match3/Models/Mechs/Input/InputActionFactory.h"

#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerAction.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnyKeyAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ContinueMagicTimeAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgChangeTurnsAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEdgeHitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEmptyTurnAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgJetAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgLoseAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgShuffleAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnSimpleTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgWinAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/ExitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostFirstCellAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/HammerBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/MaulBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/SkipTutorialAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/TutorialNextStepAction.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"

namespace Norvellan::Match3 {

// The caller owns the returned action and must check it for null before use. The factory keeps no
// state, so each call with a known id makes a separate object.
std::unique_ptr<Match3Core::BaseInputAction> InputActionFactory::CreateInputAction(int inputActionId) const
{
    switch (inputActionId) {
    // Each type here needs a constructor callable without arguments. A new action type needs its
    // own case, or its id falls through to null.
    case InputActionId::NEARBY_POS: return std::make_unique<NearbyPosAction>();
    case InputActionId::BOOST_TILE_TRIGGER: return std::make_unique<BoostTileTriggerAction>();
    // The boosters start at cell ZERO; for the glove both cells are ZERO, so the pair becomes a
    // real neighbour pair only once its parameters are set.
    case InputActionId::HAMMER_BOOST: return std::make_unique<HammerBoostAction>();
    case InputActionId::MAUL_BOOST: return std::make_unique<MaulBoostAction>();
    case InputActionId::GLOVE_BOOST: return std::make_unique<GloveBoostAction>();
    case InputActionId::EXIT: return std::make_unique<ExitAction>();
    case InputActionId::SKIP: return std::make_unique<SkipAction>();
    // Starts as a rejection with no boosts until the parameters are read.
    case InputActionId::ANSWER_PROLONG: return std::make_unique<AnswerProlongAction>();
    case InputActionId::CONTINUE_MAGIC_TIME: return std::make_unique<ContinueMagicTimeAction>();
    case InputActionId::GLOVE_BOOST_FIRST_CELL: return std::make_unique<GloveBoostFirstCellAction>();
    // Kept among the cases so that a replay holding this id still yields an action, though the
    // action has no effect.
    case InputActionId::ANY_KEY: return std::make_unique<AnyKeyAction>();
    case InputActionId::SKIP_TUTORIAL: return std::make_unique<SkipTutorialAction>();
    case InputActionId::TUTORIAL_NEXT_STEP: return std::make_unique<TutorialNextStepAction>();
    // Debug actions are created like the others, with no build switch or mode check here.
    case InputActionId::DBG_HIT: return std::make_unique<DbgHitAction>();
    case InputActionId::DBG_SPAWN_BOOST_TILE: return std::make_unique<DbgSpawnBoostTileAction>();
    // Starts with a change of 0 turns.
    case InputActionId::DBG_CHANGE_TURNS: return std::make_unique<DbgChangeTurnsAction>();
    case InputActionId::DBG_SPAWN_SIMPLE_TILE: return std::make_unique<DbgSpawnSimpleTileAction>();
    case InputActionId::DBG_EMPTY_TURN: return std::make_unique<DbgEmptyTurnAction>();
    case InputActionId::DBG_SHUFFLE: return std::make_unique<DbgShuffleAction>();
    case InputActionId::DBG_EDGE_HIT: return std::make_unique<DbgEdgeHitAction>();
    case InputActionId::DBG_WIN: return std::make_unique<DbgWinAction>();
    case InputActionId::DBG_LOSE: return std::make_unique<DbgLoseAction>();
    case InputActionId::DBG_JET: return std::make_unique<DbgJetAction>();
    // An unknown id is reported by null rather than by an exception, leaving the choice of error
    // to the caller.
    default: return nullptr;
    }
}

} // namespace Norvellan::Match3
