/*
 * Turns an input action into a call on the mech that owns it. The TryTrigger methods wrap a
 * gesture in an action and hand it to the inherited TryTriggerAction; TryPerformExecuteAction then
 * tests the lock, the id, the debug permission and the parameters, and one of two switches routes
 * the action by its id. Load has to run first, since it looks up the target mechs; a null pointer
 * there stands for a mech the round does not have. The boolean result says whether the action
 * counts as executed.
 */
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"

#include "Core/Log.h"
#include "Engines/Match3/Models/LevelRound.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerAction.h"
#include "Engines/Match3/Models/Mechs/Actions/BoostTileTriggerAction/BoostTileTriggerActionMech.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosAction.h"
#include "Engines/Match3/Models/Mechs/Actions/NearbyPosAction/NearbyPosActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostActions/IBoostActionMech.h"
#include "Engines/Match3/Models/Mechs/BoostTiles/Jet/IJetMech.h"
#include "Engines/Match3/Models/Mechs/FailProlong/IFailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Hit/IHitMech.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/AnswerProlongAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/CellPosInputAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgChangeTurnsAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEdgeHitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnSimpleTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/GloveBoostAction.h"
#include "Engines/Match3/Models/Mechs/Input/IInputListenMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputActionId.h"
#include "Engines/Match3/Models/Mechs/MagicTime/IMagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Shuffle/IShuffleMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3/Models/Mechs/Tutorial/ITutorialMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Replays/BaseReplayDataWriter.h"

#include <array>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace Norvellan::Match3 {

namespace {

using Match3Core::BaseInputAction;
using Match3Core::GridCell;

// The replay text holds positions as smart bytes, directions as letters and
// so on; an action that cannot be written there must not enter the log.
bool ParamsAreWritable(const BaseInputAction& action)
{
    // A trial run: the written text is thrown away and only whether the write throws matters. The
    // catch also covers the subclasses of std::logic_error, such as std::invalid_argument and
    // std::out_of_range; other exceptions pass on to the caller.
    Match3Core::BaseReplayDataWriter writer;
    try {
        action.WriteParamsWithWriter(writer);
        return true;
    } catch (const std::logic_error&) {
        return false;
    }
}

// Two closed ranges, 1 to 13 and 64 to 73, so 0, 14 and 74 are unknown. An id added after
// TUTORIAL_NEXT_STEP or DBG_JET stays unknown until the upper bound here moves with it.
bool IsKnownActionId(int id)
{
    return (id >= InputActionId::NEARBY_POS && id <= InputActionId::TUTORIAL_NEXT_STEP)
           || (id >= InputActionId::MIN_DBG_ID && id <= InputActionId::DBG_JET);
}

// The action as the class its id stands for; another class under a known id
// is a programming fault.
// A final class is the action's own class or none: one compare of the class
// stands for the cast, which every move asked (swaps are final).
template <class T>
const T& ActionAs(const InputMech& mech, const BaseInputAction& action)
{
    // typeid on a polymorphic reference gives the runtime class, so the static_cast runs only when
    // the classes are equal. A T that is not final may have subclasses, which an exact compare
    // would reject, hence the dynamic_cast.
    const T* typed = nullptr;
    if constexpr (std::is_final_v<T>)
        typed = typeid(action) == typeid(T) ? static_cast<const T*>(&action) : nullptr;
    else
        typed = dynamic_cast<const T*>(&action);
    if (!typed)
        throw Match3Core::M3Exception(mech, "action of id " + std::to_string(action.id) + " has an unexpected type");
    return *typed;
}

// Serves the ids that carry a single cell. The reference points into the action, so it must not
// outlive it.
const GridCell& PosOf(const InputMech& mech, const BaseInputAction& action)
{
    return ActionAs<CellPosInputAction>(mech, action).Pos;
}

} // namespace

// The pointers are not owned. Each route decides for itself what an absent mech means: some refuse
// the action, others do nothing and still report success.
void InputMech::Load(Match3Core::BaseLevel& /*level*/)
{
    _tutorialMech = api->FindMech<ITutorialMech>();
    _listenMechs = api->GetMechsOfType<IInputListenMech>();
    _nearbyPosActionMech = api->FindMech<NearbyPosActionMech>();
    _boostTileTriggerActionMech = api->FindMech<BoostTileTriggerActionMech>();
    _boostActionMech = api->FindMech<IBoostActionMech>();
    _magicTimeMech = api->FindMech<IMagicTimeMech>();
    _failProlongMech = api->FindMech<IFailProlongMech>();
    _hitMech = api->FindMech<IHitMech>();
    _turnMech = api->FindMech<TurnMech>();
    _shuffleMech = api->FindMech<IShuffleMech>();
    _jetMech = api->FindMech<IJetMech>();
}

