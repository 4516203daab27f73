#include "GameWindow.h"

#include "App/App.h"
#include "CommonCore/Assets/AssetFactory.h"
#include "CommonCore/Audio/AudioController.h"
#include "Core/Log.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Engines/Match3/Models/MechApi.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Finish/FinishMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Host/M3HostKit.h"
#include "Game/Assets/GameAssetsController.h"
#include "Game/Debugging/StateSetters.h"
#include "Game/Scenes/Match3/EngineLevelSoundSource.h"
#include "Game/Scenes/Match3/GameLevelImporterFactory.h"
#include "Game/Scenes/Match3/M3EngineDebugger.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3SceneHost.h"
#include "Game/Scenes/Match3/Match3ScenePrefab.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/StandInBoostSpending.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/StandInLevelBoostPanel.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/InputMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/M3PointerInput.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Game/Scenes/SceneController.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/OutOfTurnsWindow.h"
#include "Game/Windows/WindowsHider.h"
#include "GameContent.h"
#include "GameUiRoot.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Platform/Screen.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/SpriteRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/Component.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "ScreenFit.h"
#include "ScriptBot.h"
#include "StandInLevelScreens.h"
#include "StandInPlayer.h"
#include "Tween/Tweens.h"
#include "Ui/CanvasScaler.h"
#include "Ui/RectTransform.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <istream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace Norvellan::Quillmere {

namespace {

using Engine::EInputEventType;

// The scene loads from the content folder within a few frames.
constexpr int MAX_SCENE_LOAD_FRAMES = 600;

// The game's root component as far as the level's music needs it.
class WindowAppRoot final : public Engine::Component {};

} // namespace

