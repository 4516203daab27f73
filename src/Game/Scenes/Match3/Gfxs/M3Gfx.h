#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Assets;
class GameObject;
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Match3Core {
struct TileVariant;
}

namespace Norvellan::Game {

class HintGfx;
class ITileProvideM3GfxBlock;
class M3GfxBlock;
class MechsGfx;
class QuillmereLevelRound;
class RecommendBoostGfx;
class SharedGfx;

// The views' art kit: the element blocks, the hint, shared and
// recommended-boost blocks, all drawn from the match-3 content package.
// Making it builds every block (no art loads yet); views reach it through
// Instance. The scene owns one for its life.
class M3Gfx : public LiveInstance<M3Gfx> {
public:
    explicit M3Gfx(Engine::Assets& assets);
    ~M3Gfx();

    // Loads the art of every block the round needs that has none yet.
    void TryInitBlocks(const QuillmereLevelRound& levelRound);
    // Tops up the pools of every block the round needs.
    void Populate(const QuillmereLevelRound& levelRound);

    // The first picture a tile-drawing block makes of the variant, in block
    // order. Throws std::invalid_argument "Failed to create image for tile
    // variant: {0}" when none can.
    Engine::GameObject* CreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                               Engine::Transform* parentTransform) const;

    // Null for art the packages do not hold.
    std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view name) const;
    Engine::Assets& Assets() const { return _assets; }

    MechsGfx& mechs() { return *_mechs; }
    HintGfx& hint() { return *_hint; }
    SharedGfx& shared() { return *_shared; }
    RecommendBoostGfx& recommendBoost() { return *_recommendBoost; }
    const std::vector<M3GfxBlock*>& AllBlocks() const { return _allBlocks; }
    // Every block that draws tile variants, needed this round or not; made
    // by each Populate.
    const std::vector<ITileProvideM3GfxBlock*>& TileProvideBlocks() const { return _tileProvideBlocks; }

private:
    friend class M3GfxBlock;

    Engine::Assets& _assets;
    // In construction order: the order of loading and filling.
    std::vector<M3GfxBlock*> _allBlocks;
    std::vector<ITileProvideM3GfxBlock*> _tileProvideBlocks;
    std::unique_ptr<MechsGfx> _mechs;
    std::unique_ptr<HintGfx> _hint;
    std::unique_ptr<SharedGfx> _shared;
    std::unique_ptr<RecommendBoostGfx> _recommendBoost;
};

} // namespace Norvellan::Game