void InputMech::Start()
{
    // Set directly and not through RemoveLockCount, so the start of a round does not raise
    // InputLockReleased.
    _inputLockCount = 0;
}

// False does not tell the reasons apart: a held lock, an absent mech and a swap the mech turned
// down look the same to the caller.
bool InputMech::TryTriggerNearbyPosAction(const GridCell& fromPos, const GridCell& toPos)
{
    return TryTriggerAction(std::make_shared<NearbyPosAction>(fromPos, toPos));
}

bool InputMech::TryTriggerBoostTriggerAction(const GridCell& pos)
{
    return TryTriggerAction(std::make_shared<BoostTileTriggerAction>(pos));
}

// Only asks and triggers nothing. The answer can be out of date by the time an action is built, so
// execution tests the lock and asks the mech again.
bool InputMech::TestPosIsGoodForSomeAction(const GridCell& pos) const
{
    if (_inputLockCount > 0 || !api->IsPosOnCurrentActivePage(pos))
        return false;
    if (_boostTileTriggerActionMech && _boostTileTriggerActionMech->TestPosIsGoodForTrigger(pos))
        return true;
    return _nearbyPosActionMech && _nearbyPosActionMech->TestPosIsGoodForTrigger(pos, true);
}

// Listeners are told in the order in which Load received them.
void InputMech::OnActionExecuted(BaseInputAction& action)
{
    for (IInputListenMech* listenMech : _listenMechs)
        listenMech->OnInputActionExecuted(action);
}

bool InputMech::DebugActionsAllowed() const
{
    // Without a round there is no permission either.
    const LevelRound* round = api->GetLevelRound();
    return round && round->debugActionsAllowed;
}

// The order of the tests matters. The lock comes first, so while it is held an unknown id such as
// 20 returns false; with no lock the same id throws.
bool InputMech::TryPerformExecuteAction(BaseInputAction& action)
{
    const int id = action.id;
    // Debug ids are not among the exceptions, so a lock holds them back too, even in a round that
    // allows debugging.
    if (_inputLockCount > 0 && id != InputActionId::SKIP && id != InputActionId::ANSWER_PROLONG
        && id != InputActionId::CONTINUE_MAGIC_TIME)
        return false;
    if (!IsKnownActionId(id))
        throw Match3Core::M3Exception(*this, "execution of action (id=" + std::to_string(id) + ") in not implemented");
    if (id >= InputActionId::MIN_DBG_ID && !DebugActionsAllowed()) {
        Engine::Log::Warning("debug action refused, the round does not allow debugging: " + action.ToString());
        return false;
    }
    // Has to come before the execution: a refusal after a mech has acted would leave a change on
    // the board that the replay does not hold.
    if (!ParamsAreWritable(action))
        return false;
    return id >= InputActionId::MIN_DBG_ID ? ExecuteDebugAction(action) : ExecutePlayerAction(action);
}

// True means that the action counts as executed, not that it had an effect: SKIP and SKIP_TUTORIAL
// return true even when their mech is absent.
bool InputMech::ExecutePlayerAction(BaseInputAction& action)
{
    switch (action.id) {
    case InputActionId::NEARBY_POS: {
        const auto& swap = ActionAs<NearbyPosAction>(*this, action);
        return _nearbyPosActionMech && _nearbyPosActionMech->TryTrigger(swap.FromPos, swap.ToPos);
    }
    case InputActionId::BOOST_TILE_TRIGGER:
        return _boostTileTriggerActionMech && _boostTileTriggerActionMech->TryTrigger(PosOf(*this, action));
    case InputActionId::HAMMER_BOOST:
    case InputActionId::MAUL_BOOST: {
        const BoostActionType type =
            action.id == InputActionId::HAMMER_BOOST ? BoostActionType::Hammer : BoostActionType::Maul;
        // The boost mech takes a list of cells: one for the hammer and the maul, two for the glove
        // in the order from, to.
        const std::array<GridCell, 1> poses{PosOf(*this, action)};
        return _boostActionMech && _boostActionMech->TryTriggerBoostActionAtPos(type, poses);
    }
    case InputActionId::GLOVE_BOOST: {
        const auto& glove = ActionAs<GloveBoostAction>(*this, action);
        const std::array<GridCell, 2> poses{glove.FromPos, glove.ToPos};
        return _boostActionMech && _boostActionMech->TryTriggerBoostActionAtPos(BoostActionType::Glove, poses);
    }
    case InputActionId::EXIT:
        return api->ExitRound();
    case InputActionId::SKIP:
        if (_magicTimeMech)
            _magicTimeMech->End();
        return true;
    case InputActionId::ANSWER_PROLONG: {
        const auto& answer = ActionAs<AnswerProlongAction>(*this, action);
        return _failProlongMech && _failProlongMech->OnProlongAnswer(answer.Accepted, answer.BoostTypes);
    }
    // Unlike SKIP, this is refused when there is no magic-time mech, and otherwise the mech's own
    // answer decides.
    case InputActionId::CONTINUE_MAGIC_TIME:
        return _magicTimeMech && _magicTimeMech->OnContinueCommand();
    case InputActionId::GLOVE_BOOST_FIRST_CELL:
        return _boostActionMech && _boostActionMech->TryTriggerGloveFirstCellAction(PosOf(*this, action));
    // Nothing is called here; the true result alone marks the key press as executed.
    case InputActionId::ANY_KEY:
        return true;
    case InputActionId::SKIP_TUTORIAL:
        if (_tutorialMech)
            _tutorialMech->SkipAll();
        return true;
    case InputActionId::TUTORIAL_NEXT_STEP:
        // Refused unless the current step shows only part of the board, so
        // a stray tap in a replay changes nothing.
        return _tutorialMech && _tutorialMech->TryGoToNextHiderOnlyStep();
    // Each id from 1 to 13 has a case above, so this is reached only if the known range grows
    // without a new route.
    default:
        return false;
    }
}