std::vector<GameWindow::ScriptStep> GameWindow::ParseScript(std::istream& text)
{
    std::vector<ScriptStep> steps;
    std::string line;
    for (int number = 1; std::getline(text, line); ++number) {
        std::istringstream words(line);
        std::string verb;
        if (!(words >> verb) || verb[0] == '#')
            continue;
        ScriptStep step;
        bool ok = true;
        if (verb == "swap" || verb == "tap") {
            step.kind = verb == "swap" ? ScriptStep::EKind::Swap : ScriptStep::EKind::Tap;
            ok = static_cast<bool>(words >> step.from.row >> step.from.col);
            if (step.kind == ScriptStep::EKind::Swap)
                ok = ok && (words >> step.to.row >> step.to.col);
        } else if (verb == "key") {
            // A press and its release, a frame apart.
            step.kind = ScriptStep::EKind::Key;
            step.pointerType = EInputEventType::KeyDown;
            // The name is the rest of the line: "Left Shift"; without a time
            // the key plays in its turn.
            std::string first;
            ok = static_cast<bool>(words >> first);
            std::istringstream time(first);
            if (ok && (time >> step.time) && time.eof()) {
                step.timed = true;
                ok = std::isfinite(step.time) && step.time >= 0.0f && std::getline(words >> std::ws, step.key)
                     && !step.key.empty();
            } else if (ok) {
                step.time = 0.0f;
                step.key = first;
                if (std::string more; std::getline(words >> std::ws, more) && !more.empty())
                    step.key += " " + more;
            }
            if (ok) {
                // The name as SDL spells it, as the keyboard's keys reach the game
                // ("escape": "Escape"); one SDL does not know no key would match.
                const SDL_Keycode code = SDL_GetKeyFromName(step.key.c_str());
                if (code == SDLK_UNKNOWN)
                    throw std::invalid_argument("script line " + std::to_string(number) + ": no key is named \""
                                                + step.key + "\" (SDL's key names: \"Escape\", \"Space\", \"T\"...)");
                step.key = SDL_GetKeyName(code);
                step.line = number;
                steps.push_back(step);
                step.pointerType = EInputEventType::KeyUp;
            }
        } else if (verb == "bot") {
            step.kind = ScriptStep::EKind::Bot;
        } else if (verb == "wait") {
            step.kind = ScriptStep::EKind::Wait;
            ok = (words >> step.time) && std::isfinite(step.time) && step.time >= 0.0f;
        } else if (verb == "click") {
            step.kind = ScriptStep::EKind::Click;
            ok = static_cast<bool>(words >> step.text);
        } else if (verb == "reload") {
            step.kind = ScriptStep::EKind::Reload;
        } else if (verb == "shot") {
            step.kind = ScriptStep::EKind::Shot;
            ok = static_cast<bool>(words >> step.text) && step.text.size() > 4
                 && step.text.compare(step.text.size() - 4, 4, ".png") == 0;
            // A script may come from anywhere: its pictures stay below --shot-dir.
            const std::filesystem::path file(step.text);
            if (ok && (file.has_root_path() || std::find(file.begin(), file.end(), "..") != file.end()))
                throw std::invalid_argument("script line " + std::to_string(number) + ": \"" + step.text
                                            + "\" is not a file below --shot-dir");
        } else if (verb == "expect") {
            std::string what;
            ok = (words >> what >> step.text) && (what == "state" || what == "decor");
            step.kind = what == "decor" ? ScriptStep::EKind::ExpectDecor : ScriptStep::EKind::ExpectState;
            if (ok && step.kind == ScriptStep::EKind::ExpectDecor)
                ok = static_cast<bool>(words >> step.value);
        } else if (verb == "drag") {
            // Screen pixels, x right, y down.
            step.kind = ScriptStep::EKind::Drag;
            ok = (words >> step.position.x >> step.position.y) && std::isfinite(step.position.x)
                 && std::isfinite(step.position.y);
        } else if (verb == "pinch") {
            step.kind = ScriptStep::EKind::Pinch;
            ok = (words >> step.ratio) && std::isfinite(step.ratio) && step.ratio > 0.0f;
        } else if (verb == "touch") {
            step.kind = ScriptStep::EKind::Touch;
            ok = static_cast<bool>(words >> step.text);
        } else if (verb == "press") {
            step.kind = ScriptStep::EKind::Press;
            ok = (words >> step.text >> step.time) && std::isfinite(step.time) && step.time >= 0.0f;
        } else if (verb == "set") {
            step.kind = ScriptStep::EKind::Set;
            ok = static_cast<bool>(words >> step.text >> step.value);
            if (ok)
                if (const std::string error = Game::StateSetters::Check(step.text, step.value); !error.empty())
                    throw std::invalid_argument("script line " + std::to_string(number) + ": " + error
                                                + " (quillmere --help lists the names)");
        } else if (verb == "ad") {
            step.kind = ScriptStep::EKind::Ad;
            ok = (words >> step.value) && (step.value == "watched" || step.value == "skipped" || step.value == "failed");
        } else if (verb == "store") {
            // The debug store's answer to the purchase it holds open.
            step.kind = ScriptStep::EKind::Store;
            ok = static_cast<bool>(words >> step.text)
                 && (step.text == "ok" || step.text == "pending" || step.text == "error" || step.text == "cancel");
        } else if (verb == "prolong") {
            step.kind = ScriptStep::EKind::Prolong;
            std::string answer;
            ok = static_cast<bool>(words >> answer) && (answer == "yes" || answer == "no");
            step.accept = answer == "yes";
            for (int id = 0; ok && step.accept && (words >> id);)
                step.boostIds.push_back(id);
            if (step.accept && !words.eof())
                ok = false;
            words.clear();
        } else if (verb == "boost") {
            // The boost panel's choice, then the press (or, for the glove, two) on the board.
            step.kind = ScriptStep::EKind::Boost;
            std::string boost;
            ok = static_cast<bool>(words >> boost) && (boost == "hammer" || boost == "maul" || boost == "glove")
                 && (words >> step.from.row >> step.from.col);
            step.boostId = boost == "hammer" ? BOOST_HAMMER_ID : boost == "maul" ? BOOST_MAUL_ID : BOOST_GLOVE_ID;
            if (ok && boost == "glove")
                ok = static_cast<bool>(words >> step.to.row >> step.to.col);
        } else if (verb == "down" || verb == "move" || verb == "up") {
            step.kind = ScriptStep::EKind::Pointer;
            step.pointerType = verb == "down" ? EInputEventType::PointerDown
                               : verb == "move" ? EInputEventType::PointerMove
                                                : EInputEventType::PointerUp;
            // Two numbers name a cell, three a time and a screen pixel.
            std::vector<std::string> numbers;
            for (std::string number; numbers.size() < 4 && (words >> number);)
                numbers.push_back(number);
            const auto read = [&numbers](std::size_t index, auto& into) {
                std::istringstream number(numbers[index]);
                return (number >> into) && number.eof();
            };
            if (numbers.size() == 2) {
                step.onCell = true;
                ok = read(0, step.from.row) && read(1, step.from.col);
            } else {
                ok = numbers.size() == 3 && read(0, step.time) && read(1, step.position.x) && read(2, step.position.y)
                     && std::isfinite(step.time) && step.time >= 0.0f && std::isfinite(step.position.x)
                     && std::isfinite(step.position.y);
            }
        } else {
            ok = false;
        }
        std::string rest;
        if (!ok || (words >> rest))
            throw std::invalid_argument("script line " + std::to_string(number) + ": \"" + line
                                        + "\" is not \"swap r c r c\", \"tap r c\", \"down|move|up SECONDS X Y\", \"down|move|up r c\", \"key [SECONDS] NAME\", \"prolong no|yes ID...\", \"boost hammer|maul r c\", \"boost glove r c r c\", \"bot\", \"wait SECONDS\", \"click NAME\", \"reload\", \"shot FILE.png\", \"expect state TYPE\", \"set NAME VALUE\", \"drag DX DY\", \"pinch RATIO\", \"touch PATH\", \"press PATH SECONDS\", \"ad watched|skipped|failed\", \"expect decor PATH VARIANT\" or \"store ok|pending|error|cancel\"");
        step.line = number;
        steps.push_back(step);
    }
    return steps;
}

