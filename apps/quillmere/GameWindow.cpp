#include "GameWindow.h"

#include "Engines/Match3/Host/M3HostKit.h"
#include "Engines/Match3/Host/M3ViewAnswers.h"
#include "Engines/Match3/Models/Levels/Level.h"
#include "Engines/Match3/Models/Mechs/FailProlong/FailProlongMech.h"
#include "Engines/Match3/Models/Mechs/Input/InputMech.h"
#include "Engines/Match3/Models/Mechs/MagicTime/MagicTimeMech.h"
#include "Engines/Match3/Models/Mechs/Turns/TurnMech.h"
#include "Engines/Match3Core/Models/Levels/IBaseLevelImporter.h"
#include "Engines/Match3Core/Models/Levels/Importers/LevelImporterFactory.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/SilentLevelSoundSource.h"
#include "Game/Scenes/Match3/M3EngineDebugger.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Match3SceneSizeHelper.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Hints/HintView.h"
#include "Game/Scenes/Match3/Views/Input/StandInInputView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Input/Input.h"
#include "Input/InputEvent.h"
#include "Render/SceneRenderer.h"
#include "Render/SdlRenderBackend.h"
#include "Render/SpriteRenderer.h"
#include "Render/TextRenderer.h"
#include "Render/Texture2D.h"
#include "Scene/Camera.h"
#include "Scene/GameObject.h"
#include "Scene/SceneManager.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <istream>
#include <sstream>
#include <stdexcept>

namespace Norvellan::Quillmere {

namespace {

constexpr int BACKGROUND_LAYER = 1;

Engine::Transform* Layer(const char* name, Engine::GameObject& board)
{
    return &Engine::GameObject::Create(name, &board.GetTransform())->GetTransform();
}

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
        step.swap = verb == "swap";
        bool ok = step.swap || verb == "tap";
        ok = ok && (words >> step.from.row >> step.from.col);
        if (step.swap)
            ok = ok && (words >> step.to.row >> step.to.col);
        std::string rest;
        if (!ok || (words >> rest))
            throw std::invalid_argument("script line " + std::to_string(number) + ": \"" + line
                                        + "\" is not \"swap r c r c\" or \"tap r c\"");
        steps.push_back(step);
    }
    return steps;
}

GameWindow::GameWindow(Options options, Engine::Input& input) : _options(std::move(options)), _input(input)
{
    _item.id = 1;
    _item.order = 1;
    _item.file = _options.levelFile;
}

GameWindow::~GameWindow()
{
    Stop();
    _scene.reset();
    _gfx.reset();
    Engine::SceneManager::Reset();
}

void GameWindow::BuildSceneObjects()
{
    Engine::SceneManager::Reset();
    auto* bgCamera = Engine::GameObject::Create("BgCamera")->AddComponent<Engine::Camera>();
    bgCamera->SetBackgroundColor({0.05f, 0.05f, 0.08f, 1.0f});
    bgCamera->SetCullingMask(1u << BACKGROUND_LAYER);
    bgCamera->SetDepth(0.0f);
    bgCamera->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    _references.bgCamera = bgCamera;
    auto* background = Engine::GameObject::Create("ScreenBg");
    _references.screenBg = background->AddComponent<Engine::SpriteRenderer>();
    _references.screenBg->SetRenderingLayer(BACKGROUND_LAYER);

    _references.board = Engine::GameObject::Create("Board");
    _references.boardLayers.back = Layer("back", *_references.board);
    _references.boardLayers.fig1 = Layer("fig1", *_references.board);
    _references.boardLayers.highFig = Layer("highFig", *_references.board);
    _references.boardLayers.front = Layer("front", *_references.board);
    // Inactive, so resting pooled objects stay hidden.
    auto* pools = Engine::GameObject::Create("Pools");
    pools->SetActive(false);
    _references.poolContainer = &pools->GetTransform();
    auto* boardCamera = Engine::GameObject::Create("BoardCamera")->AddComponent<Engine::Camera>();
    boardCamera->SetClearFlags(Engine::Camera::EClearFlags::Nothing);
    boardCamera->SetCullingMask(~(1u << BACKGROUND_LAYER));
    boardCamera->SetDepth(1.0f);
    _references.boardCamera = boardCamera;

    // The panel sits left of the board, in the board camera's view.
    _panel = Engine::GameObject::Create("Panel", &_references.board->GetTransform());
    _panel->GetTransform().SetLocalPosition({-0.4f, -0.6f, 0.0f});
    _panelLines.clear();
}

