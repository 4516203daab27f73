#pragma once

#include "CommonCore/Juggler/IUpdateHandler.h"
#include "Engines/Match3Core/Grid/GridCell.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class Input;
}

namespace Norvellan::Match3Core {
class BaseInputAction;
}

namespace Norvellan::Game {

// A developer's keyboard aid over the scene's round, checked every frame:
// restarts, time scale, debug turns, hits and spawns under the pointer, and
// the replay code in the log. The game never makes one; a debug-tools build
// registers it with the frame driver while the scene's round exists.
class M3EngineDebugger final : public Core::IUpdateHandler {
public:
    // The board cell under the pointer, when there is one.
    using CellUnderPointer = std::function<std::optional<Match3Core::GridCell>()>;
    // Restarts the level with the given seed.
    using RestartLevel = std::function<void(int seed)>;
    // The largest seed a Ctrl + R restart draws.
    static constexpr int MAX_RANDOM_SEED = 2147483645;

    // Takes the engine's colour ids now; input must outlive the debugger.
    // Becomes the live debugger the static queries read.
    M3EngineDebugger(const Engine::Input& input, CellUnderPointer cellUnderPointer, RestartLevel restartLevel);
    ~M3EngineDebugger() override;
    M3EngineDebugger(const M3EngineDebugger&) = delete;
    M3EngineDebugger& operator=(const M3EngineDebugger&) = delete;

    void Update() override;

    // Either key of the pair held, on the live debugger's input; false without one.
    static bool IsShiftPressed();
    static bool IsCtrlPressed();
    static bool IsAltPressed();
    // The scene's round is playing a replay back.
    static bool IsReplayMode();
    // Hands the action to the scene's round; false without a scene or round input.
    static bool TryTriggerInputAction(std::shared_ptr<Match3Core::BaseInputAction> action);
    static std::optional<Match3Core::GridCell> GetPosAtMouseCursor();

private:
    bool TrySpawnBoostTile(const Match3Core::GridCell& pos);
    void TrySpawnSimpleTile(const Match3Core::GridCell& pos);
    static void LogReplayInfo();

    const Engine::Input& _input;
    CellUnderPointer _cellUnderPointer;
    RestartLevel _restartLevel;
    std::vector<int> _colorIds;
};

} // namespace Norvellan::Game
