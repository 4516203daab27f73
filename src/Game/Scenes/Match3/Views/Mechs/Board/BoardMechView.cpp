/*
 * Draws the field from pooled pieces and shakes the board on request. DrawBoard gathers the field
 * cells, then places cell and border pieces and notes them in _boardElements, from which ClearAll
 * releases them; drawing twice without ClearAll between would leave the old pieces lying under the
 * new. A shake passes from TriggerShake, which records and schedules it, through
 * StartScheduledShake, which builds the tween, to OnShakeComplete, which resets the state.
 */
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechView.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/IRoundView.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Hollow/HollowMech.h"
#include "Engines/Match3Core/Utils/ViewsDotCoder.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/M3SceneState.h"
#include "Game/Scenes/Match3/M3TimeLineScheduler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Board/BoardMechGfx.h"
#include "Scene/Transform.h"
#include "Tween/PathTweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Norvellan::Game {

namespace {
BoardMechGfx* BoardGfx()
{
    M3Gfx* gfx = M3Gfx::Instance();
    return gfx ? gfx->mechs().board.get() : nullptr;
}
} // namespace

BoardMechView::BoardMechView()
{
    // Without a scene the view has no layer, so BoardRoot gives null, and it is not registered for
    // Instance.
    if (Match3Scene* scene = Match3Scene::Instance()) {
        _shakingEnabled = scene->Control().m3BoardShakingEnabled;
        _layer = scene->References().boardLayers.back;
        scene->SceneState().boardMechView = this;
    }
}

BoardMechView::~BoardMechView()
{
    // The entry is cleared only if it still points here; a newer view may already have registered
    // itself, and its entry must survive.
    if (M3SceneState* state = M3SceneState::Instance(); state && state->boardMechView == this)
        state->boardMechView = nullptr;
}

BoardMechView* BoardMechView::Instance()
{
    const M3SceneState* state = M3SceneState::Instance();
    return state ? state->boardMechView : nullptr;
}

void BoardMechView::PerformLoad()
{
    DrawBoard();
    // The first drawing keeps the hollow cells: the hollow view redraws
    // without them when it loads.
    const LevelRoundView* roundView = LevelRoundView::Instance();
    const QuillmereLevelRound* round = roundView ? roundView->LevelRound() : nullptr;
    _hollowMech = round ? round->View().FindMech<Match3::HollowMech>() : nullptr;
}

void BoardMechView::PerformClear()
{
    if (_shakeTween)
        _shakeTween->Kill();
    _shakeTween = nullptr;
    _shakeIsInProgress = false;
    _shakeIsScheduled = false;
    // A shake stopped midway leaves the root displaced, so it is put back at zero, the point where
    // a full shake ends.
    if (Engine::Transform* root = BoardRoot())
        root->SetLocalPosition({0.0f, 0.0f, 0.0f});
    ClearAll();
    _fieldCells.clear();
    _fieldPoses.Clear();
    // Back to null so that the first drawing of the next load again keeps the hollow cells.
    _hollowMech = nullptr;
}

void BoardMechView::Redraw()
{
    ClearAll();
    DrawBoard();
}

void BoardMechView::DrawBoard()
{
    _fieldCells.clear();
    _fieldPoses.Clear();
    for (const Match3::BoardCell* cell : _mech->enabledCells) {
        if (_hollowMech) {
            const auto& hollow = _hollowMech->HiddenCells();
            if (std::find(hollow.begin(), hollow.end(), cell) != hollow.end())
                continue;
        }
        _fieldCells.push_back(cell);
        _fieldPoses.Add(cell->Pos());
    }
    // The field lists are already filled here, so FieldCells and FieldPoses are right even when no
    // art can be drawn.
    BoardMechGfx* gfx = BoardGfx();
    if (!gfx)
        return;
    for (const Match3Core::GridCell& pos : _fieldPoses) {
        M3GfxImage* piece = gfx->GetCellElement(pos.IsEven(), _layer);
        piece->Display()->SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f));
        _boardElements.push_back(piece);
    }
    // The nodes come from the mech's whole area but the codes from _fieldPoses, so taking out a
    // hollow cell can change the border pieces around it.
    for (const Match3Core::GridNode& node : _mech->Area().Nodes()) {
        const int code = Match3Core::ViewsDotCoder::GetDotCodeInArea(_fieldPoses, node);
        // This has to come before GetBorderElement, which throws for the codes skipped here.
        if (code < 1 || code > BoardMechGfx::BORDER_CODE_COUNT)
            continue;
        M3GfxImage* piece = gfx->GetBorderElement(code, _layer);
        piece->Display()->SetLocalPosition(BoardView::GetLocalPosition(node));
        _boardElements.push_back(piece);
    }
}

