/*
 * Shows a battery tile through one pooled animation, held in _mainAnim from load until it is
 * blown, matched, handed over or cleared. Whoever takes the animation away also empties the field,
 * so a later clear does not release it twice. A match draws its burst from data saved beforehand,
 * which makes SaveDataForShowMatch a required step before ShowMatch.
 */
#include "Game/Scenes/Match3/Views/Mechs/Robot/BatteryTileView.h"

#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/BoardView.h"
#include "Game/Scenes/Match3/Views/Mechs/ElementViewKit.h"
#include "Game/Scenes/Match3/Views/Mechs/Robot/RobotMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Scene/Transform.h"

#include <utility>

namespace Norvellan::Game {

namespace {
RobotMechGfx* BatteryTileGfx()
{
    // Null also stands for graphics that are not initialized; the view then stays without content,
    // and its methods skip the animation.
    RobotMechGfx* gfx = TileElementViews::SceneBlock<&MechsGfx::robot>();
    return gfx && gfx->IsInitialized() ? gfx : nullptr;
}

void BatteryTileBlowOnTileLayer(M3GfxAnimation& content, float delay)
{
    // Moved off the view's own content first, so the animation can play out and release itself
    // while the view goes on without it.
    ElementViewKit::TransferToTileLayer(*content.Display());
    content.PlayOnceAndRelease(BatteryTileView::BLOW_STATE, 1.0f, BatteryTileView::BLOW_CROSSFADE, delay);
}
} // namespace

void BatteryTileView::PerformLoad()
{
    TakeContent();
}

void BatteryTileView::TakeContent()
{
    // Overwrites the field without releasing what it held, so ReleaseContent must come first when
    // there is content.
    if (RobotMechGfx* gfx = BatteryTileGfx())
        _mainAnim = gfx->GetBatteryElement(Tile()->ColorId(), ContentDisplay());
}

void BatteryTileView::ReleaseContent()
{
    if (M3GfxAnimation* content = std::exchange(_mainAnim, nullptr))
        content->Release();
}

void BatteryTileView::ShowAppear(float)
{
    ShowIdle();
}

void BatteryTileView::ShowIdleOnDone(M3GfxAnimation&)
{
    ShowIdle();
}

void BatteryTileView::ShowIdle()
{
    TileView::ShowIdle();
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void BatteryTileView::PerformFreeze()
{
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

void BatteryTileView::ShowBlow()
{
    // The sound is added here; DelayedShowBlow called directly is silent.
    DelayedShowBlow(0.0f);
    ElementViewKit::PlaySound("battery_match");
}

void BatteryTileView::DelayedShowBlow(float delay)
{
    if (M3GfxAnimation* content = std::exchange(_mainAnim, nullptr))
        BatteryTileBlowOnTileLayer(*content, delay);
}

void BatteryTileView::SaveDataForShowMatch(int index)
{
    // Colour and cell are copied because ShowMatch reads these copies and does not ask the tile.
    _savedForShowMatchIndex = index;
    _savedTileColorId = Tile()->ColorId();
    _savedTilePos = Tile()->Pos();
}

void BatteryTileView::ShowMatch(float delay)
{
    // The battery starts its animation at once; the delay goes to the burst alone.
    if (M3GfxAnimation* content = std::exchange(_mainAnim, nullptr))
        BatteryTileBlowOnTileLayer(*content, 0.0f);
    ElementViewKit::PlaySound("battery_match");
    RobotMechGfx* gfx = BatteryTileGfx();
    Engine::Transform* layer = ElementViewKit::FxLayer();
    if (!gfx || !layer)
        return;
    M3GfxAnimation* fx = gfx->GetBatteryDestroyFx(_savedTileColorId, layer);
    fx->Display()->SetLocalPosition(BoardView::GetLocalPosition(_savedTilePos, 0.5f, 0.5f, 0.0f));
    fx->PlayOnceAndRelease(delay);
}

M3GfxAnimation* BatteryTileView::UnlinkMainAnimForEmergence()
{
    return std::exchange(_mainAnim, nullptr);
}

M3GfxAnimation* BatteryTileView::DisconnectAndGetView()
{
    return std::exchange(_mainAnim, nullptr);
}

void BatteryTileView::UpdateContentColor()
{
    // The colour is set when an instance is taken from the pool, so a new colour means a new
    // instance, which is then put in the idle pose.
    ReleaseContent();
    TakeContent();
    if (_mainAnim)
        _mainAnim->GotoAndStop(IDLE_STATE, 0.0f);
}

std::vector<Engine::SpriteRenderer*> BatteryTileView::EnumerateCurrentContentSpriteRenderers() const
{
    return FirstChildFaceRenderers(_mainAnim);
}

void BatteryTileView::ShowTapEffect()
{
    ElementViewKit::PlaySound("robot_tap");
}

void BatteryTileView::PerformClear()
{
    // Does nothing if the content has already left for a blow, a match or another owner.
    ReleaseContent();
}

} // namespace Norvellan::Game
