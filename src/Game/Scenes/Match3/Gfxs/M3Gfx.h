#pragma once

#include "Game/Scenes/Match3/LiveInstance.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class Assets;
class Sprite;
} // namespace Engine

namespace Norvellan::Game {

class HintGfx;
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

    // Null for art the packages do not hold.
    std::shared_ptr<const Engine::Sprite> GetSprite(std::string_view name) const;
    Engine::Assets& Assets() const { return _assets; }

    MechsGfx& mechs() { return *_mechs; }
    HintGfx& hint() { return *_hint; }
    SharedGfx& shared() { return *_shared; }
    RecommendBoostGfx& recommendBoost() { return *_recommendBoost; }
    const std::vector<M3GfxBlock*>& AllBlocks() const { return _allBlocks; }

private:
    friend class M3GfxBlock;

    Engine::Assets& _assets;
    // In construction order: the order of loading and filling.
    std::vector<M3GfxBlock*> _allBlocks;
    std::unique_ptr<MechsGfx> _mechs;
    std::unique_ptr<HintGfx> _hint;
    std::unique_ptr<SharedGfx> _shared;
    std::unique_ptr<RecommendBoostGfx> _recommendBoost;
};

} // namespace Norvellan::Game