void BoardMechView::ClearAll()
{
    // The list only borrows the pieces from their pools, so they are released, not deleted.
    for (M3GfxImage* piece : _boardElements)
        piece->Release();
    _boardElements.clear();
}

Engine::Transform* BoardMechView::BoardRoot() const
{
    // The parent of the back layer, so a shake moves everything beneath that parent and not just
    // this view's pieces.
    return _layer ? _layer->Parent() : nullptr;
}

void BoardMechView::TriggerShake(float strength, float duration)
{
    if (!_shakingEnabled)
        return;
    // With 0.2 for 0.5 s pending or running, 0.1 for 2 s is dropped, while 0.2 for 0.6 s or 0.3
    // for 0.1 s takes over.
    if ((_shakeIsScheduled || _shakeIsInProgress)
        && (strength < _currentShakeStrength
            || (strength == _currentShakeStrength && duration <= _currentShakeDuration)))
        return;
    _currentShakeStrength = strength;
    _currentShakeDuration = duration;
    // The waiting action reads the strength and duration when it runs, so updating them is enough.
    if (_shakeIsScheduled)
        return;
    _shakeIsScheduled = true;
    if (M3TimeLineScheduler* scheduler = M3TimeLineScheduler::Instance())
        scheduler->AddAction(SHAKE_SCHEDULE_DELAY, [this] { StartScheduledShake(); });
}

void BoardMechView::StartScheduledShake()
{
    // Cleared before the return for a missing root; left set, it would stop later requests from
    // being scheduled.
    _shakeIsScheduled = false;
    if (_shakeTween)
        _shakeTween->Kill();
    _shakeTween = nullptr;
    Engine::Transform* root = BoardRoot();
    if (!root)
        return;
    constexpr float PI = std::numbers::pi_v<float>;
    // The division is truncated: 0.5 s gives 8 points. A 0.1 s shake would give 1 and is raised to
    // 2, one push and the return to zero.
    const int pointCount = std::max(2, static_cast<int>(_currentShakeDuration / SHAKE_POINT_INTERVAL));
    std::vector<Engine::Vector3> points;
    points.reserve(static_cast<std::size_t>(pointCount));
    float angle = M3RandomUtil::Range(0.0f, 2.0f) * PI;
    float strength = _currentShakeStrength;
    for (int i = 0; i < pointCount - 1; ++i) {
        points.push_back({strength * std::cos(angle), strength * std::sin(angle), 0.0f});
        // A turn of 108 to 252 degrees, so the next point lies roughly across from the last. With
        // 8 points the seventh push still has about 74% of the strength.
        angle += M3RandomUtil::Range(0.6f, 1.4f) * PI;
        strength *= SHAKE_DAMPING;
    }
    points.push_back({0.0f, 0.0f, 0.0f});
    _shakeTween = Core::DebugTweenShortcutExtensions::DOLocalPathDbg(
        root, "BoardMechView::StartScheduledShake", std::move(points), _currentShakeDuration,
        Engine::EPathType::CatmullRom, Engine::EPathMode::Sidescroller2D, 10);
    _shakeTween->SetEase(Engine::EEase::Linear);
    _shakeTween->OnComplete([this] { OnShakeComplete(); });
    _shakeIsInProgress = true;
    if (M3TweenManager* tweens = M3TweenManager::Instance())
        tweens->AddTween(_shakeTween);
}

void BoardMechView::OnShakeComplete()
{
    _shakeTween = nullptr;
    _shakeIsInProgress = false;
}

} // namespace Norvellan::Game
