/*
 * Places, animates and recycles the view of a board tile. InitDisplay builds the objects, after
 * which Load and Clear alternate as the view serves one tile after another, until Dispose destroys
 * them. The tile's position changes reach Move through a subscription, which position locks and
 * the blow animations cut off. The outer display carries the cell position, the portal squeeze and
 * the field clip, while the inner content carries the wobble and the animator states, so the two
 * kinds of motion do not overwrite each other.
 */
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"

#include "Animation/Animator.h"
#include "Assets/Assets.h"
#include "Core/Random.h"
#include "Engines/Match3/Models/Tiles/Tile.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Engines/Match3Core/Utils/M3Exception.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/SharedGfx.h"
#include "Game/Scenes/Match3/M3Juggler.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Utils/Pools/GameM3Pool.h"
#include "Game/Scenes/Match3/Utils/Pools/M3PoolContext.h"
#include "Game/Scenes/Match3/Views/Anims/AnimationCalculateHelper.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Tiles/ITileViewElement.h"
#include "Game/Scenes/Match3/Views/Tiles/PulsatorSettings.h"
#include "Game/Scenes/Match3/Views/Tiles/TileFieldClip.h"
#include "Game/Scenes/Match3/Views/Tiles/TileViewPulsator.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"
#include "Tween/Sequence.h"
#include "Tween/Tweens.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Norvellan::Game {

namespace {
constexpr float HIDDEN_Z = 1000000.0f;
// Rows grow downwards, so a tile of row 4 floats up from row 4.75 and lands from row 3.25.
constexpr float FLOAT_OFFSET_ROWS = 0.75f;
constexpr float SHUFFLE_FADE_DURATION = 0.25f;

M3TweenManager& TweenManager()
{
    // Callers use the result without a check, so a missing manager has to throw here.
    M3TweenManager* manager = M3TweenManager::Instance();
    if (!manager)
        throw std::logic_error("m3TweenManager is not active!");
    return *manager;
}

Engine::TweenPtr Registered(Engine::TweenPtr tween)
{
    TweenManager().AddTween(tween);
    return tween;
}

// Moves the display without touching the field clip, which keeps its last window; MoveTween is the
// variant that updates it. The target is captured by reference and must outlive the tween.
Engine::TweenPtr TileLocalMove(Engine::Transform& target, Engine::Vector3 to, float duration)
{
    return Engine::Tweens::To<Engine::Vector3>([&target] { return target.LocalPosition(); },
                                               [&target](Engine::Vector3 v) { target.SetLocalPosition(v); }, to,
                                               duration);
}

// The cell position whose centre is at a display's local position.
Match3Core::GridPoint CellPointAt(Engine::Vector3 local)
{
    // With a cell size of s, the local point (2.5s, -1.5s) gives row 1.5 - 0.5 = 1 and column 2.5
    // - 0.5 = 2. Points between centres give fractional cells, which the field clip expects.
    return {-local.y / BoardView::CELL_SIZE - 0.5f, local.x / BoardView::CELL_SIZE - 0.5f};
}

Engine::TweenPtr ScaleAxis(Engine::Transform& target, float to, float duration, Engine::EAxisConstraint axis)
{
    return Engine::Tweens::ToAxis<Engine::Vector3>([&target] { return target.LocalScale(); },
                                                   [&target](Engine::Vector3 v) { target.SetLocalScale(v); }, to,
                                                   duration, axis);
}
} // namespace

TileView::TileView() = default;

TileView::~TileView()
{
    // The scene's objects may be gone already; only the juggler must not call.
    if (_pulsatorRegistered)
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(_pulsator.get());
}

void TileView::InitDisplay(Engine::Transform* parentTransform)
{
    _display = &Engine::GameObject::Create("TileView", parentTransform)->GetTransform();
    _fieldClip = _display->GetGameObject().AddComponent<TileFieldClip>();
    // Off until Move gives the clip a first position to judge.
    _fieldClip->SetEnabled(false);
    M3Gfx* gfx = M3Gfx::Instance();
    const Engine::Prefab* contentTemplate = gfx ? gfx->shared().TileContentPrefab : nullptr;
    if (contentTemplate) {
        Engine::GameObject* content = gfx->Assets().Instantiate(*contentTemplate, _display);
        // Only the template's first child goes; the root, with the animator looked up below,
        // stays.
        if (content->ChildCount() > 0)
            Engine::Object::Destroy(content->GetChildAt(0));
        _contentDisplay = &content->GetTransform();
    } else {
        _contentDisplay = &Engine::GameObject::Create("TileContent", _display)->GetTransform();
    }
    // Without an animator (no kit) the content has no states to play.
    if (_contentDisplay->GetGameObject().GetComponent<Engine::Animator>())
        _contentDisplayAnimation = std::make_unique<ByAnimatorM3GfxAnimation>(&_contentDisplay->GetGameObject());
    // The wobble acts on the content, so it leaves the display's cell position and its clip alone.
    _pulsator = std::make_unique<TileViewPulsator>(_contentDisplay);
    _alphaUtil = std::make_unique<TileViewAlphaUtil>(*this);
}

