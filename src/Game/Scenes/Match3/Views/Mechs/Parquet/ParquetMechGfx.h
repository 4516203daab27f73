#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The parquet art: a static corner piece made and destroyed per node, its
// fifteen pictures by node code, and the effect of a newly covered cell.
class ParquetMechGfx final : public OptionalMechGfx {
public:
    static constexpr int APPEAR_FX_POOL_SIZE = 24;

    explicit ParquetMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::PARQUET) {}

    M3GfxAnimation* GetParquetAppearFx(Engine::Transform* parentTransform);
    // A new piece under the parent, outside any pool.
    Engine::GameObject* InstantiateParquetElement(Engine::Transform* parentTransform) const;

    // Entry i pictures node code i + 1.
    const std::vector<std::shared_ptr<const Engine::Sprite>>& ElementSprites() const { return _elementSprites; }
    const ByAnimatorM3GfxAnimationPool& FxPool() const { return *_fxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _fxPool;
    std::vector<std::shared_ptr<const Engine::Sprite>> _elementSprites;
    M3GfxPrefab _elementPrefab;
};

} // namespace Norvellan::Game
