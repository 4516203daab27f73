#pragma once

#include "Assets/Assets.h"
#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Library/Items/LevelLibItem.h"
#include "Game/Scenes/Match3/ControlLibraryClient.h"
#include "Game/Scenes/Match3/IMatch3Shell.h"
#include "Game/Scenes/Match3/Match3SceneReferences.h"
#include "Input/InputEvent.h"
#include "Scene/Object.h"
#include "Ui/CanvasOverlay.h"

#include <deque>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneCamera;
class GameObject;
class Input;
class Texture2D;
} // namespace Engine

namespace Norvellan::Match3 {
class M3ViewAnswers;
}
namespace Norvellan::Match3Core {
class BaseReplay;
}
namespace Norvellan::Game {
class M3EngineDebugger;
class M3PointerInput;
class StandInBoostSpending;
class StandInLevelBoostPanel;
class TutorialController;
class Match3Scene;
} // namespace Norvellan::Game

namespace Norvellan::Quillmere {

class GameUiRoot;
class ScriptBot;
class ScreenFit;
class StandInLevelScreens;
class StandInPlayer;
class GameContent;

// One level on the screen: the match-3 scene with its views, the board and
// background cameras, the goal panel with goals and moves, the player's gestures,
// and the level's end (a result banner, a restart window). It is the shell
// the scene reports to: leaving ends the game, a restart plays the level
// again. The frame loop (a window or headless) feeds it input and time; the
// frame driver advances the round.
class GameWindow final : public Game::IMatch3Shell {
public:
    // The layout's size: the cameras frame it in the 16:9 rectangle of the
    // screen, whatever the screen's size, and the canvases scale from it.
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;
    // Canvas units between the board's area and the goal panel or the edge.
    static constexpr float BOARD_AREA_GAP = 20.0f;
    // Switches full screen on and off.
    static constexpr const char* FULL_SCREEN_KEY = "F11";
    // The in-level boosts of the boost panel, and how many of each the window's player holds.
    static constexpr int BOOST_HAMMER_ID = 4;
    static constexpr int BOOST_MAUL_ID = 5;
    static constexpr int BOOST_GLOVE_ID = 6;
    static constexpr int STAND_IN_BOOST_COUNT = 3;
    static constexpr Engine::Vector2 BOOST_BUTTONS_POSITION{-572.0f, -310.0f};