void TileView::Load(Match3::Tile& tile)
{
    // Set before PerformLoad and ShowAppear, whose overrides may read the tile.
    SetTile(&tile);
    Move(tile.Pos());
    // A view that is already locked is still placed once by the Move above, but subscribes only
    // when its last lock is removed.
    if (_positionUpdatingLockCount == 0)
        _positionSubscription = tile.positionListeners.Subscribe(*this);
    // The flag prevents a second registration and tells Clear and the destructor whether there is
    // one to undo. Without an active juggler the view loads all the same, just unregistered.
    if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive() && !_pulsatorRegistered) {
        juggler->Add(_pulsator.get());
        _pulsatorRegistered = true;
    }
    _pulsator->Reset();
    PerformLoad();
    // Comes before ShowAppear, so that an appearance that plays a content state is not stopped at
    // once.
    StayContent();
    ShowAppear(1.0f);
}

void TileView::OnTilePositionChanged()
{
    if (_tile)
        Move(_tile->Pos());
}

void TileView::AddPositionUpdatingLock()
{
    // Locks nest: the first already ends the subscription, and after two adds it takes two removes
    // before the view follows its tile again.
    ++_positionUpdatingLockCount;
    _positionSubscription.Reset();
}

void TileView::RemovePositionUpdatingLock()
{
    if (_positionUpdatingLockCount == 0)
        throw Match3Core::M3Exception(ToString(), "position updating lock count error!");
    // No Move is made here, so this call does not itself catch up with a position that changed
    // under the lock. A view without a tile just counts down, and its next Load subscribes.
    if (--_positionUpdatingLockCount == 0 && _tile)
        _positionSubscription = _tile->positionListeners.Subscribe(*this);
}

void TileView::Move(Match3Core::GridPoint pos)
{
    _display->SetLocalPosition(BoardView::GetLocalPosition(pos, 0.5f, 0.5f));
    FollowField(pos);
}

// The tween is returned unregistered; putting it under the tween manager is left to the caller.
Engine::TweenPtr TileView::MoveTween(Match3Core::GridPoint pos, float duration)
{
    return Engine::Tweens::To<Engine::Vector3>([this] { return _display->LocalPosition(); },
                                               [this](Engine::Vector3 v) {
                                                   _display->SetLocalPosition(v);
                                                   // Worked out again at each step, because a sliding
                                                   // tile can cross the field's edge between two cells.
                                                   FollowDisplay();
                                               },
                                               BoardView::GetLocalPosition(pos, 0.5f, 0.5f), duration);
}

void TileView::FollowDisplay()
{
    FollowField(CellPointAt(_display->LocalPosition()));
}

void TileView::FollowField(Match3Core::GridPoint pos)
{
    const BoardView* board = BoardView::Instance();
    // Without a board view the clip receives no board and turns itself off.
    _fieldClip->Follow(board ? board->BoardMech() : nullptr, pos);
}

void TileView::RestField()
{
    // The slide in came from a place the clip was set for; at rest the
    // tile's own cell decides.
    if (_tile)
        FollowField(_tile->Pos());
}

bool TileView::IsTileVisible() const
{
    // Without a round view any loaded tile counts as visible; a view without a tile never does.
    const LevelRoundView* view = LevelRoundView::Instance();
    return _tile && (!view || view->IsPosUnhidden(_tile->NearestGridCell()));
}

void TileView::AddImpulse(const Match3Core::GridDir& dir, float vel)
{
    using Match3Core::GridDir;
    // Here y points up, unlike the rows: a vel of 1.5 becomes (0, -1.5) for DOWN and (-1.5, 0) for
    // LEFT. Any other direction adds nothing.
    if (dir == GridDir::RIGHT)
        AddImpulse(vel, 0.0f);
    else if (dir == GridDir::LEFT)
        AddImpulse(-vel, 0.0f);
    else if (dir == GridDir::UP)
        AddImpulse(0.0f, vel);
    else if (dir == GridDir::DOWN)
        AddImpulse(0.0f, -vel);
}