GameWindow::GameWindow(Options options, Engine::Input& input) : _options(std::move(options)), _input(input)
{
    // The level is looked up as the game looks up a shipped one: by its name
    // in the build's level folder, here the folder it is in. Order 0: no
    // other level stands in for a missing file.
    const std::filesystem::path file(_options.levelFile);
    Game::LevelImporterFactory::SetBuildDataPath(file.has_parent_path() ? file.parent_path()
                                                                         : std::filesystem::path("."));
    _item.id = 1;
    _item.order = 0;
    _item.file = file.filename().string();
    // A usual level of its own: the window plays it as the map would.
    _item.hardness = static_cast<std::int32_t>(Game::ELevelHardness::Easy);
}

GameWindow::~GameWindow()
{
    _bot.reset();
    _answers.reset();
    _debugger.reset();
    if (_scene && _scene->IsActive()) {
        Game::SceneController::PrepareSceneToDeactivate(_scene);
        Game::SceneController::DeactivateScene(_scene);
    }
    if (_scene)
        _scene->Dispose();
    _scene = nullptr;
    _pointerInput.reset();
    _screenFit.reset();
    _tutorial.reset();
    _uiRoot.reset();
    Engine::SceneManager::Reset();
}

void GameWindow::LoadScene()
{
    Engine::SceneManager::Reset();
    // The "Match3" scene of the match-3 art package: its objects (cameras,
    // board layers, pools, background) and the scene component made with them.
    Engine::Assets* package = Core::AssetFactory::PackageAssetsOf(_content->Assets().MainM3().get());
    if (!package)
        throw std::runtime_error("the match-3 art package is not loaded");
    Game::Match3ScenePrefab::RegisterComponentReader(
        *package, _control, Game::EngineLevelSoundSource::Factory());
    package->RegisterScenes();
    const std::unique_ptr<Core::Process> load = Game::SceneController::GetLoadMatch3SceneProcess();
    load->Execute();
    for (int frame = 0; frame < MAX_SCENE_LOAD_FRAMES && load->CurrentState() != Core::Process::State::Complete;
         ++frame)
        Engine::App::Instance()->StepFrame(0.0f);
    _scene = Game::SceneController::Match3Scene();
    if (load->CurrentState() != Core::Process::State::Complete || !_scene || !_scene->References().board)
        throw std::runtime_error("the match-3 scene did not load from the match-3 art package");
    _references = _scene->References();
}

