#pragma once

#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Tween/Sequence.h"
#include "Tween/Tweener.h"

#include <functional>
#include <string>
#include <utility>

namespace Engine {
class Graphic;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

class M3GfxAnimation;

// Tween builders the board views share. Every tween goes through the round's
// tween manager, so clearing the round's views stops it, and carries a debug
// tag "TweenM3Animations::<operation>", "(2)" and on for the later tweens of
// one call.
class TweenM3Animations {
public:
    using Action = std::function<void()>;
    // Fades a flying object that has no image of its own: (object, alpha).
    using FadeHandler = std::function<void(Engine::Transform&, float)>;

    TweenM3Animations() = delete;

    static Engine::SequencePtr DoMoveTo(Engine::Transform& targetTransform, Engine::Vector3 position, float duration,
                                        Action onDone);
    // To the centre of the cell (shifted by deltaRow, deltaCol), keeping the world z.
    static Engine::SequencePtr DoTweenMoveToCell(Engine::Transform& targetTransform, Match3Core::GridCell targetPos,
                                                 float duration, Action onDone, float deltaRow = 0.0f,
                                                 float deltaCol = 0.0f);
    // From atPosition seconds, halfway to the centre of targetPos.
    static Engine::SequencePtr DoTweenMoveToHalfCellDistance(Engine::Transform& targetTransform,
                                                             Match3Core::GridCell targetPos, float duration,
                                                             float atPosition, Action onDone);
    // A collected element's curved flight to its goal, leaving in direction
    // (normalised; none when about zero), with its image's or the handler's
    // fade over the last FADE_DURATION.
    static Engine::SequencePtr DoMoveImageToCondition(Engine::Transform& targetTransform, Engine::Graphic* image,
                                                      Engine::Vector3 conditionPosition, float duration,
                                                      Engine::Vector3 direction, Action onDone,
                                                      FadeHandler fadeHandler);
    // Chases a target that may move, ending on it after duration: the move
    // (restarted towards the target every update) and the image's fade.
    static std::pair<Engine::TweenerPtr<Engine::Vector3>, Engine::SequencePtr> DoFollow(
        Engine::Transform& targetTransform, Engine::Graphic* image, Engine::Transform& transformForFollow,
        float duration, Action onDone);
    // The shadow under a flying element: its parent follows the element, the
    // shadow drops down and right and comes back, fading in and out.
    static Engine::SequencePtr DoShadow(Engine::Graphic& shadowImage, Engine::Transform& elementTransform,
                                        float duration);
    // A looping effect that rides on the element for duration, then goes back
    // to its pool.
    static void DoConditionEffect(M3GfxAnimation& effect, Engine::Transform& elementTransform, float duration);
    // Out through the edge of currentPos in fromDir, in again through the edge
    // of targetPos behind toDir; only visible cells show the moves.
    static Engine::SequencePtr DoTweenElementBetweenConveyorEdges(Engine::Transform& targetTransform,
                                                                  Match3Core::GridCell currentPos,
                                                                  Match3Core::GridCell targetPos,
                                                                  const Match3Core::GridDir& fromDir,
                                                                  const Match3Core::GridDir& toDir, float duration,
                                                                  Action onDone);
    // Counter-clockwise by angle degrees.
    static Engine::Vector2 Rotate(Engine::Vector2 v, float angle);
    // The two boosters of a combo meet at the to-tile; 0.81 s.
    static void DoCombo(Engine::Transform& fromTileTransform, Engine::Transform& toTileTransform,
                        const Match3Core::GridDir& direction, Action onDone);

    static constexpr float FADE_DURATION = 0.16f;
    static constexpr float MAX_OFFSET = 0.06f;

    // "TweenM3Animations::<operation>", with "(n)" from the second tween on.
    static std::string Tag(const char* operation, int n = 1);
    // The second tween of DoShadow is tagged without the class name's "s".
    static constexpr const char* SHADOW_RETURN_TAG = "TweenM3Animation::DoShadow(2)";
};

} // namespace Norvellan::Game
