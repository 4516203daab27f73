#pragma once

#include "Core/EventSubscription.h"
#include "Core/Vector.h"
#include "Engines/Match3Core/Grid/GridDir.h"
#include "Tween/Tween.h"

#include <functional>
#include <memory>
#include <set>

namespace Engine {
class Sprite;
class SpriteRenderer;
} // namespace Engine
namespace Norvellan::Match3 {
class Robot;
class RobotMech;
class Tile;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class GoalMechView;
class M3GfxAnimation;
class RobotMechGfx;
class TileView;

// One robot on the board: its face follows the model (off, standby while
// selected for charging, working while active, error on a blocked step) and
// it walks a cell a step, the entered cell's tile view sliding the other way.
class RobotView {
public:
    static constexpr const char* IDLE_STATE = "idle";
    static constexpr const char* SWITCH_STATE = "switch";
    // Into "switch" when the face sprite changes.
    static constexpr float FACE_SWITCH_DELAY = 0.067f;
    static constexpr float SWAP_DURATION = 0.5f;

    RobotView(RobotMechGfx& gfx, const Match3::Robot& robot, const Match3::RobotMech& mech);
    ~RobotView();
    RobotView(const RobotView&) = delete;
    RobotView& operator=(const RobotView&) = delete;

    void InitFaceDirection();
    // The art faces left; any other direction mirrors it.
    void SetFaceDir(Match3Core::GridDir dir);
    void SetStandbyMode();
    void PlayIdle();
    void StopIdle();
    void SwitchFaceSprite(std::shared_ptr<const Engine::Sprite> sprite);
    // The sprite changes FACE_SWITCH_DELAY into "switch"; onDone when it ends.
    void SwitchFace(std::shared_ptr<const Engine::Sprite> targetFaceSprite, std::function<void()> onDone);
    void Clear();

    void OnActivated();
    void OnSwapProcessStarted();
    void OnTileViewRemove(Match3::Tile& tile, TileView& tileView);
    void OnSwapProcessFinished();
    void OnSwapProcessSwappingTileExchanged();
    void UpdateFaceDirection();
    void KillSwapAnimation();
    void OnDeactivated(bool withError);
    void OnErrorFaceDone();
    void OnSelectedForCharge();
    void OnDeselectedForCharge();
    void OnGotCharge();
    void OnSparkFxAnimDone(M3GfxAnimation& anim);
    void OnFinishedRoad();

    M3GfxAnimation* RobotAnim() const { return _robotAnim; }
    Engine::SpriteRenderer* FaceRenderer() const { return _robotFaceSpriteRenderer; }
    const Engine::TweenPtr& RobotSwapTween() const { return _robotSwapTween; }
    const Engine::TweenPtr& TileSwapTween() const { return _tileSwapTween; }
    TileView* SwappingTileView() const { return _swappingTileView; }
    std::size_t SparkFxCount() const { return _sparkFxs.size(); }
    bool IsStartMoveSfxAllowed() const { return _startMoveSfxAllowed; }

private:
    void WatchTileView(TileView* tileView);
    void StartTileSwapTween(const char* label, float duration);

    RobotMechGfx* _gfx;
    const Match3::Robot* _robot;
    M3GfxAnimation* _robotAnim = nullptr;
    Engine::SpriteRenderer* _robotFaceSpriteRenderer = nullptr;
    Engine::TweenPtr _robotSwapTween;
    Engine::TweenPtr _tileSwapTween;
    TileView* _swappingTileView = nullptr;
    std::set<M3GfxAnimation*> _sparkFxs;
    GoalMechView* _goalMechView = nullptr;
    const Match3::RobotMech* _mech;
    bool _startMoveSfxAllowed = true;
    Engine::Vector3 _savedSwappingTileViewPos;
    Engine::EventSubscription _tileViewRemoveSubscription;
    // The face changes still due run only while the view lives.
    std::shared_ptr<const bool> _stepsToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