void GameWindow::Start()
{
    _content = std::make_unique<GameContent>();
    _content->Load();
    // The shipped library's control values, the board fitted to the window.
    // The round keeps the engine's own tuning, as m3 plays it: moves the bot
    // finds play the same here.
    _control = Game::ControlLibraryClient::LoadShippedWithEngineTuning();
    LoadScene();
    _appClipHost = Engine::GameObject::Create("App")->AddComponent<WindowAppRoot>();
    _uiRoot = std::make_unique<GameUiRoot>(
        _input, Engine::Vector2{static_cast<float>(WIDTH), static_cast<float>(HEIGHT)}, _content->Assets().MainUi().get());
    // Quit (the level quit window's, or the application's) leaves the level.
    _uiRoot->Screens().Windows().levelQuitAction = [this] { _pendingLeave = true; };
    _uiRoot->Ui().quitApplication = [this] { _pendingLeave = true; };
    _player = std::make_unique<StandInPlayer>(_item);
    _boostPanel = std::make_unique<Game::StandInLevelBoostPanel>();
    _boostSpending = std::make_unique<Game::StandInBoostSpending>();
    for (const int boostId : {BOOST_HAMMER_ID, BOOST_MAUL_ID, BOOST_GLOVE_ID})
        _boostSpending->stock.counts[boostId] = STAND_IN_BOOST_COUNT;
    // Under the goal panel, at the window's bottom left.
    if (Engine::RectTransform* hud = _uiRoot->Ui().uiLowerLayer(); hud && _content->Assets().MainUi())
        _boostPanel->BuildButtons(*hud, BOOST_BUTTONS_POSITION, *_content->Assets().MainUi());
    Game::Match3SceneHost::LayOut(*_scene, WIDTH, HEIGHT, _content->Assets().MainM3().get());
    _scene->SetFixedSeed(_options.seed);
    _scene->LevelRoundViewLoaded().Add([this] { OnLevelRoundViewLoaded(); });
    // A level file played on its own is no library level: no library step is
    // keyed to it, and its stand-in item's id must not pick one.
    _tutorial = std::make_unique<Game::TutorialController>(std::vector<Game::Step>{}, nullptr,
                                                           Game::TutorialControllerServices::Game());

    // The board's input view reads the pointer; presses over the
    // interface's buttons and dims are its own.
    _pointerInput = std::make_unique<Game::M3PointerInput>();
    _pointerInput->input = &_input;
    _pointerInput->eventSystem = _uiRoot->EventSystem();
    _pointerInput->screenSize = Engine::Screen::Size();
    if (_options.debug)
        _debugger = std::make_unique<Game::M3EngineDebugger>(
            _input,
            [] {
                const Game::InputMechView* inputView = Game::InputMechView::CurrentInstance();
                return inputView ? inputView->CellUnderPointer() : std::nullopt;
            },
            [this](int seed) { _pendingRestartSeed = seed; });
    PlayLevel({});
    if (!_preparationError.empty())
        throw std::runtime_error(_preparationError);
    // The cameras draw into the screen's 16:9 rectangle, the bars over the rest.
    _screenFit = std::make_unique<ScreenFit>(_content->Assets().MainUi().get());
    _screenFit->AddCameras({_references.bgCamera, _references.boardCamera});
    _screenFit->AddScaler(_uiRoot->Scaler());
}

