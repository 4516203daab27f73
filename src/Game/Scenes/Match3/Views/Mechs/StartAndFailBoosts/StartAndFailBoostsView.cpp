/*
 * Turns the start bonus mech's events into effects: a sparkle for each placed booster, a brush
 * over the board and the show of two jets. The jet show waits for a running tutorial to end, then
 * StartFx takes all its pieces from the pools and works out the flight paths, and ShowFlyBees
 * times flights, bursts and landings in one sequence. The pieces sit in member slots that are
 * emptied as each is released, so a restart or a clear at any moment gives back just those still
 * held.
 */
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsView.h"

#include "CommonCore/Debugging/DebugTweenShortcutExtensions.h"
#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/StartBonus/StartBonusMech.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3TweenManager.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/Anims/AnimationCalculateHelper.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/BoostAction/ILevelBoostPanel.h"
#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"
#include "Game/Scenes/Match3/Views/Mechs/StartAndFailBoosts/StartAndFailBoostsMechGfx.h"
#include "Game/Scenes/Match3/Views/Tiles/ISpawnableTileView.h"
#include "Game/Scenes/Match3/Views/Tiles/TileView.h"
#include "Game/Tutorial/TutorialController.h"
#include "Game/UI/GameUIController.h"
#include "Game/UI/Panels/LevelInfoBeePanel.h"
#include "Game/UI/Panels/PanelManager.h"
#include "Scene/GameObject.h"
#include "Scene/SceneCamera.h"
#include "Scene/Transform.h"
#include "Tween/Ease.h"
#include "Tween/PathTweener.h"
#include "Ui/Canvas.h"
#include "Ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <utility>