    struct Options {
        std::string levelFile;
        int seed = 1;
        bool debug = false;
        // A recorded round to play back (the player's input then waits);
        // its own seed is the round's.
        std::shared_ptr<const Match3Core::BaseReplay> replay;
    };
    // One scripted step. A gesture is played once the board rests and the
    // player may act: a swap drags from the first cell towards the second, a
    // tap clicks the cell. A pointer or key event goes in as it stands once
    // its time (seconds of game time since the level started) has come.
    struct ScriptStep {
        enum class EKind {
            Swap, Tap, Pointer, Key, Prolong, Boost, Wait, Click, Reload, Shot, ExpectState, Bot, Set,
            Drag, Pinch, Touch, Press, ExpectDecor, Ad, Store
        };
        EKind kind = EKind::Tap;
        Match3Core::GridCell from;
        Match3Core::GridCell to;
        // The pointer's or the key's event.
        Engine::EInputEventType pointerType = Engine::EInputEventType::PointerDown;
        float time = 0.0f;
        // Screen pixels from the top left.
        Engine::Vector2 position;
        // A pointer line addressed to the cell at from, played in its turn,
        // rather than to a screen pixel at its time.
        bool onCell = false;
        // SDL's key name ("Escape").
        std::string key;
        // A key line given its time, which only a level file keeps to.
        bool timed = false;
        // The out-of-turns answer: go on with the boosts of these ids, or not.
        bool accept = false;
        std::vector<int> boostIds;
        // The in-level boost chosen on the boost panel (4, 5, 6), used at from (the glove: from to).
        int boostId = 0;
        // The object to click, the shot's file, the expected state's type, the state to set.
        std::string text;
        // The value a "set" line gives its state; an "ad" line's end: "watched", "skipped" or "failed".
        std::string value;
        // A pinch's spread at its end over its spread at its start.
        float ratio = 1.0f;
        // The script's line, from 1.
        int line = 0;
        // Lines that play only in the game from its start, not on one level.
        bool BootOnly() const
        {
            return kind == EKind::Wait || kind == EKind::Click || kind == EKind::Reload || kind == EKind::Shot
                   || kind == EKind::ExpectState || kind == EKind::Set || kind == EKind::Drag || kind == EKind::Pinch
                   || kind == EKind::Touch || kind == EKind::Press || kind == EKind::ExpectDecor || kind == EKind::Ad
                   || kind == EKind::Store;
        }
        // Lines that play only on a level file: a pointer or a key at a time
        // since the level started, the out-of-turns answer and the boost
        // panel's choice.
        bool LevelFileOnly() const
        {
            return (kind == EKind::Pointer && !onCell) || (kind == EKind::Key && timed) || kind == EKind::Prolong
                   || kind == EKind::Boost;
        }
        // Lines that play only inside a level.
        bool LevelOnly() const
        {
            return kind == EKind::Swap || kind == EKind::Tap || kind == EKind::Pointer || kind == EKind::Prolong
                   || kind == EKind::Boost || kind == EKind::Bot;
        }
    };
    // "swap r c r c", "tap r c", "down|move|up SECONDS X Y" or "down|move|up
    // r c" (a pointer event at a screen pixel at its time, or at the cell's
    // centre in its turn),
    // "key SECONDS NAME" or "key NAME" (a press and its release, timed or in
    // its turn), "prolong no" or "prolong yes ID..." (the answer of the
    // out-of-turns window) and "boost hammer|maul r c" or "boost glove r c r
    // c" (an in-level boost chosen on the boost panel and used on the board)
    // and "bot" (the round played to its end by the round host's bot) lines, and the game's from its start: "wait SECONDS", "click NAME",
    // "reload", "shot FILE.png", "expect state TYPE", "set NAME VALUE"
    // (a name of Game::StateSetters; another is refused here) and "ad
    // watched|skipped|failed" (the tester's advert network's end of the
    // advert on screen); played in order;
    // blank lines and "#" comments are skipped. Throws std::invalid_argument
    // naming the bad line.
    static std::vector<ScriptStep> ParseScript(std::istream& text);

    // Reads from input, which must outlive the window.
    GameWindow(Options options, Engine::Input& input);
    ~GameWindow() override;
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Creates the scene and plays the level. Throws std::runtime_error with
    // the reason when the level does not load; the scene undoes what it built.
    void Start();
    // The frame's scripted input, before the round and its views advance:
    // the board's input view reads it in the same frame.
    void FeedInput(float deltaSeconds);
    // One frame of deltaSeconds after the round advanced: the end screens,
    // the debugger, the panel; what the level's end asked for is done first.
    void Update(float deltaSeconds);

    // Scripted gestures go into input as pointer events, one at a time,
    // each when the board rests and the player may act; the board's input
    // view turns them into moves.
    void SetScript(std::vector<ScriptStep> steps)
    {
        _script.assign(steps.begin(), steps.end());
        _scripted = true;
    }
    bool ScriptDone() const { return _script.empty() && _scriptPhase == 0; }
    // The line of the script's next step; 0 when none is left.
    int PendingScriptLine() const { return _script.empty() ? 0 : _script.front().line; }
    // The next step's line when it can never play: a move on the board (a
    // swap, a tap, a boost) once the round has finished and rests; else 0.
    int ScriptLineInVain() const;
    // The round is over or rests with nothing left to play, and no restart
    // or leave is waiting.
    bool Settled() const;
    // The player has left the level.
    bool Left() const { return _left; }

