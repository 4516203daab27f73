/*
 * Animates a single camera: its idle sparkle, its trigger flash and the photos it throws towards
 * the goal panel. OnTriggered schedules the creation of a photo, which drifts for a while and is
 * then handed to the goal view as a flight from its current place. The photos in between are held
 * in a list, so Dispose can release those that have not flown yet. Delayed steps are tied to a
 * life token that Dispose replaces. Actions that play on the camera itself stop the idle generator
 * first and start it again when the animation ends.
 */
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/Camera/CameraMech.h"
#include "Engines/Match3/Models/Mechs/Progression/ProgressionMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3RandomUtil.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/LevelRoundView.h"
#include "Game/Scenes/Match3/Views/Mechs/Camera/CameraMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Goal/GoalMechView.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>
#include <utility>

namespace Norvellan::Game {

namespace {
constexpr const char* CAMERA_TRIGGER = "trigger";
} // namespace

CameraView::CameraView(CameraMechGfx& gfx, const Match3::Camera& camera, Engine::Transform* cameraLayer,
                       const Match3::CameraMech& mech)
    : SingleObjectBlockerView(*gfx.GetCamera(cameraLayer), camera.Cell().Pos()),
      _gfx(gfx),
      _camera(&camera),
      _mech(mech),
      _idleEventGenerator(*this, IDLE_MIN_DELAY, IDLE_MAX_DELAY)
{
    _idleEventGenerator.SetHooker(this);
    // The first frame of the trigger animation serves as the resting pose.
    Element()->GotoAndStop(CAMERA_TRIGGER, 0.0f);
    _idleEventGenerator.ActivateWithProgress();
}

CameraView::~CameraView()
{
    Dispose();
}

// The previous sparkle is released first, so one at most exists. The new one is a child of the
// camera at zero offset and therefore moves along with it.
void CameraView::HandleIdleEvent()
{
    ReleaseIdleFx();
    M3GfxAnimation* camera = Element();
    if (!camera)
        return;
    _idleFxAnim = _gfx.GetCameraIdleFx(camera->Display());
    _idleFxAnim->Display()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    _idleFxAnim->PlayOnce("idle", [this](M3GfxAnimation&) { ReleaseIdleFx(); });
}

bool CameraView::HookIdleEventGeneratorDeactivation()
{
    ReleaseIdleFx();
    return false;
}

void CameraView::ReleaseIdleFx()
{
    // The field is emptied before Release, so a nested call would find nothing left to release.
    if (M3GfxAnimation* sparkle = std::exchange(_idleFxAnim, nullptr))
        sparkle->Release();
}

// Idle events stay off while the state plays, otherwise a sparkle could start over it. The
// callback turns them on again with the animation that has just finished.
void CameraView::PlayAndResumeIdle(const std::string& state)
{
    _idleEventGenerator.Deactivate();
    if (M3GfxAnimation* camera = Element())
        camera->PlayOnce(state, [this](M3GfxAnimation& anim) { _idleEventGenerator.Activate(anim); });
}

// Photos fly towards the middle of the visible page. The half added to the row gives the cell's
// centre: with a page centre at row 4.5, row 3 gives 3.5 and flies down, while row 4 gives 4.5, is
// not less, and flies up. Without progression data the answer is up.
std::string CameraView::PhotoDirection() const
{
    const LevelRoundView* round = LevelRoundView::Instance();
    const auto* progression =
        round && round->LevelRound() ? round->LevelRound()->View().FindMech<Match3::ProgressionMech>() : nullptr;
    if (!progression || !_camera)
        return "up";
    const float cameraRow = static_cast<float>(_camera->Cell().Pos().row) + 0.5f;
    return cameraRow < progression->CurrentPageArea().CenterPoint().row ? "down" : "up";
}

void CameraView::OnTriggered()
{
    PlayAndResumeIdle(CAMERA_TRIGGER);
    M3GfxAnimation* camera = Element();
    if (Engine::Transform* fx = ElementViewKit::FxLayer(); fx && camera) {
        M3GfxAnimation* flash = _gfx.GetFlashFx(fx);
        flash->Display()->SetLocalPosition(camera->Display()->LocalPosition());
        flash->PlayOnceAndRelease();
    }
    // Cell and direction are fixed at the moment of the trigger, so a camera that moves during the
    // delay does not shift its photo.
    const Match3Core::GridCell cell = _camera->Cell().Pos();
    TileElementViews::ScheduleStep(PHOTO_DELAY, _lifeToken,
                                   [this, cell, direction = PhotoDirection()] { CreateAndAnimatePhoto(cell, direction); });
}

// Throws the photo from the centre of the remembered cell. Its drift target lies up to PHOTO_DRIFT
// away on both axes, on top of the movement of the fly animation.
void CameraView::CreateAndAnimatePhoto(Match3Core::GridCell cameraCell, const std::string& flyDir)
{
    Engine::Transform* fx = ElementViewKit::FxLayer();
    if (!fx)
        return;
    const int variation = M3RandomUtil::Range(1, CameraMechGfx::PHOTO_VARIATIONS + 1);
    M3GfxAnimation* photo = _gfx.GetPhoto(variation, fx);
    // From here the view owns the photo, until StartPhotoFly takes it off the list or Dispose
    // releases it.
    _photos.push_back(photo);
    const Engine::Vector3 centre = BlockerViews::CellCentre(cameraCell);
    photo->Display()->SetLocalPosition(centre);
    photo->PlayOnce("fly-" + flyDir);
    const Engine::Vector3 to{centre.x + M3RandomUtil::Range(-PHOTO_DRIFT, PHOTO_DRIFT),
                             centre.y + M3RandomUtil::Range(-PHOTO_DRIFT, PHOTO_DRIFT), centre.z};
    auto drift = ElementViewKit::LocalMove(*photo->Display(), to, PHOTO_DRIFT_DURATION);
    drift->SetEase(Engine::EEase::Linear);
    if (M3TweenManager* tweens = M3TweenManager::Instance(); tweens && tweens->IsActive())
        tweens->AddTween(drift);
    TileElementViews::ScheduleStep(PHOTO_FLY_DELAY, _lifeToken,
                                   [this, photo, variation] { StartPhotoFly(photo, variation); });
}

// Goes on only for a photo still on the list. It is removed before its release, so Dispose cannot
// release it a second time.
void CameraView::StartPhotoFly(M3GfxAnimation* photo, int variation)
{
    const auto held = std::find(_photos.begin(), _photos.end(), photo);
    if (held == _photos.end())
        return;
    _photos.erase(held);
    Engine::GameObject& object = photo->Display()->GetGameObject();
    // Child 0 carries the picture, so its world position is where the player sees the photo. It
    // has to be read before the photo returns to the pool.
    const Engine::Vector3 at = object.ChildCount() > 0 ? object.GetChildAt(0)->GetTransform().Position()
                                                       : photo->Display()->Position();
    GoalMechView* goals = GoalMechView::CurrentInstance();
    if (goals && _mech.MainGoal())
        goals->StartPreparedMoveSingleElement({at.x, at.y}, *_mech.MainGoal(), GoalElement::Of(variation));
    photo->Release();
}

void CameraView::ShowTapAnim()
{
    PlayAndResumeIdle(CAMERA_TRIGGER);
}

// The generator is stopped first so that no new sparkle begins on a camera that is leaving.
void CameraView::ShowRemoval()
{
    _idleEventGenerator.Deactivate();
    PlayLastInPlace("off");
}

// Takes the cell from the model again and updates both the stored position and the display,
// keeping the two in step.
void CameraView::UpdatePosition()
{
    if (!_camera)
        return;
    pos = _camera->Cell().Pos();
    if (M3GfxAnimation* camera = Element())
        camera->Display()->SetLocalPosition(BlockerViews::CellCentre(pos));
}

void CameraView::OnConveyorRide(M3GfxAnimation&)
{
    PlayAndResumeIdle("conveyor");
}

// The token is replaced first, so that scheduled photo steps lapse before the photos they refer to
// are released. Swapping the list for an empty one lets the destructor call this again without
// releasing a photo twice.
void CameraView::Dispose()
{
    _lifeToken = std::make_shared<const bool>(true);
    _idleEventGenerator.Dispose();
    ReleaseIdleFx();
    for (M3GfxAnimation* photo : std::exchange(_photos, {}))
        photo->Release();
    SingleObjectBlockerView::Dispose();
    _camera = nullptr;
}

} // namespace Norvellan::Game