void GameWindow::Start()
{
    if (!_gfx) {
        if (!_assets.Mount(std::string(QM_CONTENT_PACKAGES_DIR) + "/m3"))
            throw std::runtime_error("the art kit cannot be mounted from " + std::string(QM_CONTENT_PACKAGES_DIR));
        _gfx = std::make_unique<Game::M3Gfx>(_assets);
    }
    BuildSceneObjects();
    _scene = std::make_unique<Game::Match3Scene>(
        _control, [] { return std::make_unique<Game::SilentLevelSoundSource>(); }, _references);
    _scene->defaultScreenBgSprite = _assets.GetSprite("background-default", true);
    _scene->SetScreenViewport({WIDTH, HEIGHT, 1.0f, 1.0f});
    _scene->ShowDefaultScreenBg();
    try {
        _scene->SetLevelToPlay(&_item, {}, _options.debug, nullptr);
        _scene->SetLevelImporter(Match3Core::LevelImporterFactory::CreateImporterFromFile(_options.levelFile));
        _scene->PrepareLevel();
        _scene->Level().LoadRandomSeed(_options.seed);
        Game::QuillmereLevelRound& round = _scene->LevelRound();
        round.debugActionsAllowed = _options.debug;
        Match3::M3HostKit::LoadRound(round, _scene->Level());
        _scene->OnLevelRoundLoaded();
        _gfx->TryInitBlocks(round);
        _gfx->Populate(round);
        _tilesView = std::make_unique<Game::TilesView>(_references.boardLayers.fig1);
        _tilesView->PopulateGfx(round);
        Game::LevelRoundView::Parts parts;
        parts.tilesView = _tilesView.get();
        // The level round view drives it: loaded with the round, on while the board rests.
        _hintView = std::make_unique<Game::HintView>();
        parts.hintView = _hintView.get();
        parts.stopMusic = [] {};
        _roundView = std::make_unique<Game::LevelRoundView>(std::move(parts));
        _roundView->Load();
        _answers = std::make_unique<Match3::M3ViewAnswers>(round, _roundView.get());
    } catch (const Match3::M3HostKit::Exit& exit) {
        Stop();
        throw std::runtime_error(exit.what());
    } catch (...) {
        Stop();
        throw;
    }

    const Match3Core::GridRect& area = _roundView->Board().BoardArea();
    const auto w = static_cast<float>(WIDTH);
    const auto h = static_cast<float>(HEIGHT);
    Game::Match3SceneSizeHelper::SetBoardCameraSize(*_references.boardCamera, area.rowCount, area.colCount, true,
                                                    {w, h, w, h, {0.0f, 0.0f}, {0.0f, 0.0f}});
    const Engine::Rect rect = Game::BoardView::GetLocalRect(area);
    _references.boardCamera->GetTransform().SetPosition(
        {rect.x + rect.width * 0.5f + Game::Match3SceneSizeHelper::boardCameraDx,
         rect.y - rect.height * 0.5f + Game::Match3SceneSizeHelper::boardCameraDy, -10.0f});
    _inputView = std::make_unique<Game::StandInInputView>(_input, *_references.boardCamera, Engine::Vector2{w, h});
    if (_options.debug)
        _debugger = std::make_unique<Game::M3EngineDebugger>(
            _input, [this] { return _inputView->CellAt(_input.PointerPosition()); },
            [this](int seed) { _pendingRestartSeed = seed; });
    _scene->SetM3RoundPlayingInProgress(true);
    UpdatePanel();
}

void GameWindow::Stop()
{
    _debugger.reset();
    _inputView.reset();
    _answers.reset();
    if (_roundView)
        _roundView->Clear(true);
    _roundView.reset();
    _hintView.reset();
    _tilesView.reset();
    if (_scene)
        _scene->LevelRound().Clear();
}

void GameWindow::Restart(int seed)
{
    Stop();
    _scene.reset();
    _options.seed = seed;
    Start();
}

bool GameWindow::Settled() const
{
    const Game::QuillmereLevelRound& round = const_cast<Game::Match3Scene&>(*_scene).LevelRound();
    return Match3::M3HostKit::IsSettled(round, round.FindMech<Match3::FailProlongMech>());
}

