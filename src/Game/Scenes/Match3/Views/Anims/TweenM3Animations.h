#pragma once

#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridCell.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Tween/Sequence.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// Tween builders the board views share. Every tween goes through the round's
// tween manager, so clearing the round's views stops it, and carries a debug
// tag "TweenM3Animations::<operation>", "(2)" and on for the later tweens of
// one call.
class TweenM3Animations {
public:
    using Action = std::function<void()>;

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
    // Counter-clockwise by angle degrees.
    static Engine::Vector2 Rotate(Engine::Vector2 v, float angle);
    // The two boosters of a combo meet at the to-tile; 0.81 s.
    static void DoCombo(Engine::Transform& fromTileTransform, Engine::Transform& toTileTransform,
                        const Match3Core::GridDir& direction, Action onDone);

    static constexpr float FADE_DURATION = 0.16f;
    static constexpr float MAX_OFFSET = 0.06f;

    // "TweenM3Animations::<operation>", with "(n)" from the second tween on.
    static std::string Tag(const char* operation, int n = 1);
};

} // namespace Norvellan::Game