void GameWindow::PlayLevel(std::vector<Game::StartLevelBoostInfo> startBoosts)
{
    _preparationError.clear();
    _scriptTime = 0.0f;
    // A round played again gets a bot of its own.
    _bot.reset();
    _scene->SetLevelToPlay(&_item, std::move(startBoosts), _options.debug, _options.replay);
    _scene->LevelRound().debugActionsAllowed = _options.debug;
    bool prepared = false;
    Game::SceneController::PrepareSceneToActivate(_scene, [&prepared] { prepared = true; });
    // Every step of this game's preparation answers at once.
    if (!prepared) {
        if (_preparationError.empty())
            _preparationError = "the level's preparation did not complete";
        return;
    }
    Game::SceneController::ActivateScene(_scene);
}

void GameWindow::OnLevelRoundViewLoaded()
{
    // The views still missing answer the round as the round host does; the
    // progression view has placed the board camera.
    _answers = std::make_unique<Match3::M3ViewAnswers>(_scene->LevelRound());
}

void GameWindow::TryStartLevel(Game::LevelLibItem*, std::vector<Game::StartLevelBoostInfo> startBoosts)
{
    _pendingRestart = std::move(startBoosts);
}

void GameWindow::PlayAppClip(const std::string& clipName, float volume, bool loop, Core::AudioController::EType type)
{
    Core::AudioController::PlayClip(_appClipHost.Get(), clipName, volume, loop, type);
}

void GameWindow::OnMatch3PreparationFailed(const std::string& message)
{
    // Start reports it; a restart that fails returns the player.
    _preparationError = message;
}

void GameWindow::LeaveLevel()
{
    _leftRoundJson = RoundJsonLine();
    // What a --shot shows afterwards: the level as it was left, not the
    // empty screen of a deactivated scene.
    std::string error;
    _leftFrame = Snapshot(error);
    _answers.reset();
    ReleaseWindowLock();
    _uiRoot->Screens().HideAll();
    Game::SceneController::PrepareSceneToDeactivate(_scene);
    Game::SceneController::DeactivateScene(_scene);
    _left = true;
    Engine::Log::Info("the player left the level");
}

bool GameWindow::Settled() const
{
    if (_left)
        return true;
    if (_pendingLeave || _pendingRestart || _pendingRestartSeed != 0)
        return false;
    const Game::QuillmereLevelRound& round = const_cast<Game::Match3Scene&>(*_scene).LevelRound();
    return Match3::M3HostKit::IsSettled(round, round.FindMech<Match3::FailProlongMech>());
}

int GameWindow::ScriptLineInVain() const
{
    if (_script.empty() || _scriptPhase != 0 || _left)
        return 0;
    // A pointer line on a cell goes in at its time whatever shows, so it may
    // still answer the end screen; these wait until the player may act.
    const ScriptStep& step = _script.front();
    using EKind = ScriptStep::EKind;
    if (step.kind != EKind::Swap && step.kind != EKind::Tap && step.kind != EKind::Boost)
        return 0;
    if (!Settled())
        return 0;
    const Game::QuillmereLevelRound& round = const_cast<Game::Match3Scene&>(*_scene).LevelRound();
    const auto* finish = round.FindMech<Match3::FinishMech>();
    return finish && finish->RoundFinishReason() ? step.line : 0;
}

