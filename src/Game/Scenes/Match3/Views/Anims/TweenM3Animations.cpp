/*
 * Builds the moves, fades and scalings of board objects as tween sequences obtained from the live
 * M3TweenManager. The public builders take cell positions from BoardView, assemble tweens with the
 * small helpers at the top and hook up the caller's callback, which may be empty. Target positions
 * are mostly worked out when a builder is called, while the following effects read the followed
 * object again on every update.
 */
#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"

#include "Core/Random.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Ui/Graphic.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

// A missing manager is an error here, not a silent skip: the builders throw before any tween of
// theirs is created.
Engine::SequencePtr NewSequence()
{
    M3TweenManager* manager = M3TweenManager::Instance();
    if (!manager)
        throw std::logic_error("m3TweenManager is not active!");
    return manager->GetNewSequence();
}

// The getter and setter keep a reference to the target and run long after this call returns, so
// the transform must outlive the tween. The same holds for the helpers below.
Engine::TweenPtr MoveWorld(Engine::Transform& target, Engine::Vector3 to, float duration)
{
    return Engine::Tweens::To<Engine::Vector3>([&target] { return target.Position(); },
                                               [&target](Engine::Vector3 v) { target.SetPosition(v); }, to, duration);
}

Engine::TweenPtr ScaleLocal(Engine::Transform& target, Engine::Vector3 to, float duration)
{
    return Engine::Tweens::To<Engine::Vector3>([&target] { return target.LocalScale(); },
                                               [&target](Engine::Vector3 v) { target.SetLocalScale(v); }, to,
                                               duration);
}

Engine::TweenPtr LocalMove(Engine::Transform& target, Engine::Vector3 to, float duration)
{
    return Engine::Tweens::To<Engine::Vector3>([&target] { return target.LocalPosition(); },
                                               [&target](Engine::Vector3 v) { target.SetLocalPosition(v); }, to,
                                               duration);
}

Engine::TweenPtr Fade(Engine::Graphic& image, float alpha, float duration)
{
    return Engine::Tweens::ToAlpha([&image] { return image.GetColor(); },
                                   [&image](Engine::Color c) { image.SetColor(c); }, alpha, duration);
}

// Changes the tween in place and hands the same pointer back, so that Tagged and Eased can be
// nested inside an Insert call.
Engine::TweenPtr Tagged(Engine::TweenPtr tween, const char* operation, int n)
{
    tween->SetId(TweenM3Animations::Tag(operation, n));
    return tween;
}

Engine::TweenPtr Eased(Engine::TweenPtr tween, Engine::EEase ease)
{
    tween->SetEase(ease);
    return tween;
}

// The move of DoTweenMoveToCell: to the cell's centre shifted by the deltas,
// keeping the object's world z.
Engine::TweenPtr MoveToCell(Engine::Transform& target, Match3Core::GridCell targetPos, float duration, float deltaRow,
                            float deltaCol)
{
    // With zero deltas GetLocalPosition gives the cell's top-left corner; the added halves lead to
    // its centre. Row 2, column 3 becomes x 3.5 * 1.12 = 3.92 and y -2.5 * 1.12 = -2.8.
    Engine::Vector3 to = BoardView::GetLocalPosition(targetPos, deltaRow + 0.5f, deltaCol + 0.5f);
    // The z is read now, while the tween is built, not when it starts.
    to.z = target.Position().z;
    return Tagged(MoveWorld(target, to, duration), "DoTweenMoveToCell", 1);
}

// Without a live round view each cell counts as hidden, so the conveyor builder leaves out its
// visible moves.
bool IsPosUnhidden(Match3Core::GridCell pos)
{
    const LevelRoundView* view = LevelRoundView::Instance();
    return view && view->IsPosUnhidden(pos);
}

// A sequence of one world move starting at atPosition, then onDone.
Engine::SequencePtr SingleMove(Engine::Transform& target, Engine::Vector3 to, float duration, float atPosition,
                               const char* operation, TweenM3Animations::Action onDone)
{
    Engine::SequencePtr sequence = NewSequence();
    sequence->Insert(atPosition, Tagged(MoveWorld(target, to, duration), operation, 1));
    if (onDone)
        sequence->OnComplete(std::move(onDone));
    return sequence;
}

// Into the scene's board layer; kept where it is while the scene has none.
void TransferIfLayer(Engine::Transform& object, Engine::Transform* Match3SceneReferences::BoardLayers::*layer)
{
    // Looked up at the time of the call, which for DoCombo is in a tween's completion callback,
    // when the scene may already be gone.
    const Match3Scene* scene = Match3Scene::Instance();
    if (Engine::Transform* found = scene ? scene->References().boardLayers.*layer : nullptr)
        BoardView::TransferToLayer(object, found);
}

} // namespace

