#pragma once

#include "Core/Vector.h"
#include "Tween/Tween.h"

#include <map>

namespace Engine {
class SpriteRenderer;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class BoardCell;
class Shelf;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class M3GfxAnimation;
class M3GfxImage;

// The back of a leaving horizontal shelf closing to its middle: the middle
// pieces give way to one stretched strip that narrows while the two ends
// slide in over it, then the ends squeeze into the centre.
class HorShelfBackAnimator {
public:
    using ElementAnimsByPos = std::map<const Match3::BoardCell*, M3GfxAnimation*>;

    HorShelfBackAnimator() = default;
    HorShelfBackAnimator(const HorShelfBackAnimator&) = delete;
    HorShelfBackAnimator& operator=(const HorShelfBackAnimator&) = delete;
    ~HorShelfBackAnimator();

    // Releases the shelf's middle pieces out of the map; the ends stay in it.
    void StartShrinkAnimation(float duration, const Match3::Shelf& shelf, ElementAnimsByPos& elementAnimsByPos);
    // Progress 0 to 1; the tween drives it.
    void UpdateProgress(float progress);
    void Dispose();

    M3GfxImage* TiledMidElement() const { return _tiledMidElement; }
    // The strip's width now, in board units.
    float TiledWidth() const;
    float StartTiledWidth() const { return _startTiledWidth; }
    float Phase1ProgressPart() const { return _phase1ProgressPart; }
    float Phase2ProgressPart() const { return _phase2ProgressPart; }
    const Engine::TweenPtr& ProgressTween() const { return _progressTween; }

private:
    void ReleaseTiledMidElement();
    void SetTiledWidth(float width);

    M3GfxImage* _tiledMidElement = nullptr;
    Engine::Transform* _tiledElementSprite = nullptr;
    Engine::SpriteRenderer* _tiledElementSpriteRenderer = nullptr;
    // The strip's picture at scale 1.
    Engine::Vector2 _tiledSize;
    float _startTiledWidth = 0.0f;
    Engine::Transform* _leftElem = nullptr;
    Engine::Transform* _rightElem = nullptr;
    float _leftElemStartPosX = 0.0f;
    float _rightElemStartPosX = 0.0f;
    Engine::Vector3 _tempElemPos;
    Engine::TweenPtr _progressTween;
    float _progress = 0.0f;
    const Match3::Shelf* _shelf = nullptr;
    ElementAnimsByPos* _elementAnimsByPos = nullptr;
    float _phase1ProgressPart = 0.0f;
    float _phase2ProgressPart = 0.0f;
};

} // namespace Norvellan::Game