void GameWindow::FeedScript()
{
    using Engine::EInputEventType;
    if (_script.empty())
        return;
    const ScriptStep& step = _script.front();
    // Answered by AnswerViews once the out-of-turns window asks.
    if (step.kind == ScriptStep::EKind::Prolong)
        return;
    _boardTookTouches = _boardTookTouches || ScriptBot::PlayerMayAct(*_scene);
    if (step.kind == ScriptStep::EKind::Pointer && step.onCell && !_boardTookTouches)
        return;
    if (step.kind == ScriptStep::EKind::Pointer || step.kind == ScriptStep::EKind::Key) {
        // One event a frame, so a press and its release are never one frame.
        if (_scriptTime + 1e-6f >= step.time) {
            const Engine::Vector2 at = step.onCell ? ScreenPointOf(step.from) : step.position;
            _input.Feed(step.kind == ScriptStep::EKind::Key ? Engine::InputEvent::Key(step.pointerType, step.key)
                                                            : Engine::InputEvent::Pointer(step.pointerType, at));
            _script.pop_front();
        }
        return;
    }
    if (step.kind == ScriptStep::EKind::Bot) {
        // The round's own seed, as "m3 bot --seed" picks its moves.
        if (!_bot)
            _bot = std::make_unique<ScriptBot>(*_scene, _options.seed);
        if (_bot->Update()) {
            _bot.reset();
            _script.pop_front();
        }
        return;
    }
    if (_scriptPhase == 0 && !ScriptBot::PlayerMayAct(*_scene))
        return;
    if (step.kind == ScriptStep::EKind::Boost) {
        FeedBoostStep(step);
        return;
    }
    const Engine::Vector2 from = ScreenPointOf(step.from);
    // Three quarters of the way to the neighbour: a drag into its cell.
    const bool swap = step.kind == ScriptStep::EKind::Swap;
    const Engine::Vector2 to = swap ? from + (ScreenPointOf(step.to) - from) * 0.75f : from;
    switch (_scriptPhase++) {
    case 0:
        _input.Feed(Engine::InputEvent::Pointer(EInputEventType::PointerDown, from));
        break;
    case 1:
        _input.Feed(Engine::InputEvent::Pointer(EInputEventType::PointerMove, to));
        break;
    default:
        _input.Feed(Engine::InputEvent::Pointer(EInputEventType::PointerUp, to));
        _script.pop_front();
        _scriptPhase = 0;
        break;
    }
}

void GameWindow::FeedBoostStep(const ScriptStep& step)
{
    // A press and its release on each cell, a frame apart; the glove's second
    // once its source is framed.
    const bool glove = step.boostId == BOOST_GLOVE_ID;
    const Engine::Vector2 at = ScreenPointOf(_scriptPhase < 2 ? step.from : step.to);
    switch (_scriptPhase++) {
    case 0:
        _boostPanel->Choose(step.boostId);
        _input.Feed(Engine::InputEvent::Pointer(EInputEventType::PointerDown, at));
        break;
    case 2:
        _input.Feed(Engine::InputEvent::Pointer(EInputEventType::PointerDown, at));
        break;
    default:
        _input.Feed(Engine::InputEvent::Pointer(EInputEventType::PointerUp, at));
        if (!glove || _scriptPhase == 4) {
            _script.pop_front();
            _scriptPhase = 0;
        }
        break;
    }
}

void GameWindow::Update(float deltaSeconds)
{
    if (_input.GetKeyDown(FULL_SCREEN_KEY))
        Engine::Screen::SetFullScreen(!Engine::Screen::FullScreen());
    if (_screenFit)
        _screenFit->Update();
    _pointerInput->screenSize = Engine::Screen::Size();
    if (_pendingLeave) {
        _pendingLeave = false;
        LeaveLevel();
    }
    if (_pendingRestart) {
        std::vector<Game::StartLevelBoostInfo> startBoosts = std::move(*_pendingRestart);
        _pendingRestart.reset();
        _leftRoundJson = RoundJsonLine();
        _answers.reset();
        ReleaseWindowLock();
        _uiRoot->Screens().HideAll();
        Game::SceneController::PrepareSceneToDeactivate(_scene);
        Game::SceneController::DeactivateScene(_scene);
        PlayLevel(std::move(startBoosts));
        if (!_preparationError.empty()) {
            Engine::Log::Error("the level cannot be played again: " + _preparationError);
            _left = true;
        }
    }
    if (_pendingRestartSeed != 0) {
        const int seed = std::exchange(_pendingRestartSeed, 0);
        if (!_left)
            _scene->RestartLevelForDebug(seed);
    }
    // The back key is the game UI controller's, read in the frame driver's update.
    _uiRoot->Update();
    if (_left)
        return;
    SyncWindowLock();
    if (_debugger && !_windowLockHeld)
        _debugger->Update();
    _boostPanel->Update(_input);
    AnswerViews();
    Engine::Tweens::Update(Engine::EUpdateType::Normal, deltaSeconds, deltaSeconds);
    // The sprite fades of the tile views run in the late update.
    Engine::Tweens::Update(Engine::EUpdateType::Late, deltaSeconds, deltaSeconds);
}