// Tag("DoShadow", 3) gives "TweenM3Animations::DoShadow(3)"; with n at 1 there is no suffix.
std::string TweenM3Animations::Tag(const char* operation, int n)
{
    std::string tag = std::string("TweenM3Animations::") + operation;
    if (n > 1)
        tag += "(" + std::to_string(n) + ")";
    return tag;
}

Engine::SequencePtr TweenM3Animations::DoMoveTo(Engine::Transform& targetTransform, Engine::Vector3 position,
                                                float duration, Action onDone)
{
    return SingleMove(targetTransform, position, duration, 0.0f, "DoMoveTo", std::move(onDone));
}

Engine::SequencePtr TweenM3Animations::DoTweenMoveToCell(Engine::Transform& targetTransform,
                                                         Match3Core::GridCell targetPos, float duration, Action onDone,
                                                         float deltaRow, float deltaCol)
{
    Engine::SequencePtr sequence = NewSequence();
    sequence->Insert(0.0f, MoveToCell(targetTransform, targetPos, duration, deltaRow, deltaCol));
    if (onDone)
        sequence->OnComplete(std::move(onDone));
    return sequence;
}

Engine::SequencePtr TweenM3Animations::DoTweenMoveToHalfCellDistance(Engine::Transform& targetTransform,
                                                                     Match3Core::GridCell targetPos, float duration,
                                                                     float atPosition, Action onDone)
{
    // The midpoint is fixed from the position held now, even when atPosition delays the move. From
    // x 0.56 towards column 1, whose centre is at 1.68, the object stops at 1.12, the border
    // between the two cells.
    const Engine::Vector3 from = targetTransform.Position();
    const Engine::Vector3 centre = BoardView::GetLocalPosition(targetPos, 0.5f, 0.5f);
    const Engine::Vector3 to{(from.x + centre.x) * 0.5f, (from.y + centre.y) * 0.5f, from.z};
    return SingleMove(targetTransform, to, duration, atPosition, "DoTweenMoveToHalfCellDistance", std::move(onDone));
}

Engine::SequencePtr TweenM3Animations::DoMoveImageToCondition(Engine::Transform& targetTransform,
                                                              Engine::Graphic* image, Engine::Vector3 conditionPosition,
                                                              float duration, Engine::Vector3 direction, Action onDone,
                                                              FadeHandler fadeHandler)
{
    const Engine::Vector3 p = targetTransform.Position();
    const Engine::Vector3 c = conditionPosition;
    const float length = direction.Magnitude();
    // Dividing by a length near zero would blow up, so such a direction becomes the zero vector
    // and the terms with n drop out of the path.
    const Engine::Vector3 n = length > 1e-5f ? direction / length : Engine::Vector3{};
    // The engine's ordinary random source: flights are not part of the round.
    const float rx = Engine::Random::Range(-1.0f, 1.0f);
    const float ry = Engine::Random::Range(-1.0f, 1.0f);
    const Engine::Vector3 r{rx, ry, 0.0f};
    const Engine::Vector3 R{1.0f, 0.0f, 0.0f};
    const Engine::Vector3 L{-1.0f, 0.0f, 0.0f};
    const float cell = BoardView::CELL_SIZE;
    // Close in height (3 cells) or far to the side (5 cells): a flatter bend.
    const bool flat = std::abs(c.y - p.y) < 3.36f || std::abs(c.x - p.x) > 5.6f;
    // E is the push along the direction, in cells. F multiplies L, so its sign picks the side: 0.3
    // swings P2 back to the left of P0, while -0.4 carries it 0.4 cells further right.
    const float E = flat ? 1.7f : 2.3f;
    const float F = flat ? 0.3f : -0.4f;
    // The first step goes one cell to the right whatever the direction. From (0, 0) with n (0, 1),
    // leaving the random part aside, P0 is (1.12, 1.12) and P1 is (1.736, 2.016).
    const Engine::Vector3 P0 = p + (R + 0.2f * n) * cell + MAX_OFFSET * r;
    const Engine::Vector3 P1 = P0 + (0.55f * R + 0.8f * n) * cell;
    // P0 already contains the random offset, so P2 carries the same one twice: up to 0.12 on each
    // axis against 0.06 for P0 and P1.
    const Engine::Vector3 P2 = P0 + (F * L + E * n) * cell + MAX_OFFSET * r;
    // Goes a little further along n and covers 1 / 2.6, about 38%, of the way left to the goal.
    // The path's last point is c itself, so the flight ends there without a random part.
    const Engine::Vector3 P3 = P2 + 0.4f * cell * n + (c - P2) / 2.6f;

    Engine::SequencePtr sequence = NewSequence();
    Engine::Transform* target = &targetTransform;
    auto path = Engine::Tweens::ToPath([target] { return target->Position(); },
                                       [target](Engine::Vector3 v) { target->SetPosition(v); },
                                       Engine::Path(Engine::EPathType::CatmullRom, {P0, P1, P2, P3, c}, 10), duration,
                                       Engine::EPathMode::Sidescroller2D);
    sequence->Insert(0.0f, Tagged(Eased(path, Engine::EEase::InOutSine), "DoMoveImageToCondition", 1));
    // A duration of 0.5 starts the fade at 0.34. The duration has to be at least FADE_DURATION for
    // this to be zero or more.
    const float fadeStart = duration - FADE_DURATION;
    // An image takes precedence over the handler. With neither, the object flies without fading.
    if (image) {
        sequence->Insert(fadeStart, Tagged(Fade(*image, 0.0f, FADE_DURATION), "DoMoveImageToCondition", 2));
    } else if (fadeHandler) {
        // Runs at once, during building, so the object is fully opaque before the tween's first
        // step.
        fadeHandler(targetTransform, 1.0f);
        // There is no image to read the alpha back from, so the tween's two callbacks share this
        // value and keep it alive between them.
        auto alpha = std::make_shared<float>(1.0f);
        auto fade = Engine::Tweens::To<float>([alpha] { return *alpha; },
                                              [alpha, target, fadeHandler](float v) {
                                                  *alpha = v;
                                                  fadeHandler(*target, v);
                                              },
                                              0.0f, FADE_DURATION);
        sequence->Insert(fadeStart, Tagged(fade, "DoMoveImageToCondition", 2));
    }
    if (onDone)
        sequence->OnComplete(std::move(onDone));
    return sequence;
}

