#include "Game/Scenes/Match3/Match3SceneHost.h"

#include "CommonCore/Assets/IAssetFactory.h"
#include "CommonCore/Juggler/Juggler.h"
#include "Engines/Match3/Models/M3ViewAnswers.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Input/M3PointerInput.h"
#include "Game/States/Match3SceneTransitionAppState.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/LevelConditionPanel.h"
#include "Game/UI/Panels/LevelBoostPanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Game/Windows/GameWindowManager.h"
#include "Game/Windows/WindowsHider.h"
#include "Platform/Screen.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Norvellan::Game {

namespace {

// The scene on a UI canvas of width by height units.
void FitScene(Match3Scene& scene, int width, int height)
{
    if (GameUIController* ui = GameUIController::Instance(); ui && ui->HasPanelManager())
        ui->PanelManager().FitLevelPanels(static_cast<float>(width));
    scene.FitScreen({width, height, 1.0f, 1.0f},
                    Match3SceneHost::ScreenLayout(static_cast<float>(width), static_cast<float>(height)));
}

} // namespace

Match3SceneHost::Match3SceneHost(Match3Scene& scene, const Engine::Input* input, Engine::EventSystem* events,
                                 const Engine::RectTransform* canvas)
    : _scene(&scene), _pointerInput(std::make_unique<M3PointerInput>()), _canvas(canvas),
      _laidOutFor(CanvasSize(canvas))
{
    _pointerInput->input = input;
    _pointerInput->eventSystem = events;
    _pointerInput->screenSize = Engine::Screen::Size();
    // The progression view has placed the board camera by then.
    _roundViewLoaded = scene.LevelRoundViewLoaded().Subscribe(
        [this] { _answers = std::make_unique<Match3::M3ViewAnswers>(_scene->LevelRound()); });
    _deactivated = scene.OnDeactivate.Subscribe([this] {
        _answers.reset();
        ReleaseWindowLock();
    });
    Core::Juggler::AddUpdateHandler(this);
}

Match3SceneHost::~Match3SceneHost()
{
    Core::Juggler::RemoveUpdateHandler(this);
    ReleaseWindowLock();
}

Match3ScreenLayout Match3SceneHost::ScreenLayout(float w, float h)
{
    // The match-3 area leaves room above and below for the board's frame,
    // which stands out over the field's edge, and lies right of the goal
    // panel, so a page as wide as the framed board never runs under it.
    // The panels keep their distance from the canvas's centre, so on a
    // canvas wider than the reference the area keeps its place beside them;
    // on a narrower one they keep to its edges, and the area with them.
    // The board is centred on the area, so the area is narrowed about its
    // centre to keep the boost buttons clear: on a screen narrower than
    // 16:9 the width, not the height, decides the board's size.
    const float areaLeft = w * 0.5f + PanelManager::LevelPanelPosition(PanelManager::CONDITION_PANEL_POSITION, w).x
                           + LevelConditionPanel::WIDTH * 0.5f + BOARD_AREA_GAP;
    const auto reference = static_cast<float>(Match3SceneTransitionAppState::LAYOUT_WIDTH);
    const float areaRight = std::min(w, (w + reference) * 0.5f) - BOARD_AREA_GAP;
    const float boostsLeft = w * 0.5f + PanelManager::LevelPanelPosition(PanelManager::BOOST_BUTTONS_POSITION, w).x
                             - LevelBoostPanel::BUTTON_SIZE * 0.5f;
    const float centre = (areaLeft + areaRight) * 0.5f;
    const float areaWidth = std::max(0.0f, std::min(areaRight - areaLeft, 2.0f * (boostsLeft - BOARD_AREA_GAP - centre)));
    return {w, h, areaWidth, h * 0.94f, {areaLeft, 0.0f}, {areaRight - w, 0.0f}};
}

std::pair<int, int> Match3SceneHost::CanvasSize(const Engine::RectTransform* canvas)
{
    if (canvas) {
        const Engine::Rect rect = canvas->GetRect();
        if (rect.width >= 1.0f && rect.height >= 1.0f)
            return {static_cast<int>(std::lround(rect.width)), static_cast<int>(std::lround(rect.height))};
    }
    return {Match3SceneTransitionAppState::LAYOUT_WIDTH, Match3SceneTransitionAppState::LAYOUT_HEIGHT};
}

void Match3SceneHost::LayOut(Match3Scene& scene, int width, int height, Core::IAssetFactory* m3Art)
{
    if (m3Art)
        scene.defaultScreenBgSprite = m3Art->GetSprite("background-default", true);
    FitScene(scene, width, height);
    scene.ShowDefaultScreenBg();
}

bool Match3SceneHost::IsHostOf(const Match3Scene& scene) const { return _scene.Get() == &scene; }

void Match3SceneHost::Update()
{
    Match3Scene* scene = _scene.Get();
    if (!scene || !scene->IsActive())
        return;
    _pointerInput->screenSize = Engine::Screen::Size();
    FollowCanvas();
    SyncWindowLock();
    if (_answers)
        Match3::M3ViewAnswers::TryAnswerMagicTimeContinue(scene->LevelRound());
}

void Match3SceneHost::FollowCanvas()
{
    const Engine::RectTransform* canvas = _canvas.Get();
    if (!canvas)
        return;
    const std::pair<int, int> size = CanvasSize(canvas);
    if (size == _laidOutFor)
        return;
    _laidOutFor = size;
    FitScene(*_scene, size.first, size.second);
    // Its cut-outs are the board's cells where the camera now shows them.
    if (TutorialController* tutorial = TutorialController::Instance())
        tutorial->RefitCurrentStep();
}

void Match3SceneHost::SyncWindowLock()
{
    // Until the dim has faded out too: a press on it would not reach the board.
    const GameWindowManager* windows = GameWindowManager::Instance();
    const bool windowOpen = windows
                            && (windows->HasOpenedWindows()
                                || (windows->Hider() && windows->Hider()->State() != WindowsHiderState::Hide));
    if (windowOpen && !_windowLockHeld) {
        _scene->AddM3RoundInteractionsLock();
        _windowLockHeld = true;
    } else if (!windowOpen) {
        ReleaseWindowLock();
    }
}

void Match3SceneHost::ReleaseWindowLock()
{
    if (_windowLockHeld)
        if (Match3Scene* scene = _scene.Get())
            scene->RemoveM3RoundInteractionsLock();
    _windowLockHeld = false;
}

} // namespace Norvellan::Game