namespace Norvellan::Game {

namespace {
StartAndFailBoostsMechGfx* StartBoostsGfx()
{
    M3Gfx* gfx = BoosterFx::Gfx();
    return gfx ? gfx->mechs().startBoosts.get() : nullptr;
}

// Where the board's top middle shows on the layer; the layer's origin when
// the layer is on no canvas or the scene has no board camera.
Engine::Vector3 StartAndFailBoostsBoardTop(const Engine::RectTransform& layer)
{
    const auto* canvas = layer.GetGameObject().GetComponentInParent<Engine::Canvas>();
    const Match3Scene* scene = Match3Scene::Instance();
    const Engine::SceneCamera* camera = scene ? scene->References().boardCamera : nullptr;
    const BoardView* board = BoardView::Instance();
    // Layer, camera and board are all needed to carry a point from the board's world to the
    // canvas.
    if (!canvas || !camera || !board)
        return {};
    const Engine::Rect rect = BoardView::GetLocalRect(board->BoardArea());
    // The rectangle's y is its top edge and the board reaches down from it: with x -4, y 4 and
    // width 8 the top middle is (0, 4).
    const Engine::Vector3 top{rect.x + rect.width * 0.5f, rect.y, 0.0f};
    const Engine::Vector2 local = canvas->ScreenToLocal(layer, camera->WorldToScreenPoint(top, canvas->ScreenSize()));
    return {local.x, local.y, 0.0f};
}

LevelInfoBeePanel* StartAndFailBoostsBeePanel()
{
    GameUIController* ui = GameUIController::Instance();
    return ui && ui->HasPanelManager() ? ui->PanelManager().levelInfoBeePanel.get() : nullptr;
}

float StartAndFailBoostsHeading(Engine::Vector3 from, Engine::Vector3 to)
{
    // Degrees counted from the positive x axis: from (0, 0) to (1, 1) gives 45, to (0, 1) gives
    // 90.
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0f / std::numbers::pi_v<float>;
}
} // namespace

void StartAndFailBoostsView::Load(Match3::StartBonusMech* startBonusMech, Match3::ProgressionMech* progressionMech)
{
    _startBonusMech = startBonusMech;
    _progressionMech = progressionMech;
    // Without a start bonus mech the view stays loaded but hears no events.
    if (_startBonusMech)
        _subscription = _startBonusMech->listeners.Subscribe(*this);
}

void StartAndFailBoostsView::Clear()
{
    // Unsubscribed first, so no event can start a new show while the old one is taken down.
    _subscription.Reset();
    _startBonusMech = nullptr;
    _progressionMech = nullptr;
    ReleaseShowPieces();
    // The sequence's callbacks use this view, so it must not run on after the clear.
    if (const Engine::SequencePtr sequence = std::exchange(_showFlyBeesSequence, nullptr))
        sequence->Kill(false);
    _tutorialEnd.Reset();
}

void StartAndFailBoostsView::ReleaseShowPieces()
{
    // Walks the slots by address so that each member is emptied before its piece is released. A
    // piece that is already back in its pool is only forgotten, since releasing it again would
    // return it twice.
    for (M3GfxImage** jet : {&_jet1, &_jet2})
        if (M3GfxImage* held = std::exchange(*jet, nullptr); held && !held->IsInPool())
            held->Release();
    for (M3GfxAnimation** burst :
         {&_explosionCenter, &_explosionFinish1, &_explosionFinish2, &_explosionStarFinish1, &_explosionStarFinish2})
        if (M3GfxAnimation* held = std::exchange(*burst, nullptr); held && !held->IsInPool())
            held->Release();
}

void StartAndFailBoostsView::OnStartBoostSpawn(Match3::BoardCell& cell, Match3::Tile& boostTile)
{
    OnBoostSpawn(cell, boostTile);
}

void StartAndFailBoostsView::OnBoostSpawn(const Match3::BoardCell& cell, const Match3::Tile& tile)
{
    // The sparkle is optional: without art or an effect layer the tile's own spawn show below
    // still runs.
    if (StartAndFailBoostsMechGfx* gfx = StartBoostsGfx(); gfx && BoosterFx::FxLayer()) {
        M3GfxAnimation* sparkle = gfx->GetBoostAppearEffect(BoosterFx::FxLayer());
        BoosterFx::PlaceAtCell(*sparkle, cell.Pos());
        sparkle->PlayOnceAndRelease();
    }
    // The cast also gives null for a tile that has no view, so both cases are skipped here.
    if (auto* spawnable = dynamic_cast<ISpawnableTileView*>(BoosterFx::ViewOf(&tile)))
        spawnable->ShowStartSpawn();
}

void StartAndFailBoostsView::OnBrushSpawn()
{
    StartAndFailBoostsMechGfx* gfx = StartBoostsGfx();
    if (!gfx)
        return;
    // Over the board's middle: the brush is a picture of the board's world,
    // and the interface's upper layer is a canvas it would not show on.
    const BoardView* board = BoardView::Instance();
    if (!board || !BoosterFx::FxLayer())
        return;
    M3GfxAnimation* brush = gfx->GetBrushAnimation(BoosterFx::FxLayer());
    const Engine::Rect rect = BoardView::GetLocalRect(board->BoardArea());
    // Half the height is subtracted because y is the top edge: a top of 4 and a height of 8 put
    // the brush at y 0.
    brush->Display()->SetLocalPosition({rect.x + rect.width * 0.5f, rect.y - rect.height * 0.5f, 0.0f});
    brush->PlayOnceAndRelease();
}

void StartAndFailBoostsView::OnDoubleJetFlightActivate()
{
    TutorialController* tutorial = TutorialController::Instance();
    if (tutorial && tutorial->IsTutorialPlaying()) {
        // The subscription is held in a member so that a clear while waiting cancels the show.
        _tutorialEnd = tutorial->OnTutorialEnd.Subscribe([this] { HandleTutorialEnd(); });
        return;
    }
    StartFx();
}

void StartAndFailBoostsView::HandleTutorialEnd()
{
    // Dropped before the show starts, so the end of a later tutorial does not start it again.
    _tutorialEnd.Reset();
    StartFx();
}

void StartAndFailBoostsView::SetPosition(M3GfxAnimation* explosion, Engine::Vector3 position)
{
    // Takes a world position; callers turn points of the layer with TransformPoint first.
    explosion->Display()->SetPosition(position);
}

void StartAndFailBoostsView::SetLocalScale(M3GfxAnimation* explosion, Engine::Vector3 localScale)
{
    explosion->Display()->SetLocalScale(localScale);
}

std::vector<Engine::Vector3> StartAndFailBoostsView::GetPath(Engine::Vector3 startPosition,
                                                             Engine::Vector3 finishPosition, bool down, float scaleR)
{
    const float length = Engine::Vector3::Distance(startPosition, finishPosition);
    // The distance handed over is a share of the whole line: a length of 500 with a scale of 0.4
    // gives 200.
    const Engine::Vector3 support
        = AnimationCalculateHelper::CalculatePointOnLine(startPosition, finishPosition, scaleR * length, true);
    Engine::Vector3 control = AnimationCalculateHelper::GetBezierSupportPoint(startPosition, finishPosition, support);
    if (down)
        control.y = -control.y;
    std::vector<Engine::Vector3> points{startPosition};
    // Together with both ends the path has six points. The ends are added as they are, so the
    // flight starts and lands exactly on them.
    for (const float t : {0.2f, 0.4f, 0.6f, 0.8f}) {
        Engine::Vector3 point
            = AnimationCalculateHelper::CalculateBezierPoint(t, startPosition, control, finishPosition);
        // The samples stay in the start's plane; only the finish keeps its own depth.
        point.z = startPosition.z;
        points.push_back(point);
    }
    points.push_back(finishPosition);
    return points;
}

// The show plays on the interface's upper layer, in the layer's own plane:
// its origin is the screen's middle, which the second jet's path and the
// mirrored bend of the first jet's are measured from.
void StartAndFailBoostsView::StartFx()
{
    GameUIController* ui = GameUIController::Instance();
    Engine::RectTransform* layer = ui ? ui->uiUpperLayer() : nullptr;
    StartAndFailBoostsMechGfx* gfx = StartBoostsGfx();
    M3TweenManager* tweens = M3TweenManager::Instance();
    // Checked before anything is taken or released, so a show that cannot run leaves no pieces
    // behind.
    if (!layer || !gfx || !tweens || !tweens->IsActive())
        return;
    // The slots are about to be overwritten, and pieces left from an earlier show would never get
    // back to their pools.
    ReleaseShowPieces();
    if (ui->HasPanelManager())
        ui->PanelManager().ShowLevelInfoBeePanel();
    const LevelInfoBeePanel* bee = StartAndFailBoostsBeePanel();
    // From the hammer's button; without a boost panel, from the board's top.
    const ILevelBoostPanel* panel = ILevelBoostPanel::Instance();
    const Engine::Transform* button = panel ? panel->GetBoostButtonTransform(JET_BUTTON_BOOST_ID) : nullptr;
    _jet1 = gfx->GetJetFlightsAnimationNew(layer);
    _jet1->Display()->GetGameObject().SetActive(true);
    // The button lives elsewhere in the interface, so its world position is brought into the
    // layer's plane.
    _jet1->Display()->SetLocalPosition(button ? layer->InverseTransformPoint(button->Position())
                                              : StartAndFailBoostsBoardTop(*layer));
    _jet1->Display()->SetLocalEulerAngles({0.0f, 0.0f, JET1_START_ANGLE});
    _jet2 = gfx->GetJetFlightsAnimationNew(layer);
    // Hidden until the sequence shows it, but its position already serves below as the end of one
    // path and the start of the other.
    _jet2->Display()->GetGameObject().SetActive(false);

    const Engine::Vector3 burstScale{BURST_SCALE, BURST_SCALE, 1.0f};
    _explosionCenter = gfx->GetExplosionCenter(layer);
    SetLocalScale(_explosionCenter, burstScale);
    _explosionFinish1 = gfx->GetExplosionFinish(layer);
    // Without the plate, where the board's top mirrors below the middle.
    const Engine::Vector3 top = StartAndFailBoostsBoardTop(*layer);
    SetPosition(_explosionFinish1, bee ? bee->GetPosition() : layer->TransformPoint({top.x, -top.y, 0.0f}));
    SetLocalScale(_explosionFinish1, burstScale);
    // The burst was placed in world space; read back as a local position it fits the paths, which
    // are local to the layer.
    const Engine::Vector3 finish1 = _explosionFinish1->Display()->LocalPosition();
    // A marker closer than 0.00001 to the origin counts as not set and takes the first landing
    // point. It is then kept, so later shows do not replace it.
    if (_markerPosition.x * _markerPosition.x + _markerPosition.y * _markerPosition.y
            + _markerPosition.z * _markerPosition.z
        < 1e-10f)
        _markerPosition = finish1;
    // The loop goes over the members' addresses because each slot must receive its own burst; all
    // three share the marker's place.
    for (M3GfxAnimation** burst : {&_explosionFinish2, &_explosionStarFinish1, &_explosionStarFinish2}) {
        *burst = burst == &_explosionFinish2 ? gfx->GetExplosionFinish(layer) : gfx->GetExplosionStartFinish(layer);
        SetPosition(*burst, layer->TransformPoint(_markerPosition));
        SetLocalScale(*burst, burstScale);
    }
    // The first show works out the paths and later shows reuse them.
    if (!_isCalculatePoints) {
        _positionsRight
            = GetPath(_jet1->Display()->LocalPosition(), _jet2->Display()->LocalPosition(), true, PATH_SCALE_R);
        _positionsLeft = GetPath(_jet2->Display()->LocalPosition(), _markerPosition, false, PATH_SCALE_R);
        // The last point of the right path is also the first of the left one, so it is left out
        // once: 5 and 6 points make 11. Kept twice, it would put a stretch of no length in the
        // curve.
        _positionsAll.assign(_positionsRight.begin(), _positionsRight.end() - 1);
        _positionsAll.insert(_positionsAll.end(), _positionsLeft.begin(), _positionsLeft.end());
        _isCalculatePoints = true;
    }
    ShowFlyBees();
}

Engine::TweenPtr StartAndFailBoostsView::FlyJet(M3GfxImage& jet, const std::vector<Engine::Vector3>& path,
                                                float duration, const std::string& tag) const
{
    Engine::Transform* display = jet.Display();
    auto flight = Core::DebugTweenShortcutExtensions::DOLocalPathDbg(
        display, tag, path, duration, Engine::EPathType::CatmullRom, Engine::EPathMode::TopDown2D, PATH_RESOLUTION);
    flight->SetEase(Engine::EEase::InSine);
    // Turned toward where the path goes a little further on.
    Engine::PathTweener* walker = flight.get();
    flight->OnUpdate([walker, display] {
        const float at = walker->ElapsedPercentage(false);
        // At the end there is nothing further on to look at, so the last angle stays.
        if (at >= 1.0f)
            return;
        const Engine::Vector3 here = display->LocalPosition();
        // The elapsed share is one of time, while the jet moves along the eased one, so the same
        // ease is applied before looking ahead. With InSine, half the time is only about 0.29 of
        // the path.
        const float eased = Engine::Ease::Evaluate(Engine::EEase::InSine, at);
        const Engine::Vector3 ahead = walker->GetPath().GetPoint(std::min(1.0f, eased + LOOK_AHEAD));
        // Points this close together give no usable direction, and the jet would jump to a wrong
        // angle. Otherwise the picture's own heading is taken off: art that faces 90 degrees on a
        // path heading 30 is turned by -60.
        if (Engine::Vector3::Distance(here, ahead) > 1e-3f)
            display->SetLocalEulerAngles({0.0f, 0.0f, StartAndFailBoostsHeading(here, ahead) - JET_ART_HEADING});
    });
    return flight;
}

void StartAndFailBoostsView::PlayBurst(M3GfxAnimation*& burst)
{
    if (!burst)
        return;
    // The address outlives this call, so the argument must be one of the view's member slots,
    // never a local pointer.
    M3GfxAnimation** slot = &burst;
    burst->PlayOnce([slot](M3GfxAnimation& played) {
        // By the time the burst ends its slot may hold a burst of a newer show; that one is left
        // alone, and only the burst that played is released.
        if (*slot == &played)
            *slot = nullptr;
        played.Release();
    });
}

void StartAndFailBoostsView::ShowFlyBees()
{
    // An older sequence would go on to land and release the new show's jets through the same
    // slots.
    if (_showFlyBeesSequence)
        _showFlyBeesSequence->Kill(false);
    M3TweenManager* tweens = M3TweenManager::Instance();
    if (!tweens || !tweens->IsActive() || !_jet1 || !_jet2)
        return;
    _showFlyBeesSequence = tweens->GetNewSequence();
    Engine::Sequence& sequence = *_showFlyBeesSequence;
    // The first jet flies both parts in one go, past the middle to the marker; the second joins
    // later and flies only the left part.
    sequence.Insert(0.0f,
                    FlyJet(*_jet1, _positionsAll, JET1_FLIGHT_DURATION, "StartAndFailBoostsView :: ShowFlyBees(0)"));
    sequence.Insert(JET2_FLIGHT_START,
                    FlyJet(*_jet2, _positionsLeft, JET2_FLIGHT_DURATION, "StartAndFailBoostsView :: ShowFlyBees(3)"));
    sequence.InsertCallback(JET2_SHOW_TIME, [this] {
        // Read when the callback runs, since the jet may have been given back by then.
        if (_jet2) {
            _jet2->Display()->SetLocalEulerAngles({0.0f, 0.0f, JET2_SHOW_ANGLE});
            _jet2->Display()->GetGameObject().SetActive(true);
        }
        PlayBurst(_explosionCenter);
    });
    // Takes the slots by reference, so each landing sees what the members hold at that moment and
    // empties the jet's slot before releasing it.
    const auto land = [this](M3GfxImage*& jet, M3GfxAnimation*& finish, M3GfxAnimation*& starFinish) {
        PlayBurst(finish);
        PlayBurst(starFinish);
        if (M3GfxImage* landed = std::exchange(jet, nullptr))
            landed->Release();
        if (LevelInfoBeePanel* bee = StartAndFailBoostsBeePanel())
            bee->RunShowPulse();
    };
    // The helper is copied into the callback because the local one is gone when the landing comes.
    sequence.InsertCallback(JET1_LAND_TIME, [this, land] { land(_jet1, _explosionFinish1, _explosionStarFinish1); });
    sequence.InsertCallback(JET2_LAND_TIME, [this, land] { land(_jet2, _explosionFinish2, _explosionStarFinish2); });
    // Captures nothing and looks the panel up anew, so a panel that has gone by the end is simply
    // skipped.
    sequence.OnComplete([] {
        if (LevelInfoBeePanel* bee = StartAndFailBoostsBeePanel())
            bee->UnlockClick();
    });
}

} // namespace Norvellan::Game
