/*
 * Supplies the blanket's pooled objects and sprites. PerformInit creates the pools and sprite
 * tables, and Populate then fills some of the pools ahead of play from what the level contains.
 * The getters use the pools without a null check, so they may be called only after PerformInit.
 * What they return belongs to the caller until it is released.
 */
#include "Game/Scenes/Match3/Views/Mechs/Blanket/BlanketMechGfx.h"

#include "Engines/Match3/Models/Mechs/Blanket/Blanket.h"
#include "Engines/Match3/Models/Mechs/Blanket/BlanketMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"

#include <algorithm>
#include <string>

namespace Norvellan::Game {

void BlanketMechGfx::PerformInit()
{
    _blanketElementPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Blanket_Element"), nullptr);
    _blanketTapAnimPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Blanket_TapAnim"), nullptr);
    _buttonPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Blanket_Button"), nullptr);
    _threadPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Blanket_Thread"), nullptr);
    // The two effect pools work by activation and take a fixed duration, where the animator pools
    // above take none.
    _threadDamageFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(
        GetPrefabTemplate("Blanket_ThreadDamageFx"), THREAD_DAMAGE_FX_DURATION, nullptr);
    _buttonBlowFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Blanket_ButtonBlowFx"),
                                                                         BUTTON_BLOW_FX_DURATION, nullptr);
    _blanketRollPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Blanket_Roll"), nullptr);
    _blanketRollMidPartPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Blanket_RollMidPart"), nullptr);
    _goalSprite = CornerCarpet::MainUiSprite("blanket.png");
    _elementSprites = GetSprites("blanket-", 0, 15, true);
    // Both sprite tables are indexed by node code, so this one needs all 16 slots even though most
    // stay null.
    _croppedElementSprites.assign(16, nullptr);
    // These codes use the plain picture name when cropped, while 5, 10 and 15 have a picture of
    // their own, such as blanket-5-crop. A piece with another code, such as 3, gets a null sprite
    // and so vanishes when its row is cropped.
    for (const int code : {4, 8, 12})
        _croppedElementSprites[static_cast<std::size_t>(code)] = GetSprite("blanket-" + std::to_string(code));
    for (const int code : {5, 10, 15})
        _croppedElementSprites[static_cast<std::size_t>(code)]
            = GetSprite("blanket-" + std::to_string(code) + "-crop");
}

// Two blankets, each 3 columns wide, with 5 buttons between them ask for 5 of each button effect,
// 2 rolls and 12 middle parts, all below their caps. The caps limit what is made in advance on a
// crowded level.
void BlanketMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::BlanketMech* mech = levelRound.View().FindMech<Match3::BlanketMech>();
    // A level without the blanket mech prepares nothing.
    if (!mech)
        return;
    int buttons = 0;
    int columns = 0;
    for (const Match3::Blanket* blanket : mech->Blankets()) {
        buttons += static_cast<int>(blanket->Buttons.size());
        columns += blanket->Rect.colCount;
    }
    const int blankets = static_cast<int>(mech->Blankets().size());
    _blanketTapAnimPool->Populate(TAP_ANIM_POOL_SIZE);
    _threadDamageFxPool->Populate(std::min(MAX_BUTTON_FX_POOL_SIZE, buttons));
    _buttonBlowFxPool->Populate(std::min(MAX_BUTTON_FX_POOL_SIZE, buttons));
    _blanketRollPool->Populate(std::min(MAX_ROLL_POOL_SIZE, blankets));
    // Two for each column, as BlanketView::CreateRoll lays middle parts half a cell apart.
    _blanketRollMidPartPool->Populate(std::min(MAX_ROLL_MID_PART_POOL_SIZE, 2 * columns));
}

M3GfxImage* BlanketMechGfx::GetElement(Engine::Transform* parentTransform)
{
    return _blanketElementPool->GetInstance(parentTransform);
}

M3GfxAnimation* BlanketMechGfx::GetTapAnim(Engine::Transform* parentTransform)
{
    return _blanketTapAnimPool->GetInstance(parentTransform);
}

M3GfxAnimation* BlanketMechGfx::GetButton(Engine::Transform* parentTransform)
{
    return _buttonPool->GetInstance(parentTransform);
}

M3GfxAnimation* BlanketMechGfx::GetThread(Engine::Transform* parentTransform)
{
    return _threadPool->GetInstance(parentTransform);
}

M3GfxAnimation* BlanketMechGfx::GetThreadDamageFx(Engine::Transform* parentTransform)
{
    return _threadDamageFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* BlanketMechGfx::GetButtonBlowFx(Engine::Transform* parentTransform)
{
    return _buttonBlowFxPool->GetInstance(parentTransform);
}

M3GfxImage* BlanketMechGfx::GetBlanketRoll(Engine::Transform* parentTransform)
{
    return _blanketRollPool->GetInstance(parentTransform);
}

M3GfxImage* BlanketMechGfx::GetBlanketRollMidPart(Engine::Transform* parentTransform)
{
    return _blanketRollMidPartPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