void TileView::AddImpulse(float impulseVelX, float impulseVelY)
{
    if (IsTileVisible())
        _pulsator->AddImpulse(impulseVelX, impulseVelY, {0.0f, 0.0f, 0.0f});
}

void TileView::AddScaleImpulse(float impulseVelX, float impulseVelY)
{
    _pulsator->AddScaleImpulse(impulseVelX, impulseVelY);
}

void TileView::ShowFall(const Match3Core::GridDir&)
{
    // The push goes down whichever way the tile came, with scale impulses of opposite sign on x
    // and y.
    AddImpulse(Match3Core::GridDir::DOWN, PulsatorSettings::Current().landVel);
    AddScaleImpulse(0.5f, -0.35f);
    if (Match3Scene* scene = Match3Scene::Instance())
        scene->PlayLevelClip("gem_jump", 0.8f, false, Core::AudioController::EType::Sound);
}

void TileView::Release()
{
    // Raised before the pool gets the view back and can give it to another tile. A view without a
    // parent pool does nothing more.
    BeforeReleaseEvent.Raise();
    if (_parentPool)
        _parentPool->PutInstance(this);
}

void TileView::Clear()
{
    // Runs first, while the tile and the content are still in place; a booster view gives its
    // picture back here.
    PerformClear();
    _element = nullptr;
    // A pending once-callback (a blow that releases the view) must not fire
    // for the view's next tile.
    if (_contentDisplayAnimation)
        _contentDisplayAnimation->ClearForPool();
    // Completing the delayed call starts the next stage, completed in turn.
    while (_displayTween && _displayTween->IsActive() && !_displayTween->IsComplete()) {
        // Held locally because completing it may replace _displayTween. For a view still waiting
        // in ShowFloatingUp, the first pass completes the delayed call, which starts the rise; the
        // second completes the rise, which ends the floating. The pointer is then unchanged and
        // the loop stops.
        Engine::TweenPtr running = _displayTween;
        running->Complete();
        if (_displayTween == running)
            break;
    }
    _displayTween = nullptr;
    // A portal squeeze still running would shrink the view's next tile.
    if (_display)
        Engine::Tweens::Kill(_display);
    // A stage killed unfinished (the round's tweens cleared) never counted
    // itself down.
    floatingAnimCount = std::max(0, floatingAnimCount - _ownFloatingAnimCount);
    // Zeroed together with the share taken back above, so a late EndFloating returns early instead
    // of counting down twice.
    _ownFloatingAnimCount = 0;
    if (_display)
        _display->GetGameObject().SetActive(true);
    if (_fieldClip)
        _fieldClip->SetEnabled(false);
    if (_pulsatorRegistered) {
        if (M3Juggler* juggler = M3Juggler::Instance(); juggler && juggler->IsActive())
            juggler->Remove(_pulsator.get());
        // Lowered even when no juggler is active, so that the next Load can register the pulsator
        // anew.
        _pulsatorRegistered = false;
    }
    if (_contentDisplay) {
        // The wobble may have left the content shifted or squashed; the next tile starts from the
        // rest pose.
        _contentDisplay->SetLocalPosition({0.0f, 0.0f, 0.0f});
        _contentDisplay->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    // A count left over would keep the next Load from subscribing. A lock holder must therefore
    // not remove its lock after Clear: with the count at zero RemovePositionUpdatingLock throws.
    _positionUpdatingLockCount = 0;
    _positionSubscription.Reset();
    // Dropped only after the tweens above are completed, since their callbacks place the display
    // by the tile.
    SetTile(nullptr);
    if (_alphaUtil)
        _alphaUtil->Clear();
}

void TileView::Dispose()
{
    // Checked before anything is changed, so a refused call leaves the view as it was.
    const M3PoolContext* context = M3PoolContext::Instance();
    if (!context || !context->DisposeAllowed())
        throw std::logic_error("illegal dispose call!");
    // Ends the subscription, the juggler entry and the running tweens while the display still
    // exists.
    if (_tile)
        Clear();
    // The content is destroyed together with the display below, so the pulsator has to let go of
    // it first.
    _pulsator->ChangeTargetDisplay(nullptr);
    if (_contentDisplayAnimation)
        _contentDisplayAnimation->Dispose();
    if (_display)
        Engine::Object::Destroy(&_display->GetGameObject());
    _display = nullptr;
    _contentDisplay = nullptr;
    _fieldClip = nullptr;
    // Built with auto-kill off, so it does not go away by itself, and its steps reach into this
    // view.
    if (_conveyorSequence)
        _conveyorSequence->Kill();
    _conveyorSequence = nullptr;
    if (_alphaUtil)
        _alphaUtil->Dispose();
}

void TileView::PlayContentLoop(const std::string& stateName, bool fromRandomPosition)
{
    if (_contentDisplayAnimation)
        _contentDisplayAnimation->PlayLoop(stateName, 1.0f, fromRandomPosition);
}

void TileView::PlayContentOnce(const std::string& stateName, std::function<void()> onDone)
{
    if (!_contentDisplayAnimation) {
        // With no state to wait for, the callback runs at once, so that what hangs on it, such as
        // the Release after a blow, still happens.
        if (onDone)
            onDone();
        return;
    }
    // An empty callback is passed on as an empty OnDone: wrapped in the lambda it would look set,
    // and calling it would throw.
    _contentDisplayAnimation->PlayOnce(stateName, onDone ? [onDone](M3GfxAnimation&) { onDone(); }
                                                         : M3GfxAnimation::OnDone());
}

void TileView::StayContent()
{
    // Hints and the spinner aim are loops with no end of their own, so hiding them means coming
    // back to this state.
    if (_contentDisplayAnimation)
        _contentDisplayAnimation->GotoAndStop("stay");
}

void TileView::ShowIdle()
{
    // Overrides that show their own idle, as the booster views do, call this one too, or an
    // attached element would not idle along.
    if (_element)
        _element->ShowIdle();
}

void TileView::ShowHintSwap(const Match3Core::GridDir& dir)
{
    // The direction's text is part of the state name, so a change to GridDir::ToString also
    // changes which state is asked for.
    PlayContentLoop("hint-" + dir.ToString());
}

void TileView::ShowHint()
{
    PlayContentLoop("hint");
}

void TileView::HideHint()
{
    StayContent();
}

void TileView::ShowSpinnerAim()
{
    PlayContentLoop("spinner-aim", true);
}

void TileView::HideSpinnerAim()
{
    StayContent();
}

void TileView::Freeze()
{
    // Ends a running hint or aim loop, which would otherwise go on moving the frozen tile.
    StayContent();
    if (_element)
        _element->Freeze();
    PerformFreeze();
}

void TileView::Unfreeze(bool iceDestroyMode)
{
    // The mode decides only whether the content plays its unfreeze state; the element and the
    // view's own picture resume either way.
    if (iceDestroyMode)
        PlayContentOnce("unfreeze");
    if (_element)
        _element->Unfreeze();
    PerformUnfreeze();
}

void TileView::ShowPortal(float duration)
{
    Engine::SequencePtr sequence = TweenManager().GetNewSequence();
    // Clear stops it by its target.
    sequence->SetTarget(_display);
    // For a duration of 1 the display keeps its size until 0.1, shrinks to a tenth by 0.1 + 0.55 =
    // 0.65 and is whole again at 0.65 + 0.35 = 1. Both axes run over the same times.
    sequence->Insert(0.1f * duration, ScaleAxis(*_display, 0.1f, 0.55f * duration, Engine::EAxisConstraint::Y));
    sequence->Insert(0.1f * duration, ScaleAxis(*_display, 0.1f, 0.55f * duration, Engine::EAxisConstraint::X));
    sequence->Insert(0.65f * duration, ScaleAxis(*_display, 1.0f, 0.35f * duration, Engine::EAxisConstraint::Y));
    sequence->Insert(0.65f * duration, ScaleAxis(*_display, 1.0f, 0.35f * duration, Engine::EAxisConstraint::X));
}

void TileView::ShowConveyor()
{
    if (_element)
        _element->ShowConveyor();
    // Built once and replayed; rebuilt when the round's tweens were cleared.
    if (!_conveyorSequence || !_conveyorSequence->IsActive()) {
        Engine::SequencePtr sequence = TweenManager().GetNewSequence();
        const auto alpha = [this](float from, float to, float duration, Engine::EEase ease) {
            // Shared by the getter and the setter, so the value lives as long as the tween and not
            // just for this call.
            auto value = std::make_shared<float>(from);
            auto tween = Engine::Tweens::To<float>([value] { return *value; },
                                                   [this, value](float a) {
                                                       *value = a;
                                                       _alphaUtil->SetAlpha(a);
                                                   },
                                                   to, duration);
            tween->OnStart([value, from] { *value = from; });
            tween->SetEase(ease);
            return tween;
        };
        // The steps add up to 0.634 seconds: unchanged until 0.067, faded out by 0.267, held
        // invisible until 0.434 and back in full at the end.
        sequence->AppendInterval(0.067f);
        sequence->Append(alpha(1.0f, 0.0f, 0.2f, Engine::EEase::InOutQuad));
        sequence->Append(alpha(0.0f, 0.0f, 0.167f, Engine::EEase::Linear));
        sequence->Append(alpha(0.0f, 1.0f, 0.2f, Engine::EEase::InOutQuad));
        // Later calls replay the sequence with Restart, so it must survive its own end.
        sequence->SetAutoKill(false);
        sequence->SetUpdate(Engine::EUpdateType::Late);
        sequence->Pause();
        _conveyorSequence = sequence;
    }
    // The sequence can outlive a tile, so the sprites are prepared on each call and not just when
    // it is built.
    _alphaUtil->Prepare();
    _alphaUtil->SetAlpha(1.0f);
    _conveyorSequence->Restart();
}

void TileView::FadeSprites(float from, float to)
{
    _alphaUtil->Prepare();
    // Applied at once, so the sprites do not keep their old alpha until the tween's first step.
    _alphaUtil->SetAlpha(from);
    auto value = std::make_shared<float>(from);
    Engine::TweenPtr fade = Engine::Tweens::To<float>([value] { return *value; },
                                                      [this, value](float a) {
                                                          *value = a;
                                                          _alphaUtil->SetAlpha(a);
                                                      },
                                                      to, SHUFFLE_FADE_DURATION);
    fade->SetEase(Engine::EEase::InOutQuad);
    fade->SetUpdate(Engine::EUpdateType::Late);
    Registered(fade);
}

void TileView::ShowShuffleOut(std::function<void()> onDone)
{
    FadeSprites(1.0f, 0.0f);
    // The faded picture is whole again before the next step redraws the tile
    // and gives it back to its pool: the next tile to take it would show nothing.
    PlayContentOnce("shuffle-out", [this, onDone = std::move(onDone)] {
        _alphaUtil->Clear();
        if (onDone)
            onDone();
    });
}

void TileView::ShowShuffleIn()
{
    // The end of ShowShuffleOut made the picture whole again, so the fade has to start by hiding
    // it.
    FadeSprites(0.0f, 1.0f);
    PlayContentOnce("shuffle-in");
}

void TileView::ShowBlowFromSpinnerHitAndRelease()
{
    // The tile may still change position while the blow plays; the view stays where it was hit.
    _positionSubscription.Reset();
    // Release hangs on the end of the content state. Without an animator it happens within this
    // call, so a caller must not count on the view still showing its tile afterwards.
    PlayContentOnce("off-by-spinner", [this] { Release(); });
}

void TileView::ShowBlowFromDoubleColorBombHitAndRelease(Match3Core::GridCell blowPos)
{
    _positionSubscription.Reset();
    // Starts from the centre of the tile's nearest cell, not from where a move may have the
    // display just now; only a view without a tile uses the display's place.
    const Engine::Vector3 c =
        _tile ? BoardView::GetLocalPosition(_tile->NearestGridCell(), 0.5f, 0.5f) : _display->LocalPosition();
    const Engine::Vector3 b = BoardView::GetLocalPosition(blowPos, 0.5f, 0.5f);
    const Engine::Vector3 p1 = AnimationCalculateHelper::CalculatePointOnLine(c, b, 0.5f, false);
    // The random factor makes the second point differ between tiles hit by the same blast.
    const Engine::Vector3 p2 =
        AnimationCalculateHelper::CalculatePointOnLine(p1, b, Engine::Random::Range(0.5f, 1.0f), false);
    Engine::SequencePtr sequence = TweenManager().GetNewSequence();
    // The two moves run one after the other, 0.1 seconds in all, beside the content state; it is
    // that state's end that releases the view.
    sequence->Append(TileLocalMove(*_display, p1, 0.05f));
    sequence->Append(TileLocalMove(*_display, p2, 0.05f));
    PlayContentOnce("off-by-dbl-spinner", [this] { Release(); });
}

Engine::Vector3 TileView::ContentDisplayPosition() const
{
    const Engine::Vector3 world = _contentDisplay->Position();
    // The depth is dropped, so the z of a tile parked at HIDDEN_Z does not reach the caller.
    return {world.x, world.y, 0.0f};
}

void TileView::StartFloating()
{
    // Counted in the total and in the view's own share, so that Clear can take back just what this
    // view added: with 3 in all and 1 of its own, 2 remain.
    ++floatingAnimCount;
    ++_ownFloatingAnimCount;
    // Only z changes; x and y keep the resting place, which the delayed stage reads back as its
    // goal.
    Engine::Vector3 at = _display->LocalPosition();
    at.z = HIDDEN_Z;
    _display->SetLocalPosition(at);
}

void TileView::EndFloating()
{
    // Clear may have taken the share back already; counting down again would take away another
    // view's.
    if (_ownFloatingAnimCount == 0)
        return;
    --_ownFloatingAnimCount;
    floatingAnimCount = std::max(0, floatingAnimCount - 1);
}

void TileView::ShowFloatingUp(float delay, float time)
{
    // Counted from the call on, so a tile still waiting out its delay is floating too.
    StartFloating();
    _floatingUpTime = time;
    Engine::SequencePtr call = Engine::Tweens::DelayedCall(delay, [this] {
        ShowAppear(0.33f);
        // Read before Move shifts the display to its starting point; afterwards the goal would be
        // lost.
        const Engine::Vector3 rest = _display->LocalPosition();
        if (_tile)
            Move(Match3Core::GridPoint(_tile->Pos().row + FLOAT_OFFSET_ROWS, _tile->Pos().col));
        // During the rise the clip keeps the window that Move set for the starting point;
        // RestField then sets it for the tile's cell.
        Engine::TweenPtr rise = TileLocalMove(*_display, {rest.x, rest.y, 0.0f}, _floatingUpTime);
        rise->OnComplete([this] {
            EndFloating();
            RestField();
        });
        // Takes the place of the delayed call, so that Clear finds the rise as the next stage to
        // complete.
        _displayTween = Registered(rise);
    }, false);
    call->SetId("TileView::ShowFloatingUp");
    _displayTween = Registered(call);
}

void TileView::ShowDelayedLanding(float delay)
{
    StartFloating();
    Engine::SequencePtr call = Engine::Tweens::DelayedCall(delay, [this] {
        ShowAppear(0.33f);
        const Engine::Vector3 rest = _display->LocalPosition();
        // The mirror of ShowFloatingUp: the tile starts above its cell and slows down into it.
        if (_tile)
            Move(Match3Core::GridPoint(_tile->Pos().row - FLOAT_OFFSET_ROWS, _tile->Pos().col));
        Engine::TweenPtr land = TileLocalMove(*_display, {rest.x, rest.y, 0.0f}, 0.2f);
        land->SetEase(Engine::EEase::OutQuad);
        land->OnComplete([this] {
            EndFloating();
            RestField();
            // Comes after the display has reached its cell, so the landing ends with the push and
            // sound of an ordinary fall.
            ShowFall(Match3Core::GridDir::DOWN);
        });
        _displayTween = Registered(land);
    }, false);
    call->SetId("TileView::ShowDelayedLanding");
    _displayTween = Registered(call);
}

void TileView::AddElement(ITileViewElement& element)
{
    if (_element)
        throw std::logic_error("TileView already has element!");
    // A plain pointer that the view does not own. Clear drops it as well, so a RemoveElement after
    // Clear throws unless a new element was added.
    _element = &element;
}

void TileView::RemoveElement()
{
    if (!_element)
        throw std::logic_error("TileView has not element!");
    _element = nullptr;
}

std::string TileView::ToString() const
{
    // Has to work without a tile, since the lock count error can be raised by an empty view.
    return _tile ? "TileView" + _tile->ToString() : std::string("TileView");
}

std::vector<Engine::SpriteRenderer*> TileView::FirstChildFaceRenderers(const M3GfxAnimation* element)
{
    if (!element)
        return {};
    // Looks no deeper than the first direct child, so the list holds one renderer at most; a
    // missing picture, child or renderer gives an empty one.
    Engine::GameObject& object = element->Display()->GetGameObject();
    if (object.ChildCount() == 0)
        return {};
    if (auto* face = object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>())
        return {face};
    return {};
}

} // namespace Norvellan::Game