    // The round's outcome as "m3 run" prints it; after leaving, the round's
    // as it was left.
    std::string RoundJsonLine() const;
    // What the cameras and the canvas show now on the screen's size (after
    // leaving, as the level was left), drawn offscreen; null with error set.
    std::shared_ptr<Engine::Texture2D> Snapshot(std::string& error);
    // The canvas drawing, for the window's renderer.
    Engine::CanvasOverlay& Overlay() { return _overlay; }

    // The scene of the "Match3" prefab, as the scene controller loaded it.
    Game::Match3Scene& Scene() { return *_scene; }
    // Where a cell's centre shows on the screen.
    Engine::Vector2 ScreenPointOf(Match3Core::GridCell cell) const;

    // IMatch3Shell: leaving and restarting wait for the next frame, out of the round's update.
    void SetTimeScale(float, bool) override {}
    void ChangeOrthographicSizeUICamera(bool) override {}
    void OnMatch3ScreenDone() override { _pendingLeave = true; }
    void TryStartLevel(Game::LevelLibItem* level, std::vector<Game::StartLevelBoostInfo> startBoosts) override;
    void OnMatch3PreparationFailed(const std::string& message) override;
    // On the window's stand-in for the game's root component, as the game plays them on its own.
    void PlayAppClip(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type) override;

private:
    void LoadScene();
    void PlayLevel(std::vector<Game::StartLevelBoostInfo> startBoosts);
    void OnLevelRoundViewLoaded();
    void LeaveLevel();
    void FeedScript();
    void FeedBoostStep(const ScriptStep& step);
    void AnswerViews();
    // The board takes no touch while a window asks.
    void SyncWindowLock();
    void ReleaseWindowLock();

    Options _options;
    Engine::Input& _input;
    // Before the scene: its views draw from these packages.
    std::unique_ptr<GameContent> _content;
    Engine::CanvasOverlay _overlay;
    Game::ControlLibraryClient _control;
    Game::LevelLibItem _item;
    Game::Match3SceneReferences _references;
    std::unique_ptr<StandInPlayer> _player;
    std::unique_ptr<Game::StandInLevelBoostPanel> _boostPanel;
    std::unique_ptr<Game::StandInBoostSpending> _boostSpending;
    // Owned by its engine scene; disposing it unloads that.
    Game::Match3Scene* _scene = nullptr;
    // The host of the application's clips (the music); its class names their shared source.
    Engine::Ref<Engine::Component> _appClipHost;
    std::unique_ptr<Match3::M3ViewAnswers> _answers;
    std::unique_ptr<Game::M3PointerInput> _pointerInput;
    std::unique_ptr<Game::M3EngineDebugger> _debugger;
    // The interface: the HUD, the windows and the overlays, and the UI
    // controller the scene and its views reach; it outlives the scene.
    std::unique_ptr<GameUiRoot> _uiRoot;
    std::unique_ptr<ScreenFit> _screenFit;
    // The tutorial the views reach; it outlives the scene.
    std::unique_ptr<Game::TutorialController> _tutorial;
    std::deque<ScriptStep> _script;
    // The "bot" line under way.
    std::unique_ptr<ScriptBot> _bot;
    // A scripted round declines the out-of-turns offer that no line answers.
    bool _scripted = false;
    // 0 idle, then the frames of the gesture under way.
    int _scriptPhase = 0;
    // The board has once rested with the player free to act: a cell's
    // pointer lines wait for it, as a level's first touch would.
    bool _boardTookTouches = false;
    // Game time since the level started, for timed pointer events.
    float _scriptTime = 0.0f;
    int _pendingRestartSeed = 0;
    bool _pendingLeave = false;
    bool _windowLockHeld = false;
    std::optional<std::vector<Game::StartLevelBoostInfo>> _pendingRestart;
    std::string _preparationError;
    bool _left = false;
    std::string _leftRoundJson;
    std::shared_ptr<Engine::Texture2D> _leftFrame;
};

} // namespace Norvellan::Quillmere
