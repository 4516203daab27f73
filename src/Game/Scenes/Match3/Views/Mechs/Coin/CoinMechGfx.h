#pragma once

#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Norvellan::Game {

// The coins' art: the coin on its tile, its departure when harvested (the
// end point of the flight to the goal panel is the effect's first child),
// the sparkle of an idle coin and the flying coin's picture. Needed by
// every round: the bonus phase shows coins in any level.
class CoinMechGfx final : public M3GfxBlock, public ITileProvideM3GfxBlock {
public:
    static constexpr const char* ELEMENT = "Coin_Coin";
    static constexpr const char* OFF_FX = "Coin_OffFx";
    static constexpr const char* STAR_FX = "Coin_StarFx";
    static constexpr const char* SPRITE = "coin-coin";
    static constexpr const char* GOAL_SPRITE = "coin.png";
    static constexpr float STAR_FX_DURATION = 1.5f;
    static constexpr int POOL_MARGIN = 5;
    static constexpr int OFF_FX_POOL_SIZE = 7;

    explicit CoinMechGfx(M3Gfx& gfx) : M3GfxBlock(gfx) {}

    M3GfxAnimation* GetCoinElement(Engine::Transform* parentTransform);
    M3GfxAnimation* GetOffFx(Engine::Transform* parentTransform);
    M3GfxAnimation* GetStarFx(Engine::Transform* parentTransform);
    // The interface package's coin, else the board's (the tests run
    // without the interface package).
    std::shared_ptr<const Engine::Sprite> GoalSprite() const;
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;
    const ByAnimatorM3GfxAnimationPool& ElementPool() const { return *_coinElementPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _coinElementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _offFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _starFxPool;
    std::shared_ptr<const Engine::Sprite> _coinSprite;
};

} // namespace Norvellan::Game
