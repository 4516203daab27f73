/*
 * Builds the jam layer's pools and loads its pictures at init, then lends objects out under the
 * caller's parent. GetElement also dresses its piece for the node code, while the other getters
 * pass on what their pool gives. Init has to run first, as the pools are used unchecked.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jam/JamMechGfx.h"

#include "Engines/Match3/Models/Mechs/Jam/JamMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/Carpet/CornerCarpet.h"
#include "Render/SpriteRenderer.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Norvellan::Game {

void JamMechGfx::PerformInit()
{
    _elementPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Jam_Element"), nullptr);
    _elementSprites = GetSprites("jam-", 1, 15, false);
    _blowFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Jam_BlowFx"), BLOW_FX_DURATION,
                                                                   nullptr);
    _bubblesFxPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Jam_BubblesFx"), nullptr);
}

void JamMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const Match3::JamMech* jam = levelRound.View().FindMech<Match3::JamMech>();
    if (!jam)
        return;
    // Readies a burst for each hidden cell up to the cap: 3 cells ask for 3, 20 cells ask for 8.
    _blowFxPool->Populate(std::min(static_cast<int>(jam->HiddenCells().size()), MAX_BLOW_FX_POOL_SIZE));
}

M3GfxAnimation* JamMechGfx::GetElement(int nodeCode, Engine::Transform* parentTransform)
{
    // Tested before the pool is touched, so a bad code takes no piece out of it.
    if (nodeCode < 1 || nodeCode > 15)
        throw std::out_of_range("no jam piece for node code " + std::to_string(nodeCode));
    M3GfxAnimation* piece = _elementPool->GetInstance(parentTransform);
    if (Engine::SpriteRenderer* renderer = CornerCarpet::PieceRenderer(*piece)) {
        // Codes count from 1 and the vector from 0: code 1 takes index 0, code 15 index 14. The
        // picture is set on each loan, since a pooled piece may still show an earlier code.
        renderer->SetSprite(_elementSprites.at(static_cast<std::size_t>(nodeCode - 1)));
        renderer->SetSortingOrder(ELEMENT_SORTING_ORDER);
    }
    return piece;
}

M3GfxAnimation* JamMechGfx::GetBlowFx(Engine::Transform* parentTransform)
{
    return _blowFxPool->GetInstance(parentTransform);
}

M3GfxImage* JamMechGfx::GetBubblesFx(Engine::Transform* parentTransform)
{
    return _bubblesFxPool->GetInstance(parentTransform);
}

} // namespace Norvellan::Game
