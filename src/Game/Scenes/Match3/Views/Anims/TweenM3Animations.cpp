#include "Game/Scenes/Match3/Views/Anims/TweenM3Animations.h"

#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Scene/Transform.h"
#include "Tween/Tweens.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Norvellan::Game {

namespace {

Engine::SequencePtr NewSequence()
{
    M3TweenManager* manager = M3TweenManager::Instance();
    if (!manager)
        throw std::logic_error("m3TweenManager is not active!");
    return manager->GetNewSequence();
}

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

Engine::TweenPtr Tagged(Engine::TweenPtr tween, const char* operation, int n)
{
    tween->SetId(TweenM3Animations::Tag(operation, n));
    return tween;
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
    const Match3Scene* scene = Match3Scene::Instance();
    if (Engine::Transform* found = scene ? scene->References().boardLayers.*layer : nullptr)
        BoardView::TransferToLayer(object, found);
}

} // namespace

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
    Engine::Vector3 to = BoardView::GetLocalPosition(targetPos, deltaRow + 0.5f, deltaCol + 0.5f);
    to.z = targetTransform.Position().z;
    return SingleMove(targetTransform, to, duration, 0.0f, "DoTweenMoveToCell", std::move(onDone));
}

Engine::SequencePtr TweenM3Animations::DoTweenMoveToHalfCellDistance(Engine::Transform& targetTransform,
                                                                     Match3Core::GridCell targetPos, float duration,
                                                                     float atPosition, Action onDone)
{
    const Engine::Vector3 from = targetTransform.Position();
    const Engine::Vector3 centre = BoardView::GetLocalPosition(targetPos, 0.5f, 0.5f);
    const Engine::Vector3 to{(from.x + centre.x) * 0.5f, (from.y + centre.y) * 0.5f, from.z};
    return SingleMove(targetTransform, to, duration, atPosition, "DoTweenMoveToHalfCellDistance", std::move(onDone));
}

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
    const Engine::Vector3 u = BoardView::GetVectorFromDir(direction);
    const float k = BoardView::CELL_SIZE * 0.7f;
    const Engine::Vector3 beyond{P.x + k * u.x, P.y + k * u.y, P.z};
    const Engine::Vector3 before{P.x - k * u.x, P.y - k * u.y, P.z};
    Engine::Transform* from = &fromTileTransform;
    Engine::Transform* to = &toTileTransform;

    Engine::SequencePtr sequence = NewSequence();
    sequence->Insert(0.0f, Tagged(MoveWorld(*from, beyond, 0.54f), "DoCombo", 1));
    Engine::TweenPtr toBack = Tagged(MoveWorld(*to, before, 0.42f), "DoCombo", 2);
    toBack->SetEase(Engine::EEase::Linear).OnComplete([to] { TransferIfLayer(*to, &Match3SceneReferences::BoardLayers::fig1); });
    sequence->Insert(0.12f, toBack);
    Engine::TweenPtr fromIn = Tagged(MoveWorld(*from, P, 0.27f), "DoCombo", 3);
    fromIn->SetEase(Engine::EEase::Linear);
    sequence->Insert(0.54f, fromIn);
    sequence->Insert(0.54f, Tagged(MoveWorld(*to, P, 0.27f), "DoCombo", 4));
    Engine::TweenPtr shrink = Tagged(ScaleLocal(*from, {0.7f, 0.7f, 0.0f}, 0.27f), "DoCombo", 5);
    shrink->OnComplete([from] { TransferIfLayer(*from, &Match3SceneReferences::BoardLayers::highFig); });
    sequence->Insert(0.0f, shrink);
    sequence->Insert(0.27f, Tagged(ScaleLocal(*from, {1.3f, 1.3f, 0.0f}, 0.54f), "DoCombo", 6));
    sequence->Insert(0.27f, Tagged(ScaleLocal(*to, {1.3f, 1.3f, 0.0f}, 0.27f), "DoCombo", 7));
    sequence->Insert(0.54f, Tagged(ScaleLocal(*to, {0.7f, 0.7f, 0.0f}, 0.27f), "DoCombo", 8));
    sequence->OnComplete([from, to, onDone = std::move(onDone)] {
        from->SetLocalScale({1.0f, 1.0f, 1.0f});
        to->SetLocalScale({1.0f, 1.0f, 1.0f});
        if (onDone)
            onDone();
    });
}

} // namespace Norvellan::Game
