/*
 * Shows one towel on the board, from its first length through rolling up to its removal. While it
 * reduces, the base class feeds SetLength and a rolling effect plays beside the towel; a stop
 * fixes the length to the model's. Removal moves the towel into a wrapper whose animation ends in
 * Dispose, with or without a flight to the goal first. Dispose gives the pooled objects back, and
 * after it the view can't be started again.
 */
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Towel/Towel.h"
#include "Engines/Match3/Models/Mechs/Towel/TowelMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Towel/TowelMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
Engine::GameObject* TowelViewChild(Engine::GameObject* object, std::size_t index)
{
    return object && index < object->ChildCount() ? object->GetChildAt(index) : nullptr;
}
} // namespace

TowelView::TowelView(TowelMechGfx& gfx, const Match3::Towel& towel, const Match3::TowelMech& mech,
                     Engine::Transform* layer, Engine::Transform* removalLayer)
    : StripView(towel), _gfx(&gfx), _towel(&towel), _mech(&mech), _removalLayer(removalLayer)
{
    _mainAnim = gfx.GetTowel(towel.ColorId, towel.headDir, layer);
    _mainAnim->Display()->SetLocalPosition(BoardView::GetLocalPosition(towel.RollCell(), 0.5f, 0.5f, 0.0f));
    _mainAnim->GotoAndStop("off", 0.0f);
    // The direction and both nodes have to be known before SetLength below, which places the nodes
    // by it.
    _isFlipped = TowelMechGfx::IsFlipped(towel.headDir);
    Engine::GameObject* body = TowelViewChild(&_mainAnim->Display()->GetGameObject(), 0);
    if (Engine::GameObject* end = TowelViewChild(body, 2)) {
        _endTransform = &end->GetTransform();
        if (Engine::GameObject* mid = TowelViewChild(end, 0)) {
            _midTransform = &mid->GetTransform();
            _midSr = mid->GetComponent<Engine::SpriteRenderer>();
            const Engine::Vector2 size = _midSr && _midSr->GetSprite() ? _midSr->GetSprite()->Size() : Engine::Vector2{1, 1};
            // A missing or zero-width sprite counts as width 1, since SetLength divides by this.
            _midSpriteWidth = size.x > 0.0f ? size.x : 1.0f;
            _midSize = size;
        }
    }
    SetLength(static_cast<float>(towel.Length()));
    _goalMechView = GoalMechView::CurrentInstance();
}

TowelView::~TowelView()
{
    Dispose();
}

void TowelView::SetLength(float length)
{
    // Counted from cell centre to cell centre: length 3 gives 2 * 1.12 = 2.24, so the tail sits at
    // x 2.24 and the strip, 2.24 wide, is centred at -1.12 from it. Flipped towels swap both
    // signs. At length 1 or less the strip keeps MIN_MID_WIDTH.
    const float d = (length - 1.0f) * CELL_SIZE;
    if (_endTransform)
        _endTransform->SetLocalPosition({_isFlipped ? -d : d, 0.0f, 0.0f});
    _midSize.x = d > 0.0f ? d : MIN_MID_WIDTH;
    // The strip runs back from the tail to the roll: centred half its width
    // behind the end node, stretched from its sprite's own width.
    if (_midTransform) {
        const float half = _midSize.x * 0.5f;
        _midTransform->SetLocalPosition({_isFlipped ? half : -half, 0.0f, 0.0f});
        _midTransform->SetLocalScale({_midSize.x / _midSpriteWidth, 1.0f, 1.0f});
    }
}

void TowelView::StartReducing()
{
    if (!_mainAnim)
        return;
    StartFollowingLength();
    _mainAnim->PlayOnce("start");
    if (!_fx) {
        // The effect hangs beside the towel under the same parent, so it doesn't inherit the
        // towel's turn and mirroring. It is kept if a second start comes without a stop.
        _fx = _gfx->GetRollFx(_towel->ColorId, _towel->headDir, _mainAnim->Display()->Parent());
        _fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(_towel->RollCell(), 0.5f, 0.5f, 0.0f));
        _fx->PlayOnce(M3GfxAnimation::OnDone{});
    }
}

