/*
 * Shows one envelope of a stack through a pooled animation that it holds until disposal or
 * tear-up. Jump and conveyor clips fall back to the resting pose when they end. A null _anim marks
 * an envelope that has let go of its object or never had one, and the display methods then do
 * nothing.
 */
#include "Game/Scenes/Match3/Views/Mechs/Envelope/InBoxEnvelopeView.h"

#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Match3Scene.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/Blocker/BlockerViews.h"
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

namespace {
constexpr const char* IN_BOX_ENVELOPE_STAY = "stay";

EnvelopeMechGfx* InBoxEnvelopeGfx()
{
    return BlockerViews::LoadedBlock(&MechsGfx::envelope);
}
} // namespace

InBoxEnvelopeView::InBoxEnvelopeView(int colorId, float dy, Engine::Transform* parentTransform, int index)
    : colorId(colorId)
{
    EnvelopeMechGfx* gfx = InBoxEnvelopeGfx();
    if (!gfx)
        return;
    _anim = gfx->GetInBoxEnvelope(colorId, parentTransform);
    Engine::Transform* display = _anim->Display();
    // The same index sets both sibling place and sorting order, so index 2 is drawn over index 1.
    display->SetSiblingIndex(index);
    Engine::GameObject& object = display->GetGameObject();
    if (object.ChildCount() > 0)
        if (auto* renderer = object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>())
            renderer->SetSortingOrder(index);
    display->SetLocalPosition({0.0f, dy, 0.0f});
    _anim->GotoAndStop(IN_BOX_ENVELOPE_STAY, 0.0f);
}

InBoxEnvelopeView::~InBoxEnvelopeView()
{
    Dispose();
}

void InBoxEnvelopeView::SwitchToStay(M3GfxAnimation& anim)
{
    anim.GotoAndStop(IN_BOX_ENVELOPE_STAY, 0.0f);
}

void InBoxEnvelopeView::ShowJump()
{
    if (_anim)
        _anim->PlayOnce("jump", [this](M3GfxAnimation& anim) { SwitchToStay(anim); });
}

void InBoxEnvelopeView::TryAbortJump()
{
    if (_anim)
        _anim->GotoAndStop(IN_BOX_ENVELOPE_STAY, 0.0f);
}

void InBoxEnvelopeView::ShowConveyorAnim()
{
    if (_anim)
        _anim->PlayOnce("conveyor", [this](M3GfxAnimation& anim) { SwitchToStay(anim); });
}

Engine::Vector3 InBoxEnvelopeView::GetDisplayPosition() const
{
    // Once the object is let go this gives the zero vector, so a start position must be read
    // before disposal.
    return _anim ? _anim->Display()->Position() : Engine::Vector3{};
}

void InBoxEnvelopeView::ShowTearUpAndDispose()
{
    // The pointer is cleared before anything else, so a later Dispose or the destructor cannot
    // release the envelope a second time.
    M3GfxAnimation* envelope = std::exchange(_anim, nullptr);
    EnvelopeMechGfx* gfx = InBoxEnvelopeGfx();
    const Match3SceneReferences::BoardLayers* layers = Match3Scene::CurrentBoardLayers();
    if (!envelope)
        return;
    if (!gfx || !layers) {
        envelope->Release();
        return;
    }
    Engine::Transform* display = envelope->Display();
    // The move must come first: the effect is created under the envelope's new parent.
    BoardView::TransferToExplosionLayer(*display, layers->explosion.fig2);
    display->SetAsFirstSibling();
    M3GfxAnimation* effect = gfx->GetInBoxEnvelopeTearUpFx(colorId, display->Parent());
    // Placed first after the envelope was, the effect ends up as sibling 0 and the envelope as
    // sibling 1.
    effect->Display()->SetAsFirstSibling();
    const Engine::Vector3 at = display->Position();
    // An envelope at y = 2.0 gets its effect at y = 2.8.
    effect->Display()->SetPosition({at.x, at.y + TEAR_UP_FX_DY, at.z});
    effect->PlayOnceAndRelease(TEAR_UP_FX_DELAY);
    // Both objects now release themselves after playing, so this view may be destroyed meanwhile.
    envelope->PlayOnceAndRelease("tearUp");
}

void InBoxEnvelopeView::Dispose()
{
    if (M3GfxAnimation* envelope = std::exchange(_anim, nullptr))
        envelope->Release();
}

} // namespace Norvellan::Game
