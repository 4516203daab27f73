#pragma once

#include "Engines/Match3Core/Grid/GridCell.h"
#include "Game/Scenes/Match3/Views/IdleEventGenerator.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Transform;
}
namespace Norvellan::Match3 {
class BoardCell;
class Camera;
class CameraMech;
} // namespace Norvellan::Match3

namespace Norvellan::Game {

class CameraMechGfx;
class M3GfxAnimation;

// One camera at its cell's centre: it sparkles now and then; a trigger
// flashes and throws out a photo that flies to the goal panel.
class CameraView final : public SingleObjectBlockerView,
                         public IdleEventGenerator::IIdleEventHandler,
                         public IdleEventGenerator::IIdleEventHooker {
public:
    static constexpr float IDLE_MIN_DELAY = 6.0f;
    static constexpr float IDLE_MAX_DELAY = 10.0f;
    static constexpr float PHOTO_DELAY = 0.2f;
    static constexpr float PHOTO_DRIFT_DURATION = 0.2f;
    static constexpr float PHOTO_DRIFT = 0.5f;
    static constexpr float PHOTO_FLY_DELAY = 0.5f;

    CameraView(CameraMechGfx& gfx, const Match3::Camera& camera, Engine::Transform* cameraLayer,
               const Match3::CameraMech& mech);
    ~CameraView() override;

    void HandleIdleEvent() override;
    bool HookIdleEventGeneratorActivation() override { return false; }
    bool HookIdleEventGeneratorDeactivation() override;

    void OnTriggered();
    void ShowTapAnim();
    void ShowRemoval();
    void UpdatePosition();
    void Dispose();

    // "down" for a camera in the upper half of the page, else "up".
    std::string PhotoDirection() const;
    const IdleEventGenerator& IdleEvents() const { return _idleEventGenerator; }
    M3GfxAnimation* IdleFx() const { return _idleFxAnim; }
    // Photos out and not yet flying.
    const std::vector<M3GfxAnimation*>& Photos() const { return _photos; }

protected:
    void OnConveyorRide(M3GfxAnimation& element) override;

private:
    void CreateAndAnimatePhoto(Match3Core::GridCell cameraCell, const std::string& flyDir);
    void StartPhotoFly(M3GfxAnimation* photo, int variation);
    void ReleaseIdleFx();
    void PlayAndResumeIdle(const std::string& state);

    CameraMechGfx& _gfx;
    const Match3::Camera* _camera;
    const Match3::CameraMech& _mech;
    M3GfxAnimation* _idleFxAnim = nullptr;
    IdleEventGenerator _idleEventGenerator;
    std::vector<M3GfxAnimation*> _photos;
    // The view's delayed steps run only while it lives.
    std::shared_ptr<const bool> _lifeToken = std::make_shared<const bool>(true);
};

} // namespace Norvellan::Game
