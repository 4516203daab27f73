/*
 * Builds one pool per row of BLASTS, pre-fills it by the row's count and hands out restarted
 * blasts, so PerformInit() has to run before Populate() or Get().
 */
#include "Game/Scenes/Match3/Views/Mechs/Combo/ComboMechsGfx.h"

#include "Game/Scenes/Match3/Views/Mechs/BoosterFx.h"

namespace Norvellan::Game {

void ComboMechsGfx::PerformInit()
{
    for (int blast = 0; blast < BLAST_COUNT; ++blast)
        _pools[blast] = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate(BLASTS[blast].prefab),
                                                                         BLASTS[blast].duration, nullptr);
}

void ComboMechsGfx::Populate(const QuillmereLevelRound&)
{
    // Adding up the rows, one call asks the pools for 28 blasts: six rows of 3 and two of 5.
    for (int blast = 0; blast < BLAST_COUNT; ++blast)
        _pools[blast]->Populate(BLASTS[blast].populateCount);
}

M3GfxAnimation* ComboMechsGfx::Get(Blast blast, Engine::Transform* parentTransform)
{
    return BoosterFx::Restarted(_pools[blast]->GetInstance(parentTransform));
}

} // namespace Norvellan::Game
