#pragma once

#include "Core/Color.h"
#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/ITileProvideM3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {
class Transform;
}

namespace Norvellan::Game {

// The bookcases' art: a book of each colour (the tile and the flying book),
// the inner books standing on the shelves, the three bookcase sizes, the
// sparkle of a book arriving and the coloured trail of a flying book.
class BookMechGfx final : public OptionalMechGfx, public ITileProvideM3GfxBlock {
public:
    static constexpr float INNER_BOOK_FX_DURATION = 0.6f;
    static constexpr int ELEMENT_POOL_MARGIN = 5;
    static constexpr int INNER_BOOK_FX_POOL_SIZE = 5;
    static constexpr int TRAIL_POOL_SIZE = 8;

    explicit BookMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::BOOK) {}

    // Throws std::out_of_range "unknown colorId: {0}".
    M3GfxImage* GetElement(int colorId, Engine::Transform* parentTransform);
    M3GfxAnimation* GetInnerBook(int colorId, Engine::Transform* parentTransform);
    // Height and width in cells; throws std::invalid_argument
    // "invalid bookcase size: h={0}, w={1}" for a size without art.
    M3GfxAnimation* GetBookcase(int height, int width, Engine::Transform* parentTransform);
    M3GfxAnimation* GetInnerBookFx2(Engine::Transform* parentTransform)
    {
        return _innerBookFxPool->GetInstance(parentTransform);
    }
    // A trail of the colour's pair, emptied of what it drew before.
    M3GfxImage* GetTrail(int colorId, Engine::Transform* parentTransform);
    // Shows the colour's book on an element taken before.
    void SetElementColor(M3GfxImage& element, int colorId) const;
    const std::pair<Engine::Color, Engine::Color>& TrailColors(int colorId) const;
    // The error of a bookcase size without art or grid.
    static std::invalid_argument InvalidBookcaseSize(int height, int width);
    Engine::GameObject* TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                  Engine::Transform* parentTransform) override;

    const M3ColorSprites& BookSprites() const { return _bookSprites; }
    const M3ColorSprites& InnerBookSprites() const { return _innerBookSprites; }
    const M3GfxImagePool& ElementPool() const { return *_elementPool; }
    const ByAnimatorM3GfxAnimationPool& InnerBookPool() const { return *_innerBookPool; }
    const ByActivationM3GfxAnimationPool& InnerBookFxPool() const { return *_innerBookFxPool; }
    const M3GfxImagePool& TrailPool() const { return *_trailPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::map<int, std::pair<Engine::Color, Engine::Color>> _trailColorSetsByColorId;
    std::unique_ptr<M3GfxImagePool> _elementPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _innerBookPool;
    M3ColorSprites _bookSprites;
    M3ColorSprites _innerBookSprites;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _bookcase2X2Pool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _bookcase2X3Pool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _bookcase3X2Pool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _innerBookFxPool;
    std::unique_ptr<M3GfxImagePool> _trailPool;
};

} // namespace Norvellan::Game
