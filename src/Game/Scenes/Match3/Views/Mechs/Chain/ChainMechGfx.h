#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Prefab;
}

namespace Norvellan::Game {

// The chains' art: a chain at rest, the same chain shaking or breaking, and
// the layer object with a sub-layer for each of a cell's two chains. A chain
// lies along a diagonal; a mirrored one along the other.
class ChainMechGfx final : public OptionalMechGfx {
public:
    static constexpr int ELEMENT_POOL_CAP = 16;

    explicit ChainMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::CHAIN) {}

    // Unmirrored (x-scale +1) when flipped, mirrored (-1) otherwise.
    M3GfxAnimation* GetElement(bool flipped, Engine::Transform* parentTransform);
    M3GfxAnimation* GetStaticElement(bool flipped, Engine::Transform* parentTransform);
    Engine::Transform* InstantiateLayer(Engine::Transform* parentTransform) const;

    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_elementPool; }
    const ByAnimatorM3GfxAnimationPool& StaticElementPool() const { return *_staticElementPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _elementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _staticElementPool;
    const Engine::Prefab* _layerPrefab = nullptr;
};

} // namespace Norvellan::Game