void TowelView::StopReducing()
{
    StopFollowingLength();
    if (!_mainAnim)
        return;
    SetLength(static_cast<float>(_towel->Length()));
    _mainAnim->PlayOnce("stop");
    if (_fx) {
        // There is one slot for a stopped effect, so an earlier one still waiting goes back at
        // once.
        ReleaseStoppedFx();
        _stoppedFx = _fx;
        _fx = nullptr;
        TileElementViews::ScheduleStep(FX_RELEASE_DELAY, _stepsToken, [this] { ReleaseStoppedFx(); });
    }
}

void TowelView::ReleaseStoppedFx()
{
    if (_stoppedFx) {
        _stoppedFx->Release();
        _stoppedFx = nullptr;
    }
}

void TowelView::ReleaseFx()
{
    ReleaseStoppedFx();
    if (_fx) {
        _fx->Release();
        _fx = nullptr;
    }
}

void TowelView::ShowRemovalAndSelfDispose()
{
    if (!_mainAnim)
        return;
    StopFollowingLength();
    ReleaseFx();
    _wrapper = _gfx->GetWrapper(_removalLayer);
    // Read before the towel moves under the holder, since its own position is zeroed there.
    _wrapper->Display()->SetLocalPosition(_mainAnim->Display()->LocalPosition());
    Engine::GameObject& wrapperRoot = _wrapper->Display()->GetGameObject();
    Engine::Transform* holder =
        wrapperRoot.ChildCount() > 0 ? &wrapperRoot.GetChildAt(0)->GetTransform() : _wrapper->Display();
    _mainAnim->Display()->SetParent(holder, false);
    _mainAnim->Display()->SetLocalPosition({});
    const Match3::Goal* goal = _mech->MainGoal();
    if (!goal || goal->IsComplete() || !_goalMechView) {
        _mainAnim->PlayOnce("off");
        _wrapper->PlayOnce("off", [this](M3GfxAnimation&) { OnWrapperOffAnimDone(); });
        return;
    }
    // The goal view is told now, and the flight starts in OnWrapperGoalOffAnimDone, once the
    // wrapper's animation has ended.
    _goalMechView->PrepareToStartMoveSingleElement(*goal);
    _wrapper->PlayOnce("goal-off", [this](M3GfxAnimation&) { OnWrapperGoalOffAnimDone(); });
}

void TowelView::OnWrapperOffAnimDone()
{
    Dispose();
}

void TowelView::OnWrapperGoalOffAnimDone()
{
    const Match3::Goal* goal = _mech->MainGoal();
    if (goal && _goalMechView && _mainAnim) {
        // The position is taken before Dispose, which releases the towel and clears _goalMechView.
        const Engine::Vector3 at = _mainAnim->Display()->Position();
        _goalMechView->StartPreparedMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(*_towel));
    }
    Dispose();
}

void TowelView::Dispose()
{
    // The old token is let go here, so a release step still pending from StopReducing no longer
    // runs.
    _stepsToken = std::make_shared<const bool>(true);
    StopFollowingLength();
    ReleaseFx();
    if (_mainAnim) {
        M3GfxAnimation* main = _mainAnim;
        // Cleared before Release, so a nested Dispose finds nothing to release twice. The towel
        // goes back before the wrapper it may hang in.
        _mainAnim = nullptr;
        main->Release();
    }
    if (_wrapper) {
        M3GfxAnimation* wrapper = _wrapper;
        _wrapper = nullptr;
        wrapper->Release();
    }
    _endTransform = nullptr;
    _midTransform = nullptr;
    _midSr = nullptr;
    _goalMechView = nullptr;
}

} // namespace Norvellan::Game
