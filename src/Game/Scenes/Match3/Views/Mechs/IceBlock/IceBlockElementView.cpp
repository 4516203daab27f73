/*
 * Shows one ice block as a root with a swappable content and steam attached to it. Moves and
 * pushes go to the root, so the content and the steam travel along. A lost level makes the root
 * jump and swaps the content a little later, while destruction sets a flag that stops a swap still
 * waiting. Dispose releases the parts and leaves empty pointers, which the movement and idle
 * methods check.
 */
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockElementView.h"

#include "Engines/Match3/Models/Mechs/Board/BoardCell.h"
#include "Engines/Match3/Models/Mechs/IceBlock/IceBlockElement.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxParticleSystem.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/IceBlock/IceBlockMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

IceBlockElementView::IceBlockElementView(IceBlockMechGfx& gfx, const Match3::IceBlockElement& element,
                                         Engine::Transform* layer)
    : _gfx(gfx), _element(&element)
{
    // The root comes first because the content and the steam are hung under it.
    M3GfxAnimation* root = gfx.GetElementRoot(layer);
    root->Display()->SetLocalPosition(BlockerViews::CellCentre(element.ParentCell().Pos()));
    root->GotoAndStop("stay", 0.0f);
    _contentAnim = gfx.GetElementContent(element.Level(), ContentHolderOf(*root));
    _contentAnim->GotoAndStop("idle", 0.0f);
    _steamFx = gfx.GetSteamFx(root->Display());
    _steamFx->Play(0.0f);
    _root.emplace(*root, element.ParentCell().Pos());
}

// Falls back to the root's own transform when it has no child, so the content has a parent either
// way.
Engine::Transform* IceBlockElementView::ContentHolderOf(const M3GfxAnimation& root)
{
    Engine::GameObject& display = root.Display()->GetGameObject();
    return display.ChildCount() > 0 ? &display.GetChildAt(0)->GetTransform() : root.Display();
}

void IceBlockElementView::UpdatePosition()
{
    if (M3GfxAnimation* root = RootAnim())
        root->Display()->SetLocalPosition(BlockerViews::CellCentre(_element->ParentCell().Pos()));
}

void IceBlockElementView::MoveToPos(Match3Core::GridCell newPos, float duration)
{
    if (_root)
        _root->MoveToPos(newPos, duration);
}

void IceBlockElementView::MoveToPosWithDirection(Match3Core::GridCell fromPos, Match3Core::GridCell newPos,
                                                 const Match3Core::GridDir& fromDir,
                                                 const Match3Core::GridDir& toDir, float duration)
{
    // The steam's restart and the content's "conveyor" follow only when the root reports that the
    // move between edges was made.
    if (!_root || !_root->MoveBetweenConveyorEdges(fromPos, newPos, fromDir, toDir, duration))
        return;
    if (_steamFx)
        _steamFx->Reset(0.0f);
    if (_contentAnim)
        _contentAnim->PlayOnce("conveyor", nullptr, 1.0f, CONVEYOR_CROSSFADE);
    if (_steamFx)
        _steamFx->Play(0.0f);
}

void IceBlockElementView::AddImpulse(float impulseVelX, float impulseVelY, Match3Core::GridCell currentPos)
{
    if (_root)
        _root->AddImpulse(impulseVelX, impulseVelY, currentPos);
}

void IceBlockElementView::OnLevelChanged()
{
    if (M3GfxAnimation* root = RootAnim())
        root->PlayOnce("jump");
    // The step reads the level when it runs, not now: two hits within 0.283 seconds give two swaps
    // that both show the newest level.
    TileElementViews::ScheduleStep(SWITCH_CONTENT_DELAY, _alive, [this] { SwitchContent(); });
    ShowBlowFx();
}

void IceBlockElementView::ShowDestroy()
{
    // A swap scheduled by an earlier hit can fall due during this jump; the flag keeps it from
    // bringing in new content.
    _isDestroyed = true;
    if (M3GfxAnimation* root = RootAnim())
        root->PlayOnce("jump", nullptr, 1.0f, JUMP_CROSSFADE);
    ShowBlowFx();
}

void IceBlockElementView::ShowBlowFx()
{
    BlockerViews::PlayBurstAt(_gfx.GetBlowFx(ElementViewKit::FxLayer()), _element->ParentCell().Pos(),
                              BLOW_FX_DELAY);
}

void IceBlockElementView::SwitchContent()
{
    M3GfxAnimation* root = RootAnim();
    if (_isDestroyed || !root)
        return;
    // The old look is released before the next one is taken, so the view never holds both.
    if (M3GfxAnimation* old = std::exchange(_contentAnim, nullptr))
        old->Release();
    _contentAnim = _gfx.GetElementContent(_element->Level(), ContentHolderOf(*root));
    _contentAnim->GotoAndStop("idle", 0.0f);
}

void IceBlockElementView::TriggerIdle(float delay)
{
    if (!_isDestroyed && _contentAnim)
        _contentAnim->PlayOnce("idle", nullptr, 1.0f, 0.0f, delay);
}

void IceBlockElementView::Dispose()
{
    // Steam and content are released before the root that carries them.
    if (M3GfxParticleSystem* steam = std::exchange(_steamFx, nullptr))
        steam->Release();
    if (M3GfxAnimation* content = std::exchange(_contentAnim, nullptr))
        content->Release();
    _root.reset();
    // Dropped here and not left to the destructor: a disposed view may live on, and its waiting
    // steps must not run.
    _alive.reset();
}

} // namespace Norvellan::Game
