/*
 * Shows one TV through a pooled element whose body children are found by index, each of which may
 * be absent. Hits play the jump, and each tile sent takes the screen's tile view away. Removal is
 * a chain of callbacks: the jump ends, the off animation plays, the goal flight starts and the
 * view disposes itself. A null element marks the disposed state, so Dispose can run again from the
 * destructor. The displayed count is kept apart from the model's and drops only when a tile view
 * leaves the screen.
 */
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvView.h"

#include "Core/Random.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Tv/Tv.h"
#include "Engines/Match3/Models/Mechs/Tv/TvMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxSubAnimator.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Tv/TvMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TilesView.h"
#include "Render/TextRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <string>

namespace Norvellan::Game {

namespace {
// Goes from the root to its first child, the body, and then to the body's child at the index. A
// body with 5 children gives its last one for index 4 and null for index 5.
Engine::GameObject* TvViewBodyChild(const M3GfxAnimation& element, int index)
{
    Engine::GameObject& root = element.Display()->GetGameObject();
    if (root.ChildCount() == 0)
        return nullptr;
    Engine::GameObject* body = root.GetChildAt(0);
    return index < static_cast<int>(body->ChildCount()) ? body->GetChildAt(index) : nullptr;
}
} // namespace

TvView::TvView(TvMechGfx& gfx, const Match3::Tv& tv, Engine::Transform* layer, const Match3::TvMech& mech)
    : _tv(&tv), _mech(&mech)
{
    _element = gfx.GetTvElement(layer);
    _element->Display()->SetLocalPosition(BoardView::GetLocalPosition(tv.Rect.CenterPoint()));
    _element->GotoAndStop("jump", 0.0f);
    if (Engine::GameObject* container = TvViewBodyChild(*_element, NEXT_TILE_CONTAINER_CHILD))
        _nextTileViewContainer = &container->GetTransform();
    if (tv.NextInnerTile)
        AddNextTileView(*tv.NextInnerTile);
    if (Engine::GameObject* counter = TvViewBodyChild(*_element, COUNTER_CHILD))
        _counterText = counter->GetComponentInChildren<Engine::TextRenderer>(true);
    _visualTileCount = tv.InnerTileCount;
    ShowCount();
    if (Engine::GameObject* soft = TvViewBodyChild(*_element, SOFT_NOISE_CHILD)) {
        _softNoiseAnim = std::make_unique<M3GfxSubAnimator>(soft);
        _softNoiseAnim->GotoAndStop("show", 0.0f);
        // Starts the noise loop, which then renews itself.
        ScheduleNextSoftNoiseFx();
    }
    if (Engine::GameObject* hard = TvViewBodyChild(*_element, HARD_NOISE_CHILD)) {
        _hardNoiseAnim = std::make_unique<M3GfxSubAnimator>(hard);
        _hardNoiseAnim->GotoAndStop("show", 0.0f);
    }
    _goalMechView = GoalMechView::CurrentInstance();
}

TvView::~TvView()
{
    Dispose();
}

void TvView::AddNextTileView(Match3::Tile& nextTile)
{
    TilesView* tiles = TilesView::Instance();
    if (!tiles || !_nextTileViewContainer)
        return;
    _nextTileView = tiles->CreateUnlinkedTileView(nextTile, _nextTileViewContainer);
    // The tile shown is not on the board, so position updates must not move it off the screen's
    // origin. The lock stays on when the view is handed out, and the flight takes it off at
    // landing.
    _nextTileView->AddPositionUpdatingLock();
    Engine::Transform* display = _nextTileView->Display();
    display->SetLocalPosition({});
    display->SetLocalRotation(Engine::Quaternion::Identity());
    display->SetLocalScale({1.0f, 1.0f, 1.0f});
}

void TvView::ShowCount()
{
    // A count of 1 shows "1"; zero or less shows an empty text.
    if (_counterText)
        _counterText->SetText(_visualTileCount > 0 ? std::to_string(_visualTileCount) : std::string());
}

void TvView::ScheduleNextSoftNoiseFx()
{
    if (!_softNoiseAnim)
        return;
    const float delay = Engine::Random::Range(SOFT_NOISE_MIN_DELAY, SOFT_NOISE_MAX_DELAY);
    // Each run's end schedules the next with a new random delay between the two limits. The
    // callback captures this view, so the animator has to be disposed before the view goes.
    _softNoiseAnim->PlayOnce("show", [this](M3GfxSubAnimator&) { ScheduleNextSoftNoiseFx(); }, 1.0f, 0.0f, delay);
}

void TvView::ShowTapEffect()
{
    if (_hardNoiseAnim)
        _hardNoiseAnim->PlayOnce("show");
}

void TvView::ShowHitReaction()
{
    if (!_element)
        return;
    // Every hit plays the same jump; its end leads to removal only if that was scheduled
    // meanwhile.
    _element->PlayOnce("jump", [this](M3GfxAnimation&) { OnJumpAnimDone(); });
    // The model's count has already dropped, so the TV's last tile reads 0 and plays "off", while
    // earlier ones play "show".
    if (_hardNoiseAnim)
        _hardNoiseAnim->PlayOnce(_tv->InnerTileCount > 0 ? "show" : "off");
}

TileView* TvView::UnlinkNextTileViewAndRefresh(Match3::Tile* nextTile)
{
    // Saved before AddNextTileView overwrites the member. It is null when no tile view could be
    // made, and the count drops all the same.
    TileView* taken = _nextTileView;
    _nextTileView = nullptr;
    --_visualTileCount;
    ShowCount();
    if (nextTile)
        AddNextTileView(*nextTile);
    return taken;
}

void TvView::ScheduleRemovalAndSelfDisposeAfterJump()
{
    // Announces the goal flight now; OnOffAnimDone starts it once the set has gone.
    if (const Match3::Goal* goal = _mech->MainGoal(); goal && _goalMechView)
        _goalMechView->PrepareToStartMoveSingleElement(*goal);
    // Only a flag: the exit goes on from the end of a jump, so one must be running or still to
    // come.
    _removalAndSelfDisposeAfterJumpScheduled = true;
}

void TvView::OnJumpAnimDone()
{
    if (!_removalAndSelfDisposeAfterJumpScheduled)
        return;
    _removalAndSelfDisposeAfterJumpScheduled = false;
    ShowRemovalAndSelfDispose();
}

void TvView::ShowRemovalAndSelfDispose()
{
    _element->PlayOnce(_mech->MainGoal() ? "off_goal" : "off", [this](M3GfxAnimation&) { OnOffAnimDone(); });
}

void TvView::OnOffAnimDone()
{
    if (const Match3::Goal* goal = _mech->MainGoal(); goal && _goalMechView) {
        // The position is read while the element is still held, since Dispose gives it back to its
        // pool.
        const Engine::Vector3 at = _element->Display()->Position();
        _goalMechView->StartPreparedMoveSingleElement({at.x, at.y}, *goal, GoalElement::Of(*_tv));
    }
    Dispose();
}

void TvView::Dispose()
{
    // The noise animators go first, since they drive children of the element released below.
    if (_softNoiseAnim)
        _softNoiseAnim->Dispose();
    if (_hardNoiseAnim)
        _hardNoiseAnim->Dispose();
    _softNoiseAnim.reset();
    _hardNoiseAnim.reset();
    // The tile view sits inside the element, so it goes back to its own pool before the element
    // does.
    if (_nextTileView) {
        _nextTileView->RemovePositionUpdatingLock();
        _nextTileView->Release();
        _nextTileView = nullptr;
    }
    if (_element) {
        M3GfxAnimation* element = _element;
        // Cleared before the release, so that the view already counts as disposed during that
        // call.
        _element = nullptr;
        element->Release();
    }
    _counterText = nullptr;
    _nextTileViewContainer = nullptr;
    _goalMechView = nullptr;
}

} // namespace Norvellan::Game