void GameWindow::FeedInput(float deltaSeconds)
{
    if (!_scene || _left)
        return;
    _scriptTime += deltaSeconds;
    FeedScript();
}

void GameWindow::SyncWindowLock()
{
    // Until the dim has faded out too: a press on it would not reach the board.
    const Game::GameWindowManager& windows = _uiRoot->Screens().Windows();
    const bool windowOpen
        = windows.HasOpenedWindows() || (windows.Hider() && windows.Hider()->State() != Game::WindowsHiderState::Hide);
    if (windowOpen && !_windowLockHeld) {
        _scene->AddM3RoundInteractionsLock();
        _windowLockHeld = true;
    } else if (!windowOpen) {
        ReleaseWindowLock();
    }
}

void GameWindow::ReleaseWindowLock()
{
    if (_windowLockHeld && _scene)
        _scene->RemoveM3RoundInteractionsLock();
    _windowLockHeld = false;
}

Engine::Vector2 GameWindow::ScreenPointOf(Match3Core::GridCell cell) const
{
    const Engine::Vector2 screen = Engine::Screen::Size();
    return _references.boardCamera->WorldToScreenPoint(Game::BoardView::GetWorldPosition(cell, 0.5f, 0.5f), screen);
}

void GameWindow::AnswerViews()
{
    Game::QuillmereLevelRound& round = _scene->LevelRound();
    Match3::M3ViewAnswers::TryAnswerMagicTimeContinue(round);
    // The out-of-turns window waits for the player; a script answers it
    // with its next line, or declines when that line is no answer, and the
    // round then ends with the restart window.
    const Game::GameWindowManager* windows = Game::GameWindowManager::Instance();
    Game::OutOfTurnsWindow* offer = windows ? windows->CurrentOutOfTurnsWindow() : nullptr;
    if (!offer || offer->Decided() || offer->CloseRequested() || !_scripted || round.IsReplayPlaybackMode())
        return;
    if (!_script.empty() && _script.front().kind == ScriptStep::EKind::Prolong) {
        const ScriptStep step = _script.front();
        _script.pop_front();
        if (step.accept)
            offer->Continue(step.boostIds);
        else
            offer->Close();
        return;
    }
    offer->Close();
}

std::string GameWindow::RoundJsonLine() const
{
    if (_left)
        return _leftRoundJson;
    return Match3::M3HostKit::Dump(Match3::M3HostKit::RoundJson(const_cast<Game::Match3Scene&>(*_scene).LevelRound()));
}

std::shared_ptr<Engine::Texture2D> GameWindow::Snapshot(std::string& error)
{
    if (_left && _leftFrame)
        return _leftFrame;
    auto backend = Engine::SdlRenderBackend::CreateOffscreen(Engine::Screen::Width(), Engine::Screen::Height(), &error);
    if (!backend)
        return nullptr;
    Engine::SceneRenderer renderer;
    renderer.AddOverlay(_overlay);
    renderer.Render(*backend);
    auto pixels = backend->ReadPixels();
    if (!pixels)
        error = "the frame cannot be read";
    return pixels;
}

} // namespace Norvellan::Quillmere
