#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Engine
namespace Norvellan::Match3 {
class BoardCell;
}

namespace Norvellan::Game {

// The board's art: the cell pieces of two kinds, the border pieces of the
// fourteen node codes and the white cell frame, all in one of three skins.
// A new piece gets its sprite from the skin when its pool makes it.
class BoardMechGfx final : public MechGfx {
public:
    static constexpr int SKIN_COUNT = 3;
    // Per skin: 0 odd cell, 1 even cell, 2 outer corner, 3 inner corner,
    // 4 two opposite corners, 5 straight edge, 6 cell frame.
    static constexpr int SKIN_SPRITE_COUNT = 7;
    static constexpr int BORDER_CODE_COUNT = 14;
    static constexpr int WHITE_CELL_FRAME_POOL_SIZE = 20;

    explicit BoardMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    M3GfxImage* GetCellElement(bool isEven, Engine::Transform* parentTransform);
    // Throws std::out_of_range for a code outside 1..14.
    M3GfxImage* GetBorderElement(int nodeCode, Engine::Transform* parentTransform);
    M3GfxAnimation* GetWhiteCellFrame(Engine::Transform* parentTransform);
    // A white frame flashing once on the cell ("emergence"), under the board's
    // back layer, back in its pool when it has played.
    void ShowCellHighlightFx(const Match3::BoardCell& cell, float delay, float speedCoef);

    // The skin in use: the control value m3BoardVariation - 1, clamped.
    int CurrentSkinIndex() const { return _currentSkinIndex; }
    const std::vector<std::shared_ptr<const Engine::Sprite>>& SkinSprites(int skinIndex) const
    {
        return _skinSpriteSets.at(static_cast<std::size_t>(skinIndex));
    }
    // The pools, for the round's counts.
    const M3GfxImagePool& CellPool(bool isEven) const { return isEven ? *_evenBoardPartsPool : *_oddBoardPartsPool; }
    const M3GfxImagePool& BorderPool(int nodeCode) const;
    const ByAnimatorM3GfxAnimationPool& WhiteCellFramePool() const { return *_whiteCellFramePool; }

protected:
    void PerformInit() override;
    // The cell pools to half the field each, the white frames to 20.
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    struct SkinMapEntry {
        bool useFirstChild;
        int spriteIndex;
    };
    static constexpr int EVEN_CELL_SKIN_MAP_INDEX = 16;
    static constexpr int ODD_CELL_SKIN_MAP_INDEX = 17;
    static constexpr int WHITE_CELL_FRAME_SKIN_MAP_INDEX = 18;

    // Index 0 and 15 stand for the node codes that get no piece.
    static constexpr std::array<SkinMapEntry, 19> OBJ_SKIN_MAP{{
        {false, 0}, {false, 2}, {false, 2}, {false, 5}, {false, 2}, {true, 5},  {false, 4},
        {false, 3}, {false, 2}, {false, 4}, {true, 5},  {false, 3}, {false, 5}, {false, 3},
        {false, 3}, {false, 0}, {false, 1}, {false, 0}, {true, 6},
    }};

    M3GfxCloneInitAction ApplySkin(int skinMapIndex) const;

    std::vector<std::vector<std::shared_ptr<const Engine::Sprite>>> _skinSpriteSets;
    int _currentSkinIndex = 0;
    std::unique_ptr<M3GfxImagePool> _evenBoardPartsPool;
    std::unique_ptr<M3GfxImagePool> _oddBoardPartsPool;
    // Entry k - 1 for node code k.
    std::vector<std::unique_ptr<M3GfxImagePool>> _boardCornerPartsPools;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _whiteCellFramePool;
};

} // namespace Norvellan::Game
