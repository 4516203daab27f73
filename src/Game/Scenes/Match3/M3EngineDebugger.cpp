/*
 * Turns keys into debug actions on the running match-3 round: restart, time scale, a replay log,
 * an empty turn, hits and spawned tiles. Update checks the general keys first and those that need
 * a cell under the pointer last, returning early on the way. Board actions go through
 * TryTriggerInputAction, which finds the round through the live scene. The static queries need no
 * object at hand: they use two globals that the newest debugger sets and clears when it goes.
 */
#include "Game/Scenes/Match3/M3EngineDebugger.h"

#include "App/Time.h"
#include "Core/Log.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgEmptyTurnAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgHitAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnBoostTileAction.h"
#include "Engines/Match3/Models/Mechs/Input/Actions/DbgSpawnSimpleTileAction.h"
#include "Engines/Match3Core/Grid/GridOrient.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Input/Input.h"

#include <array>
#include <string>
#include <string_view>

namespace Norvellan::Game {

namespace {

// Not owned. Set and cleared together with g_input, so the static key and cell queries find both
// or neither.
M3EngineDebugger* g_live = nullptr;
const Engine::Input* g_input = nullptr;

bool EitherHeld(std::string_view left, std::string_view right)
{
    return g_input && (g_input->GetKey(left) || g_input->GetKey(right));
}

QuillmereLevelRound* SceneRound()
{
    Match3Scene* scene = Match3Scene::Instance();
    return scene ? &scene->LevelRound() : nullptr;
}

struct BoostKey {
    std::string_view key;
    int mechId;
    Match3Core::GridOrient orient;
};

// Alt + 1 ... 5, checked in this order.
const std::array<BoostKey, 5>& BoostKeys()
{
    static const std::array<BoostKey, 5> KEYS = {{
        {"1", Match3::MechId::LINE, Match3Core::GridOrient::HOR},
        {"2", Match3::MechId::LINE, Match3Core::GridOrient::VER},
        {"3", Match3::MechId::JET, Match3Core::GridOrient::NONE},
        {"4", Match3::MechId::BOMB, Match3Core::GridOrient::NONE},
        {"5", Match3::MechId::COLOR_BOMB, Match3Core::GridOrient::NONE},
    }};
    return KEYS;
}

} // namespace

M3EngineDebugger::M3EngineDebugger(const Engine::Input& input, CellUnderPointer cellUnderPointer,
                                   RestartLevel restartLevel)
    : _input(input), _cellUnderPointer(std::move(cellUnderPointer)), _restartLevel(std::move(restartLevel)),
      _colorIds(Match3Core::BaseM3::Get().ColorIds())
{
    g_live = this;
    g_input = &_input;
}

M3EngineDebugger::~M3EngineDebugger()
{
    // A newer debugger may have registered before this one is destroyed, and its pointers must
    // stay.
    if (g_live == this) {
        g_live = nullptr;
        g_input = nullptr;
    }
}

bool M3EngineDebugger::IsShiftPressed()
{
    return EitherHeld("Left Shift", "Right Shift");
}
bool M3EngineDebugger::IsCtrlPressed()
{
    return EitherHeld("Left Ctrl", "Right Ctrl");
}
bool M3EngineDebugger::IsAltPressed()
{
    return EitherHeld("Left Alt", "Right Alt");
}

bool M3EngineDebugger::IsReplayMode()
{
    const QuillmereLevelRound* round = SceneRound();
    return round && round->View().IsReplayPlaybackMode();
}

bool M3EngineDebugger::TryTriggerInputAction(std::shared_ptr<Match3Core::BaseInputAction> action)
{
    QuillmereLevelRound* round = SceneRound();
    // Without a round or its input mech the action is dropped and the answer is false.
    if (!round || !round->InputMech())
        return false;
    // The round refuses debug actions unless told; the aid exists only in
    // debug-tools builds, so the round it drives takes them.
    round->debugActionsAllowed = true;
    return round->TryTriggerInputAction(std::move(action));
}

std::optional<Match3Core::GridCell> M3EngineDebugger::GetPosAtMouseCursor()
{
    // No value when no debugger lives or it was built without a pointer lookup.
    if (!g_live || !g_live->_cellUnderPointer)
        return std::nullopt;
    return g_live->_cellUnderPointer();
}

void M3EngineDebugger::Update()
{
    Match3Scene* scene = Match3Scene::Instance();
    if (_input.GetKeyDown("R") && scene && _restartLevel) {
        // Drawn by the general source: a debug restart must not follow the round's seed.
        _restartLevel(IsCtrlPressed() ? Engine::Random::Range(1, MAX_RANDOM_SEED + 1) : scene->CurrentRandomSeed());
        // The other keys of this frame are skipped, since the restart may have replaced the round
        // they would act on.
        return;
    }
    if (_input.GetKeyDown("Space")) {
        // Any scale other than 1 goes back to 1 first: at 0.2, Shift+Space gives 1, and only the
        // next press gives 4.
        if (Engine::Time::TimeScale() != 1.0f)
            Engine::Time::SetTimeScale(1.0f);
        else
            Engine::Time::SetTimeScale(IsShiftPressed() ? 4.0f : 0.2f);
    }
    if (_input.GetKeyDown("P") && IsShiftPressed())
        LogReplayInfo();
    // The keys below act on the board, so they are ignored during playback, while restart, time
    // scale and the log above still work.
    if (IsReplayMode())
        return;
    if (_input.GetKeyDown("T"))
        TryTriggerInputAction(std::make_shared<Match3::DbgEmptyTurnAction>());
    const std::optional<Match3Core::GridCell> pos = GetPosAtMouseCursor();
    if (!pos)
        return;
    if (_input.GetKeyDown("H"))
        TryTriggerInputAction(std::make_shared<Match3::DbgHitAction>(*pos));
    // Both use the digit keys, so the boost goes first: Alt+Shift+1 spawns only the line boost,
    // while Alt+Shift+6 matches no boost and falls through to the sixth colour, if there is one.
    if (!TrySpawnBoostTile(*pos))
        TrySpawnSimpleTile(*pos);
}

bool M3EngineDebugger::TrySpawnBoostTile(const Match3Core::GridCell& pos)
{
    if (!IsAltPressed())
        return false;
    for (const BoostKey& boost : BoostKeys())
        if (_input.GetKeyDown(boost.key)) {
            TryTriggerInputAction(std::make_shared<Match3::DbgSpawnBoostTileAction>(pos, boost.mechId, boost.orient));
            // True means that the key was used, whether or not the round took the action, so it
            // does not also spawn a simple tile.
            return true;
        }
    return false;
}

void M3EngineDebugger::TrySpawnSimpleTile(const Match3Core::GridCell& pos)
{
    if (!IsShiftPressed())
        return;
    // Key 1 gives the colour id at index 0. The limit of 9 keeps to single digits, and with six
    // colours the keys 7 to 9 do nothing.
    for (std::size_t i = 0; i < _colorIds.size() && i < 9; ++i)
        if (_input.GetKeyDown(std::to_string(i + 1))) {
            TryTriggerInputAction(std::make_shared<Match3::DbgSpawnSimpleTileAction>(pos, _colorIds[i]));
            return;
        }
}

void M3EngineDebugger::LogReplayInfo()
{
    const QuillmereLevelRound* round = SceneRound();
    if (!round)
        return;
    const Match3::IRoundView& view = round->View();
    Engine::Log::Info("[REPLAY INFO]\n" + view.GetReplayDebugInfo() + "\nCODE: " + view.GetEncodedReplay());
}

} // namespace Norvellan::Game