void GameWindow::FeedScript()
{
    using Engine::EInputEventType;
    if (_scriptPhase == 0) {
        const Game::QuillmereLevelRound& round = _scene->LevelRound();
        const auto* inputMech = round.FindMech<Match3::InputMech>();
        if (_script.empty() || !round.AreAllMechIsStable() || !_scene->M3RoundInteractionsAllowed()
            || (inputMech && !inputMech->IsInputEnabled()))
            return;
    }
    const ScriptStep& step = _script.front();
    const Engine::Vector2 from = _inputView->ScreenPointOf(step.from);
    // Three quarters of the way to the neighbour: past the half-cell mark.
    const Engine::Vector2 to = step.swap ? from + (_inputView->ScreenPointOf(step.to) - from) * 0.75f : from;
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

void GameWindow::Update(float deltaSeconds)
{
    if (_pendingRestartSeed != 0) {
        const int seed = _pendingRestartSeed;
        _pendingRestartSeed = 0;
        Restart(seed);
    }
    FeedScript();
    _inputView->Update();
    if (_debugger)
        _debugger->Update();
    Game::QuillmereLevelRound& round = _scene->LevelRound();
    Match3::M3ViewAnswers::TryAnswerMagicTimeContinue(round);
    _scene->EngineUpdater().Step(deltaSeconds);
    Engine::Tweens::Update(Engine::EUpdateType::Normal, deltaSeconds, deltaSeconds);
    // The sprite fades of the tile views run in the late update.
    Engine::Tweens::Update(Engine::EUpdateType::Late, deltaSeconds, deltaSeconds);
    if (_scene->M3RoundInteractionsAllowed() && Match3::M3HostKit::ResultName(round) != "playing")
        _scene->SetM3RoundPlayingInProgress(false);
    UpdatePanel();
}

void GameWindow::UpdatePanel()
{
    const Game::QuillmereLevelRound& round = _scene->LevelRound();
    std::vector<std::string> lines{"Goals"};
    for (const auto& goal : Match3::M3HostKit::RoundGoals(round)) {
        const Match3Core::BaseMech* mech = round.FindMech<Match3Core::BaseMech>(goal.id);
        lines.push_back((mech ? std::string(mech->Name()) : std::to_string(goal.id)) + "  "
                        + std::to_string(goal.left) + " / " + std::to_string(goal.total));
    }
    if (const auto* turnMech = round.FindMech<Match3::TurnMech>())
        lines.push_back("Turns left  " + std::to_string(turnMech->TurnsCountBalance.LeftCount()));
    const Match3::FailProlongMech* failProlong = round.FindMech<Match3::FailProlongMech>();
    const std::string result = Match3::M3HostKit::ResultName(round);
    if (result == "won")
        lines.push_back("Level complete");
    else if (result == "lost" || (failProlong && failProlong->HasPendingRequest()))
        lines.push_back("Out of turns");
    // One text object a line, made when first needed.
    constexpr float LINE_HEIGHT = 0.45f;
    while (_panelLines.size() < lines.size()) {
        auto* line = Engine::GameObject::Create("line", &_panel->GetTransform());
        line->GetTransform().SetLocalPosition({0.0f, -LINE_HEIGHT * static_cast<float>(_panelLines.size()), 0.0f});
        auto* text = line->AddComponent<Engine::TextRenderer>();
        text->SetCharacterSize(0.3f);
        text->SetAlignment(Engine::ETextAlignment::Right);
        text->SetSortingOrder(10);
        _panelLines.push_back(text);
    }
    for (std::size_t i = 0; i < _panelLines.size(); ++i)
        _panelLines[i]->SetText(i < lines.size() ? lines[i] : std::string());
}

std::string GameWindow::RoundJsonLine() const
{
    return Match3::M3HostKit::Dump(Match3::M3HostKit::RoundJson(const_cast<Game::Match3Scene&>(*_scene).LevelRound()));
}

std::shared_ptr<Engine::Texture2D> GameWindow::Snapshot(std::string& error) const
{
    auto backend = Engine::SdlRenderBackend::CreateOffscreen(WIDTH, HEIGHT, &error);
    if (!backend)
        return nullptr;
    Engine::SceneRenderer renderer;
    renderer.Render(*backend);
    auto pixels = backend->ReadPixels();
    if (!pixels)
        error = "the frame cannot be read";
    return pixels;
}

} // namespace Norvellan::Quillmere
