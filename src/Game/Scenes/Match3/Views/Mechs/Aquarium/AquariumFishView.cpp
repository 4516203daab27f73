/*
 * Drives one pooled fish animation through idle, tap and eating clips. The constructor takes the
 * instance from the art block, layers and mirrors it for its side, and starts the idle loop. Food
 * moves the state from None through PreEat, Eat and PostEat, and each step is started by the
 * completion callback of the clip before it, ending back in idle. The instance is held until
 * Dispose, after which the public play methods do nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumFishView.h"

#include "Animation/ParticleSystem.h"
#include "Core/Random.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Aquarium/AquariumMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
// Tolerates a null object or one without a sprite renderer, so the constructor can pass lookup
// results straight in.
void AquariumFishOrder(Engine::GameObject* object, int order)
{
    if (object)
        if (auto* renderer = object->GetComponent<Engine::SpriteRenderer>())
            renderer->SetSortingOrder(order);
}

// Returns null for a null parent or an index past the last child, which lets lookups be chained
// without checks between them.
Engine::GameObject* AquariumFishChild(Engine::GameObject* object, int index)
{
    return object && index < static_cast<int>(object->ChildCount()) ? object->GetChildAt(index) : nullptr;
}
} // namespace

AquariumFishView::AquariumFishView(AquariumMechGfx& gfx, bool left, Engine::Transform* parent)
{
    _anim = gfx.GetFish(parent);
    _anim->PlayLoopWithRandomSpeed("idle", IDLE_MAX_SPEED_RATIO, true);
    Engine::GameObject* body = AquariumFishChild(&_anim->Display()->GetGameObject(), 0);
    // The left fish swims in front of the right one.
    AquariumFishOrder(body, left ? 16 : 11);
    // With its body and two children the left fish takes orders 15 to 17 and the right one 10 to
    // 12. The ranges don't overlap, so no part of one fish is sorted between parts of the other.
    AquariumFishOrder(AquariumFishChild(body, 0), left ? 15 : 10);
    AquariumFishOrder(AquariumFishChild(body, 1), left ? 17 : 12);
    const float r = Engine::Random::Range(0.26f, 0.41f);
    const float y = Engine::Random::Range(-0.17f, 0.0f);
    _anim->Display()->SetLocalPosition({left ? -r : r, y, 0.0f});
    const float s = Engine::Random::Range(0.8f, 1.0f);
    // A negative x scale mirrors the right fish; the size varies between 0.8 and 1.0 either way.
    _anim->Display()->SetLocalScale({left ? s : -s, s, 1.0f});
    if (Engine::GameObject* bubbles = AquariumFishChild(body, 2)) {
        // The bubbles hang below the mirrored display, so the right fish flips them again: -1
        // times -s gives a positive x scale, and they are drawn unmirrored on both sides.
        bubbles->GetTransform().SetLocalScale({left ? 1.0f : -1.0f, 1.0f, 1.0f});
        _bubblesPs = bubbles->GetComponent<Engine::ParticleSystem>();
    }
}

AquariumFishView::~AquariumFishView()
{
    Dispose();
}

void AquariumFishView::ShowTap()
{
    // Any eating state blocks the tap clip, so a tap can't cut the eating sequence short.
    if (!_anim || _currentEatState != EatState::None)
        return;
    _anim->PlayOnce("tap", [this](M3GfxAnimation&) { ReturnToIdle(); }, 1.0f, CROSSFADE, TAP_DELAY);
}

void AquariumFishView::ReturnToIdle()
{
    _currentEatState = EatState::None;
    _anim->PlayLoop("idle", M3GfxAnimation::RandomizeSpeedCoef(IDLE_MAX_SPEED_RATIO), true, CROSSFADE);
}

void AquariumFishView::GoToEat()
{
    if (!_anim)
        return;
    switch (_currentEatState) {
    case EatState::None:
    // Food that comes during post-eat starts a whole new sequence, with the loop count set back to
    // 1.
    case EatState::PostEat:
        _currentEatState = EatState::PreEat;
        _eatLoopCount = 1;
        _anim->PlayOnce(
            "pre-eat",
            [this](M3GfxAnimation&) {
                _currentEatState = EatState::Eat;
                PlayEat();
            },
            1.0f, CROSSFADE, Engine::Random::Range(0.0f, PRE_EAT_MAX_DELAY));
        break;
    case EatState::Eat:
        // Adds loops to the clip already running. With 1 left, one more portion makes 4, so the
        // current pass is followed by three more before post-eat.
        _eatLoopCount += EXTRA_EAT_LOOPS;
        break;
    // The fish is already on its way to eat, so further food adds no loops here.
    case EatState::PreEat:
        break;
    }
}

void AquariumFishView::PlayEat()
{
    // The speed is drawn anew for each pass, between 0.65 and 1.0.
    _anim->PlayOnce("eat", [this](M3GfxAnimation&) { OnEatDone(); }, Engine::Random::Range(EAT_MIN_SPEED, 1.0f));
}

void AquariumFishView::OnEatDone()
{
    // Counts the pass that has just ended. A count of 1 drops to 0 and leads to post-eat; anything
    // higher plays the clip again.
    if (--_eatLoopCount > 0) {
        PlayEat();
        return;
    }
    _currentEatState = EatState::PostEat;
    _anim->PlayOnce("post-eat", [this](M3GfxAnimation&) { ReturnToIdle(); });
}

void AquariumFishView::ShowRemoval()
{
    // No completion callback is given, so the instance stays held after the clip until Dispose.
    if (_anim)
        _anim->PlayOnce("off", nullptr, 1.0f, REMOVAL_CROSSFADE);
}

void AquariumFishView::Dispose()
{
    if (_anim) {
        M3GfxAnimation* anim = _anim;
        // Cleared before Release, so a second Dispose, such as the destructor's after an explicit
        // one, doesn't release the instance twice.
        _anim = nullptr;
        anim->Release();
    }
    _bubblesPs = nullptr;
}

} // namespace Norvellan::Game