// Does not test the debug permission itself: TryPerformExecuteAction has done so, and a call that
// went around it would skip that test.
bool InputMech::ExecuteDebugAction(BaseInputAction& action)
{
    switch (action.id) {
    case InputActionId::DBG_HIT: {
        // The position comes from the input and may name no cell, so the result is tested before
        // it is dereferenced below.
        BoardCell* cell = api->GetBoardCell(PosOf(*this, action));
        if (!cell || !_hitMech)
            return false;
        _hitMech->HitOneCellOnly(*cell, HitStrength::Strong, 0, 0);
        return true;
    }
    case InputActionId::DBG_SPAWN_BOOST_TILE: {
        const auto& spawn = ActionAs<DbgSpawnBoostTileAction>(*this, action);
        return api->TrySpawnBoostTileForDebug(spawn.Pos, spawn.BoostTileMechId, spawn.BoostTileOrient);
    }
    // Counts as executed even without a turn mech, as the empty turn does without one and the
    // shuffle without its own. The hits and the jet return false when their mech is absent.
    case InputActionId::DBG_CHANGE_TURNS:
        if (_turnMech)
            _turnMech->AddExtraAvailableTurns(ActionAs<DbgChangeTurnsAction>(*this, action).DeltaCount);
        return true;
    case InputActionId::DBG_SPAWN_SIMPLE_TILE: {
        const auto& spawn = ActionAs<DbgSpawnSimpleTileAction>(*this, action);
        // Only the engine's colours: a tile of an unknown colour would break
        // every rule that counts colours.
        if (!Match3Core::BaseM3::Get().FindColorById(spawn.ColorId))
            return false;
        return api->TrySpawnSimpleTileForDebug(spawn.Pos, spawn.ColorId);
    }
    case InputActionId::DBG_EMPTY_TURN:
        if (_turnMech)
            _turnMech->SpendTurnForDebug();
        return true;
    case InputActionId::DBG_SHUFFLE:
        if (_shuffleMech)
            _shuffleMech->ForceShuffleForDebug();
        return true;
    case InputActionId::DBG_EDGE_HIT: {
        const Match3Core::GridEdge& edge = ActionAs<DbgEdgeHitAction>(*this, action).Edge;
        // The edge hit needs a cell on both sides, so an edge with a cell on one side only is
        // refused.
        BoardCell* cell1 = api->GetBoardCell(edge.AdjCell1());
        BoardCell* cell2 = api->GetBoardCell(edge.AdjCell2());
        if (!cell1 || !cell2 || !_hitMech)
            return false;
        _hitMech->HitOneCellEdgeOnly(*cell1, *cell2, HitStrength::Strong, 0, 0);
        return true;
    }
    case InputActionId::DBG_WIN:
        api->ForceWinForDebug();
        return true;
    case InputActionId::DBG_LOSE:
        api->ForceLoseForDebug();
        return true;
    case InputActionId::DBG_JET: {
        BoardCell* cell = api->GetBoardCell(PosOf(*this, action));
        if (!cell || !_jetMech)
            return false;
        _jetMech->TriggerEffectForDebug(*cell);
        return true;
    }
    // Each id from 64 to 73 has a case above, as with the player's switch.
    default:
        return false;
    }
}

} // namespace Norvellan::Match3