std::pair<Engine::TweenerPtr<Engine::Vector3>, Engine::SequencePtr> TweenM3Animations::DoFollow(
    Engine::Transform& targetTransform, Engine::Graphic* image, Engine::Transform& transformForFollow,
    float duration, Action onDone)
{
    // The manager is needed directly because the move is added to it as a tween of its own: its
    // update callback retargets and kills it separately from the fade.
    M3TweenManager* manager = M3TweenManager::Instance();
    if (!manager)
        throw std::logic_error("m3TweenManager is not active!");
    Engine::Transform* target = &targetTransform;
    Engine::Transform* follow = &transformForFollow;
    auto move = Engine::Tweens::To<Engine::Vector3>([target] { return target->Position(); },
                                                    [target](Engine::Vector3 v) { target->SetPosition(v); },
                                                    follow->Position(), duration);
    move->SetEase(Engine::EEase::OutBack);
    move->SetId(Tag("DoFollow", 1));
    manager->AddTween(move);

    // Without an image the returned sequence is simply empty.
    Engine::SequencePtr fade = NewSequence();
    if (image)
        fade->Insert(duration - FADE_DURATION, Tagged(Fade(*image, 0.0f, FADE_DURATION), "DoFollow", 2));

    auto remaining = std::make_shared<float>(duration);
    // The callback is stored in the move itself, so holding a shared pointer there would be a
    // cycle that keeps the tween alive for good.
    std::weak_ptr<Engine::Tweener<Engine::Vector3>> weakMove = move;
    move->OnUpdate([remaining, weakMove, follow, onDone = std::move(onDone)] {
        const auto chase = weakMove.lock();
        if (!chase)
            return;
        // Every update starts the move over, so its elapsed time is this frame's.
        *remaining -= chase->Elapsed();
        // The time left decides the end, not the tween's completion. onDone has to run before
        // OnUpdate(nullptr), which drops the callback that holds it; after that only the local
        // chase is used.
        if (*remaining <= 0.0f) {
            if (onDone)
                onDone();
            chase->OnUpdate(nullptr);
            chase->Kill();
            return;
        }
        // Aims at where the followed object is now and allows just the time left. With a duration
        // of 1 and a first update after 0.1, the new move lasts 0.9.
        chase->ChangeEndValue(follow->Position(), *remaining);
    });
    return {move, fade};
}

