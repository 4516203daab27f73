/*
 * Shows one ruler through its life on the board: placed at its head edge, stretched to the model's
 * length, wound in, and finally swapped for a leaving animation that hands over to the goal
 * flight. The view holds at most one board picture and one leaving animation, both borrowed from
 * the pools of the art block and returned by ReleasePicture, OnReadyToFly or Dispose.
 * StartReducing and StopReducing bracket the time in which the length is followed.
 * GoAwayFromBoardAndSelfDispose ends that phase, and the view counts as disposed once both objects
 * are back.
 */
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerView.h"

#include "Animation/Animator.h"
#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Goals/Goal.h"
#include "Engines/Match3/Models/Mechs/Ruler/Ruler.h"
#include "Engines/Match3/Models/Mechs/Ruler/RulerMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxObject.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/GoalElement.h"
#include "Game/Scenes/Match3/Views/Mechs/Ruler/RulerMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>

namespace Norvellan::Game {

namespace {
// Length in cells at which the tape snaps off. SetLength turns it into a strip of (1.116 - 1) *
// 1.12, about 0.13 units, so a short stub is still seen.
constexpr float RulerViewMinFloatLength = 1.116f;
constexpr float RulerViewFadeTime = 0.25f;
constexpr float RulerViewFlyShiftX = 0.09f;
constexpr float RulerViewFlyShiftY = -0.05f;

// Follows child indices from the object and gives null for a null start or a broken path, so
// callers can chain it without checks of their own.
Engine::GameObject* RulerViewAt(Engine::GameObject* object, std::initializer_list<std::size_t> path)
{
    for (const std::size_t index : path) {
        if (!object || index >= object->ChildCount())
            return nullptr;
        object = object->GetChildAt(index);
    }
    return object;
}
} // namespace

RulerView::RulerView(RulerMechGfx& gfx, const Match3::Ruler& ruler, const Match3::RulerMech& mech,
                     Engine::Transform* layer, Engine::Transform* leaveLayer, Engine::Transform* fxLayer)
    : StripView(ruler), _gfx(&gfx), _ruler(&ruler), _mech(&mech), _leaveLayer(leaveLayer), _fxLayer(fxLayer)
{
    // The image arrives with its pose reset and its skin on; placing, turning and mirroring it are
    // left to this constructor.
    _mainImage = gfx.GetRuler(ruler.variation, layer);
    Engine::Transform& display = *_mainImage->Display();
    display.SetLocalPosition(BoardView::GetLocalPosition(ruler.headEdge));
    display.SetLocalEulerAngles({0.0f, 0.0f, GetRulerRotationAngle(ruler.headDir)});
    display.SetLocalScale({GetRulerScaleCoef(ruler.headDir), 1.0f, 1.0f});
    Engine::GameObject* root = &display.GetGameObject();
    if (Engine::GameObject* strip = RulerViewAt(root, {1})) {
        _mainSpriteRenderer = strip->GetComponent<Engine::SpriteRenderer>();
        // The unscaled sprite size is the base for later stretching. Without a sprite it stays
        // zero, and SetLength then leaves the strip's scale alone.
        if (_mainSpriteRenderer && _mainSpriteRenderer->GetSprite())
            _initialMainSize = _mainSpriteRenderer->GetSprite()->Size();
        _mainSize = _initialMainSize;
    }
    if (Engine::GameObject* reel = RulerViewAt(root, {2})) {
        _reelTransform = &reel->GetTransform();
        _reelAnimator = reel->GetComponent<Engine::Animator>();
        if (_reelAnimator && _reelAnimator->Enabled()) {
            // A destructor does not run for an object whose constructor throws, so the image must
            // be given back here or it would be lost to the pool.
            Dispose();
            throw std::logic_error("reel animator must be initially disabled!");
        }
    }
    // Has to come after the strip and reel lookups, since SetLength works through the pointers and
    // the base size they set.
    SetLength(static_cast<float>(ruler.Length()));
    if (Engine::GameObject* holder = RulerViewAt(root, {0})) {
        // Against a live cell the holder sits further in, clear of the edge's neighbour.
        const Match3::BoardCell* behind = ruler.HeadCell().GetAdjCell(ruler.headDir.BackDir());
        const float y = behind && behind->IsEnabled() ? HOLDER_Y_INSIDE : HOLDER_Y_AT_EDGE;
        holder->GetTransform().SetLocalPosition({HOLDER_X, y, 0.0f});
    }
    _goalMechView = GoalMechView::CurrentInstance();
}

RulerView::~RulerView()
{
    Dispose();
}

// The picture hangs downwards in its own space, so DOWN needs no turn. Turning it by -90 points
// the tape to the left, 90 to the right and 180 up.
float RulerView::GetRulerRotationAngle(Match3Core::GridDir headDir)
{
    if (headDir == Match3Core::GridDir::LEFT)
        return -90.0f;
    if (headDir == Match3Core::GridDir::UP)
        return 180.0f;
    if (headDir == Match3Core::GridDir::RIGHT)
        return 90.0f;
    return 0.0f;
}

// The sign mirrors the picture across its width for UP and RIGHT. GoAwayFromBoardAndSelfDispose
// reads the same sign to choose the leaving clip, so the two must stay in step.
float RulerView::GetRulerScaleCoef(Match3Core::GridDir headDir)
{
    if (headDir == Match3Core::GridDir::DOWN || headDir == Match3Core::GridDir::LEFT)
        return 1.0f;
    if (headDir == Match3Core::GridDir::UP || headDir == Match3Core::GridDir::RIGHT)
        return -1.0f;
    return 0.0f;
}

// The strip covers all but one cell of the length, and the reel sits half a cell beyond its end,
// over the middle of the last cell. For a length of 3, h is 2 * 1.12 = 2.24 and the reel goes to y
// = -0.56 - 2.24 = -2.8, which is 2.5 cells from the head edge. Lengths may be fractional while
// the ruler winds in.
void RulerView::SetLength(float length)
{
    const float h = (length - 1.0f) * CELL_SIZE;
    _mainSize = {_initialMainSize.x, h};
    // The strip sprite hangs from its top edge; its scale stretches it to h.
    if (_mainSpriteRenderer && _initialMainSize.y > 0.0f) {
        Engine::Transform& strip = _mainSpriteRenderer->GetGameObject().GetTransform();
        strip.SetLocalScale({1.0f, h / _initialMainSize.y, 1.0f});
    }
    if (_reelTransform)
        _reelTransform->SetLocalPosition({0.0f, -0.5f * CELL_SIZE - h, 0.0f});
}

void RulerView::StartReducing()
{
    if (_mainImage)
        StartFollowingLength();
}

void RulerView::StopReducing()
{
    // Following ends before the length is set, so that it cannot overwrite the model's resting
    // length that is set next.
    StopFollowingLength();
    if (!_mainImage)
        return;
    SetLength(static_cast<float>(_ruler->Length()));
    PlayReelStopAnimation();
}

void RulerView::PlayReelStopAnimation()
{
    if (!_reelAnimator)
        return;
    // Counts the stop animations still waiting for their end step, because a ruler may stop again
    // before the last one is over. With stops at 0 s and 0.2 s, the step at 0.4 s lowers the count
    // from 2 to 1 and leaves the animator on; the step at 0.6 s turns it off.
    ++_reelAnimationCount;
    _reelAnimator->SetEnabled(true);
    _reelAnimator->SetSpeed(1.0f);
    _reelAnimator->Play("stop", 0, 0.0f);
    _reelAnimator->Update(0.0f);
    TileElementViews::ScheduleStep(REEL_STOP_TIME, _stepsToken, [this] { OnReelAnimationDone(); });
}

void RulerView::OnReelAnimationDone()
{
    // ReleasePicture clears the animator, so a step that comes after the picture has gone back
    // ends here.
    if (!_reelAnimator)
        return;
    if (--_reelAnimationCount <= 0) {
        _reelAnimationCount = 0;
        _reelAnimator->SetEnabled(false);
    }
}

void RulerView::GoAwayFromBoardAndSelfDispose()
{
    StopFollowingLength();
    if (!_mainImage)
        return;
    SetLength(RulerViewMinFloatLength);
    Engine::Transform& display = *_mainImage->Display();
    // The pose is copied now, because the snap and the leaving animation must start exactly where
    // the board picture stands.
    const Engine::Vector3 at = display.LocalPosition();
    const Engine::Quaternion rotation = display.LocalRotation();

    M3GfxAnimation* snap = _gfx->GetSnapFx(_fxLayer);
    snap->Display()->SetLocalPosition(at);
    snap->Display()->SetLocalRotation(rotation);
    snap->PlayOnceAndRelease();

    // Taken while the board picture is still held, so IsDisposed does not turn true between the
    // two.
    _transAnim = _gfx->GetRulerTransAnim(_ruler->variation, _leaveLayer);
    Engine::Transform& leaving = *_transAnim->Display();
    leaving.SetLocalPosition(at);
    leaving.SetLocalRotation(rotation);
    leaving.SetLocalScale(display.LocalScale());
    const float coef = GetRulerScaleCoef(_ruler->headDir);
    // The mirrored directions, UP and RIGHT, have a clip of their own.
    _transAnim->PlayOnce(coef > 0.0f ? "transform" : "transformMirror");

    const Match3::Goal* goal = _mech->MainGoal();
    if (M3TweenManager* tweens = M3TweenManager::Instance(); tweens && tweens->IsActive()) {
        using Tweens = Core::DebugTweenShortcutExtensions;
        const std::string tag = "RulerView::GoAwayFromBoardAndSelfDispose";
        const auto step = _ruler->headDir.Vector();
        // The recoil goes along headDir. Rows grow downwards while y grows upwards, hence the
        // minus: a step of one row down moves the ruler by -2 * 1.12 = -2.24 in y.
        const Engine::Vector3 by{static_cast<float>(step.deltaCol) * RECOIL_DIST * CELL_SIZE,
                                 -static_cast<float>(step.deltaRow) * RECOIL_DIST * CELL_SIZE, 0.0f};
        Engine::SequencePtr sequence = tweens->GetNewSequence();
        sequence->Insert(0.0f, Tweens::DOLocalRotateDbg(&leaving, tag, {0.0f, 0.0f, RECOIL_ANGLE}, RECOIL_TIME));
        sequence->Insert(0.0f, Tweens::DOLocalMoveDbg(&leaving, tag, at + by, RECOIL_TIME));
        // With a goal, the element is announced now and its flight starts in OnReadyToFly.
        // Otherwise the tip fades from 0.25 s to 0.5 s, ending together with the recoil.
        if (goal && _goalMechView) {
            _goalMechView->PrepareToStartMoveSingleElement(*goal);
        } else if (Engine::GameObject* tip = RulerViewAt(&leaving.GetGameObject(), {1, 0, 0})) {
            if (auto* renderer = tip->GetComponent<Engine::SpriteRenderer>())
                sequence->Insert(RulerViewFadeTime, Tweens::DOFadeDbg(renderer, tag, 0.0f, RulerViewFadeTime));
        }
        // Appended after the inserted tweens, so the handover waits for the full recoil.
        sequence->AppendCallback([this] { OnReadyToFly(); });
    } else {
        // Without a running tween manager there is no recoil, and the handover happens at once.
        OnReadyToFly();
    }

    // Comes last because the code above still reads the pose and scale of the board picture.
    ReleasePicture();
}

void RulerView::OnReadyToFly()
{
    if (!_transAnim)
        return;
    const Match3::Goal* goal = _mech->MainGoal();
    if (goal && _goalMechView) {
        Engine::GameObject* tip = RulerViewAt(&_transAnim->Display()->GetGameObject(), {1, 0, 0});
        // The flight starts at the tip's world position after the recoil, or at the animation's
        // own position if the prefab has no tip, with a small shift added.
        const Engine::Vector3 at = tip ? tip->GetTransform().Position() : _transAnim->Display()->Position();
        _goalMechView->StartPreparedMoveSingleElement({at.x + RulerViewFlyShiftX, at.y + RulerViewFlyShiftY}, *goal,
                                                      GoalElement::Of(*_mech));
    }
    M3GfxAnimation* leaving = _transAnim;
    // The member is emptied before the release, so Dispose will not release the same animation
    // again.
    _transAnim = nullptr;
    leaving->Release();
}

void RulerView::ReleasePicture()
{
    if (_mainImage) {
        M3GfxImage* image = _mainImage;
        _mainImage = nullptr;
        image->Release();
    }
    // These pointers lead into the pooled object, which may serve another ruler after the release,
    // so they must not outlive it here.
    _mainSpriteRenderer = nullptr;
    _reelTransform = nullptr;
    if (_reelAnimator) {
        // The next RulerView to get this image throws if its reel animator is enabled, so it is
        // switched off even in the middle of a stop animation.
        _reelAnimator->SetEnabled(false);
        _reelAnimator = nullptr;
    }
    _reelAnimationCount = 0;
}

// May be called repeatedly: each object is released only while its pointer is set. The destructor
// relies on this after a ruler has left normally.
void RulerView::Dispose()
{
    // Pending reel steps were scheduled with the old token. Replacing it separates them from the
    // view, while the new token keeps the member usable.
    _stepsToken = std::make_shared<const bool>(true);
    StopFollowingLength();
    ReleasePicture();
    if (_transAnim) {
        M3GfxAnimation* leaving = _transAnim;
        _transAnim = nullptr;
        leaving->Release();
    }
}

} // namespace Norvellan::Game
