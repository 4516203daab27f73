/*
 * Runs the picture of one aquarium from construction to disposal: the tank, seaweed and two fish
 * nested inside it, and a counter that gives way to a check mark. The constructor takes the
 * animations from the gfx block and Dispose gives them back, clearing _anim, which is the mark of
 * a disposed view. Taps, feeding, circles and removal test _anim first, so late calls do nothing.
 * Removal goes one way: it plays the closing animations and disposes when the tank's own one ends.
 */
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumView.h"

#include "Core/Random.h"
#include "Engines/Match3/Models/Mechs/Aquarium/Aquarium.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/M3EngineUpdater.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/TextRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <cmath>
#include <string>

namespace Norvellan::Game {

namespace {
Engine::GameObject* AquariumViewChild(Engine::GameObject* object, int index)
{
    // A null parent gives null, so lookups can be nested without a check between them. The index
    // must not be negative, as just the upper end is tested.
    return object && index < static_cast<int>(object->ChildCount()) ? object->GetChildAt(index) : nullptr;
}

double AquariumViewNowMs()
{
    const M3EngineUpdater* updater = M3EngineUpdater::Instance();
    return updater ? updater->passedTime : 0.0;
}

struct AquariumWaterCircle {
    float minRadius, maxRadius, angleOffset, delay;
};
// Radii are fractions of the ellipse used in ShowWaterCircles. The offsets are about a third of a
// turn apart, which keeps the three rings from bunching on one side.
constexpr AquariumWaterCircle AQUARIUM_WATER_CIRCLES[] = {
    {0.0f, 0.25f, 0.0f, 0.0f},
    {0.33f, 0.66f, 2.094f, 0.1f},
    {0.75f, 1.0f, 4.188f, 0.3f},
};
} // namespace

AquariumView::AquariumView(AquariumMechGfx& gfx, const Match3::Aquarium& aquarium, Engine::Transform* layer)
    : _gfx(&gfx), _aquarium(&aquarium)
{
    _anim = gfx.GetAquarium(layer);
    _anim->Display()->SetLocalPosition(BoardView::GetLocalPosition(aquarium.Rect.CenterPoint()));
    _anim->GotoAndStop("off", 0.0f);
    Engine::GameObject* inner = AquariumViewChild(&_anim->Display()->GetGameObject(), 0);
    // Without a first child the seaweed and fish hang directly under the tank's display.
    Engine::Transform* innerTransform = inner ? &inner->GetTransform() : _anim->Display();
    _seaweedsAnim = gfx.GetSeaweeds(innerTransform);
    const float mirror = Engine::Random::Range(0.0f, 1.0f) >= 0.5f ? -1.0f : 1.0f;
    _seaweedsAnim->Display()->SetLocalScale({mirror, 1.0f, 1.0f});
    _seaweedsAnim->PlayLoop("idle", 1.0f, true);
    _fishView1 = std::make_unique<AquariumFishView>(gfx, true, innerTransform);
    _fishView2 = std::make_unique<AquariumFishView>(gfx, false, innerTransform);
    // The label is the first child of the inner object's third child. If a step of that path is
    // missing, _counterTmp stays null and UpdateCounter does nothing.
    if (Engine::GameObject* label = AquariumViewChild(AquariumViewChild(inner, 2), 0))
        _counterTmp = label->GetComponent<Engine::TextRenderer>();
    if (_counterTmp)
        _counterTmp->SetText(std::to_string(aquarium.Counter));
}

AquariumView::~AquariumView()
{
    Dispose();
}

void AquariumView::UpdateCounter()
{
    if (!_counterTmp)
        return;
    if (_aquarium->Counter >= 1) {
        _counterTmp->SetText(std::to_string(_aquarium->Counter));
        return;
    }
    // _checkAnim doubles as the flag that the mark is already showing, so repeated updates at zero
    // don't take a second one.
    if (_checkAnim)
        return;
    _counterTmp->SetText("");
    _checkAnim = _gfx->GetCheck(_counterTmp->GetGameObject().GetTransform().Parent());
    _checkAnim->PlayOnce("on");
}

void AquariumView::ShowTap()
{
    if (_removalStarted || !_anim)
        return;
    _anim->PlayOnce("tap", nullptr, 1.0f, TAP_CROSSFADE);
    _fishView1->ShowTap();
    _fishView2->ShowTap();
}

void AquariumView::SendFishToEat()
{
    if (_removalStarted || !_anim)
        return;
    _fishView1->GoToEat();
    _fishView2->GoToEat();
}

void AquariumView::ScheduleWaterCircles(float delay)
{
    // Kept in milliseconds while delay is in seconds. A call at 5000 with 1.133 stores 6133;
    // another at 5400 stores 6533, so the first step, waking at 6133, finds itself too early and
    // draws nothing. The half millisecond of slack in ShowWaterCircles lets the newest step pass
    // if it wakes a hair early.
    _lastScheduledWaterCirclesTime = delay * 1000.0 + AquariumViewNowMs();
    TileElementViews::ScheduleStep(delay, _stepsToken, [this] { ShowWaterCircles(); });
}

void AquariumView::ShowWaterCircles()
{
    // A later landing's schedule supersedes this one.
    if (!_anim || AquariumViewNowMs() < _lastScheduledWaterCirclesTime - 0.5)
        return;
    Engine::Transform* fx = ElementViewKit::FxLayer();
    if (!fx)
        return;
    ++_waterCirclesShown;
    const float baseAngle = Engine::Random::Range(0.0f, 6.283f);
    const Engine::Vector3 centre = _anim->Display()->LocalPosition();
    for (const AquariumWaterCircle& circle : AQUARIUM_WATER_CIRCLES) {
        const float radius = Engine::Random::Range(circle.minRadius, circle.maxRadius);
        const float angle = baseAngle + circle.angleOffset;
        M3GfxAnimation* ring = _gfx->GetWaterCirclesFx(fx);
        // The rings lie on a flat ellipse, 0.52 wide and 0.06 high at full radius, raised 0.72
        // above the tank's centre.
        ring->Display()->SetLocalPosition(
            centre + Engine::Vector3{std::cos(angle) * radius * 0.52f, std::sin(angle) * radius * 0.06f + 0.72f, 0.0f});
        ring->PlayOnceAndRelease(circle.delay);
    }
}

void AquariumView::ShowRemovalAndDispose()
{
    if (_removalStarted || !_anim)
        return;
    // Set before anything plays, so a second removal, a tap or a feeding can't restart animations
    // on a closing tank.
    _removalStarted = true;
    if (_checkAnim)
        _checkAnim->PlayOnce("off");
    _fishView1->ShowRemoval();
    _fishView2->ShowRemoval();
    _seaweedsAnim->PlayOnce("off", nullptr, 1.0f, SEAWEED_OFF_CROSSFADE);
    _anim->PlayOnce("off", [this](M3GfxAnimation&) { Dispose(); });
}

void AquariumView::Dispose()
{
    // A fresh token drops this view's hold on the one given to steps already scheduled, whose
    // callbacks capture this.
    _stepsToken = std::make_shared<const bool>(true);
    if (_checkAnim) {
        _checkAnim->Release();
        _checkAnim = nullptr;
    }
    _fishView1.reset();
    _fishView2.reset();
    if (_seaweedsAnim) {
        _seaweedsAnim->Release();
        _seaweedsAnim = nullptr;
    }
    if (_anim) {
        // The member is cleared before Release, so the view already counts as disposed while the
        // tank goes back. The destructor calls Dispose again after a finished removal, and the
        // null checks make that harmless.
        M3GfxAnimation* anim = _anim;
        _anim = nullptr;
        anim->Release();
    }
    _counterTmp = nullptr;
}

} // namespace Norvellan::Game