// With a duration of 1.2 the shadow drops from 0 to 0.3, while its alpha reaches 0.6 at 0.24 and
// 0.4 at 0.3. It then holds until 0.8, and returns and fades out by 1.2.
Engine::SequencePtr TweenM3Animations::DoShadow(Engine::Graphic& shadowImage, Engine::Transform& elementTransform,
                                                float duration)
{
    Engine::Transform& shadow = shadowImage.GetTransform();
    Engine::Transform* holder = shadow.Parent();
    Engine::Transform* element = &elementTransform;
    const float third = duration / 3.0f;
    const float fifth = duration / 5.0f;
    // Down and right by 75 cells' worth of the shadow's own units.
    const float drop = 75.0f * BoardView::CELL_SIZE;

    Engine::SequencePtr sequence = NewSequence();
    // The parent follows the element while the tweens move the shadow's local position, so the two
    // motions add up instead of overwriting each other. The parent is looked up once, above; a
    // shadow without one does not follow.
    sequence->OnUpdate([holder, element] {
        if (holder)
            holder->SetPosition(element->Position());
    });
    sequence->Insert(0.0f, Tagged(Eased(LocalMove(shadow, {drop, -drop, 0.0f}, 0.25f * duration),
                                        Engine::EEase::InSine),
                                  "DoShadow", 1));
    Engine::TweenPtr back = Eased(LocalMove(shadow, {0.0f, 0.0f, 0.0f}, third), Engine::EEase::InSine);
    // Set directly because Tag would give a different string for this tween.
    back->SetId(SHADOW_RETURN_TAG);
    sequence->Insert(duration - third, back);
    sequence->Insert(0.0f, Tagged(Eased(Fade(shadowImage, 0.6f, fifth), Engine::EEase::InSine), "DoShadow", 3));
    sequence->Insert(fifth, Tagged(Eased(Fade(shadowImage, 0.4f, 0.25f * duration - fifth), Engine::EEase::InSine),
                                   "DoShadow", 4));
    sequence->Insert(duration - third,
                     Tagged(Eased(Fade(shadowImage, 0.0f, third), Engine::EEase::InSine), "DoShadow", 5));
    return sequence;
}

void TweenM3Animations::DoConditionEffect(M3GfxAnimation& effect, Engine::Transform& elementTransform, float duration)
{
    Engine::Transform* display = effect.Display();
    Engine::Transform* element = &elementTransform;
    M3GfxAnimation* riding = &effect;
    // Places the effect before it starts playing, so that it does not show at its old position
    // until the first update.
    display->SetPosition(element->Position());
    effect.PlayLoop();
    Engine::SequencePtr sequence = NewSequence();
    sequence->OnUpdate([display, element] { display->SetPosition(element->Position()); });
    // Zero-length scale steps at both ends give the sequence its length.
    const auto unitScaleX = [display] {
        return Engine::Tweens::ToAxis<Engine::Vector3>([display] { return display->LocalScale(); },
                                                       [display](Engine::Vector3 v) { display->SetLocalScale(v); },
                                                       1.0f, 0.0f, Engine::EAxisConstraint::X);
    };
    sequence->Insert(0.0f, Tagged(unitScaleX(), "DoConditionEffect", 1));
    sequence->Insert(duration, Tagged(unitScaleX(), "DoConditionEffect", 2));
    // The effect is released on completion, so both it and the element must last until the end of
    // the sequence. The caller gets no handle to stop it.
    sequence->OnComplete([riding] { riding->Release(); });
}

Engine::SequencePtr TweenM3Animations::DoTweenElementBetweenConveyorEdges(
    Engine::Transform& targetTransform, Match3Core::GridCell currentPos, Match3Core::GridCell targetPos,
    const Match3Core::GridDir& fromDir, const Match3Core::GridDir& toDir, float duration, Action onDone)
{
    const float half = duration * 0.5f;
    const Match3Core::GridVector out = fromDir.Vector();
    const Match3Core::GridVector in = toDir.Vector();
    Engine::Transform* target = &targetTransform;
    Engine::SequencePtr sequence = NewSequence();
    // The tag goes on the sequence; the moves inside carry the DoTweenMoveToCell tag from
    // MoveToCell.
    sequence->SetId(Tag("DoTweenElementBetweenConveyorEdges", 1));
    // Aims at the next cell's centre pulled back by half a cell, which is the shared edge. From
    // (2, 3) with out (0, 1) that is column 4 with a net shift of 0, so x is 4.48.
    if (IsPosUnhidden(currentPos))
        sequence->Insert(0.0f, MoveToCell(targetTransform, currentPos + out, half, -0.5f * out.deltaRow,
                                          -0.5f * out.deltaCol));
    if (IsPosUnhidden(targetPos)) {
        // The mirror case: starts from the cell behind the target and goes half a cell forward
        // from its centre. For target (2, 3) and in (0, 1) that is column 2 plus 1, so x is 3.36,
        // the target's left edge.
        const Engine::Vector3 entry = BoardView::GetLocalPosition(targetPos + toDir.BackDir().Vector(),
                                                                  0.5f * in.deltaRow + 0.5f, 0.5f * in.deltaCol + 0.5f);
        // The order of calls matters from here: the jump to the entry edge is placed at half time,
        // then the move in is appended after it, and onDone after that.
        sequence->InsertCallback(half, [target, entry] { target->SetPosition(entry); });
        sequence->Append(MoveToCell(targetTransform, targetPos, half, 0.0f, 0.0f));
        if (onDone)
            sequence->AppendCallback(std::move(onDone));
    } else {
        const Engine::Vector3 centre = BoardView::GetLocalPosition(targetPos, 0.5f, 0.5f);
        sequence->InsertCallback(half, [target, centre] { target->SetPosition(centre); });
        // A hidden target gets a plain jump to its centre at half time. The callback at duration
        // is inserted even without an onDone, so the sequence has an entry at its full length
        // either way.
        sequence->InsertCallback(duration, onDone ? std::move(onDone) : Action([] {}));
    }
    return sequence;
}

