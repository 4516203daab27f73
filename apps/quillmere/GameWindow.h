#pragma once

#include "Assets/Assets.h"
#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/Match3SceneReferences.h"
#include "Game/Scenes/Match3/SceneLevelItem.h"

#include <deque>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class Input;
class TextRenderer;
class Texture2D;
} // namespace Engine

namespace Norvellan::Match3 {
class M3ViewAnswers;
}
namespace Norvellan::Game {
class HintView;
class LevelRoundView;
class M3EngineDebugger;
class M3Gfx;
class Match3Scene;
class StandInInputView;
class TilesView;
} // namespace Norvellan::Game

namespace Norvellan::Quillmere {

// One level on the screen: the match-3 scene with its views, the board and
// background cameras, a panel with goals and turns, and the player's
// gestures. The frame loop (a window or headless) feeds it input and time.
class GameWindow {
public:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    struct Options {
        std::string levelFile;
        int seed = 1;
        bool debug = false;
    };
    // One scripted gesture, played once the board rests: a swap drags from
    // the first cell towards the second, a tap clicks the cell.
    struct ScriptStep {
        bool swap = false;
        Match3Core::GridCell from;
        Match3Core::GridCell to;
    };
    // "swap r c r c" and "tap r c" lines; blank lines and "#" comments are
    // skipped. Throws std::invalid_argument naming the bad line.
    static std::vector<ScriptStep> ParseScript(std::istream& text);

    // Reads from input, which must outlive the window.
    GameWindow(Options options, Engine::Input& input);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Loads the level and its views. Throws std::runtime_error with the
    // reason when the level does not load; nothing stays half built.
    void Start();
    // One frame of deltaSeconds: the round, the views, the gestures, the panel.
    void Update(float deltaSeconds);

    // Scripted gestures go into input as pointer events, one at a time,
    // each when the board rests and the player may act.
    void SetScript(std::vector<ScriptStep> steps) { _script.assign(steps.begin(), steps.end()); }
    bool ScriptDone() const { return _script.empty() && _scriptPhase == 0; }
    // The round is over or rests with nothing left to play.
    bool Settled() const;

    // The round's outcome as "m3 run" prints it.
    std::string RoundJsonLine() const;
    // What the cameras show now, drawn offscreen; null with error set.
    std::shared_ptr<Engine::Texture2D> Snapshot(std::string& error) const;

    Game::Match3Scene& Scene() { return *_scene; }
    Game::StandInInputView& InputView() { return *_inputView; }

private:
    void BuildSceneObjects();
    void FeedScript();
    void UpdatePanel();
    void Restart(int seed);
    void Stop();

    Options _options;
    Engine::Input& _input;
    Engine::Assets _assets;
    std::unique_ptr<Game::M3Gfx> _gfx;
    Game::ControlLibraryClient _control;
    Game::SceneLevelItem _item;
    Game::Match3SceneReferences _references;
    std::unique_ptr<Game::Match3Scene> _scene;
    std::unique_ptr<Game::TilesView> _tilesView;
    std::unique_ptr<Game::HintView> _hintView;
    std::unique_ptr<Game::LevelRoundView> _roundView;
    std::unique_ptr<Match3::M3ViewAnswers> _answers;
    std::unique_ptr<Game::StandInInputView> _inputView;
    std::unique_ptr<Game::M3EngineDebugger> _debugger;
    Engine::GameObject* _panel = nullptr;
    std::vector<Engine::TextRenderer*> _panelLines;
    std::deque<ScriptStep> _script;
    // 0 idle, then the frames of the gesture under way.
    int _scriptPhase = 0;
    int _pendingRestartSeed = 0;
};

} // namespace Norvellan::Quillmere