// The angle is turned into radians first. (1, 0) by 90 degrees gives (0, 1), up to float rounding.
Engine::Vector2 TweenM3Animations::Rotate(Engine::Vector2 v, float angle)
{
    const float a = angle * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void TweenM3Animations::DoCombo(Engine::Transform& fromTileTransform, Engine::Transform& toTileTransform,
                                const Match3Core::GridDir& direction, Action onDone)
{
    const Engine::Vector3 P = toTileTransform.Position();
    // A direction outside the main four gives a zero vector, and then both turning points equal P.
    const Engine::Vector3 u = BoardView::GetVectorFromDir(direction);
    const float k = BoardView::CELL_SIZE * 0.7f;
    const Engine::Vector3 beyond{P.x + k * u.x, P.y + k * u.y, P.z};
    const Engine::Vector3 before{P.x - k * u.x, P.y - k * u.y, P.z};
    Engine::Transform* from = &fromTileTransform;
    Engine::Transform* to = &toTileTransform;

    Engine::SequencePtr sequence = NewSequence();
    sequence->Insert(0.0f, Tagged(MoveWorld(*from, beyond, 0.54f), "DoCombo", 1));
    Engine::TweenPtr toBack = Tagged(MoveWorld(*to, before, 0.42f), "DoCombo", 2);
    // Completes at 0.54 s, so the to-tile changes layer just as it turns back.
    toBack->SetEase(Engine::EEase::Linear).OnComplete([to] { TransferIfLayer(*to, &Match3SceneReferences::BoardLayers::fig1); });
    sequence->Insert(0.12f, toBack);
    Engine::TweenPtr fromIn = Tagged(MoveWorld(*from, P, 0.27f), "DoCombo", 3);
    fromIn->SetEase(Engine::EEase::Linear);
    sequence->Insert(0.54f, fromIn);
    sequence->Insert(0.54f, Tagged(MoveWorld(*to, P, 0.27f), "DoCombo", 4));
    Engine::TweenPtr shrink = Tagged(ScaleLocal(*from, {0.7f, 0.7f, 0.0f}, 0.27f), "DoCombo", 5);
    // The from-tile is moved to its layer at 0.27 s, when it is smallest and about to grow.
    shrink->OnComplete([from] { TransferIfLayer(*from, &Match3SceneReferences::BoardLayers::highFig); });
    sequence->Insert(0.0f, shrink);
    sequence->Insert(0.27f, Tagged(ScaleLocal(*from, {1.3f, 1.3f, 0.0f}, 0.54f), "DoCombo", 6));
    sequence->Insert(0.27f, Tagged(ScaleLocal(*to, {1.3f, 1.3f, 0.0f}, 0.27f), "DoCombo", 7));
    sequence->Insert(0.54f, Tagged(ScaleLocal(*to, {0.7f, 0.7f, 0.0f}, 0.27f), "DoCombo", 8));
    // The tweens end with the from-tile at 1.3, the to-tile at 0.7 and both z scales at 0, so each
    // is reset to 1. This comes before onDone, which therefore sees normal sizes.
    sequence->OnComplete([from, to, onDone = std::move(onDone)] {
        from->SetLocalScale({1.0f, 1.0f, 1.0f});
        to->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (onDone)
            onDone();
    });
}

} // namespace Norvellan::Game
