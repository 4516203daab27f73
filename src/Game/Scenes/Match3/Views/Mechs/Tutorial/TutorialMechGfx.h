#pragma once

#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"

#include <array>
#include <memory>

namespace Engine {
class Texture2D;
}

namespace Norvellan::Game {

// The pieces the tutorial's board hider builds the darkening from: one per
// shape of unhidden cells around a board node, and one per unhidden edge.
class TutorialMechGfx final : public MechGfx {
public:
    enum EMask { HorLine, VerLine, Cell, Corner, InnerCorner, TwoCorners, HorEdge, VerEdge, COUNT };
    static constexpr std::array<const char*, COUNT> TEXTURE_NAMES{
        "tutorial-mask-hor-line", "tutorial-mask-ver-line",     "tutorial-mask-cell",     "tutorial-mask-corner",
        "tutorial-mask-inner-corner", "tutorial-mask-two-corners", "tutorial-mask-hor-edge", "tutorial-mask-ver-edge"};

    explicit TutorialMechGfx(M3Gfx& gfx) : MechGfx(gfx) {}

    // Null until the block is initialised.
    const std::shared_ptr<const Engine::Texture2D>& Texture(EMask mask) const { return _textures[mask]; }
    const std::shared_ptr<const Engine::Texture2D>& HorLineMaskTexture() const { return _textures[HorLine]; }
    const std::shared_ptr<const Engine::Texture2D>& VerLineMaskTexture() const { return _textures[VerLine]; }
    const std::shared_ptr<const Engine::Texture2D>& CellMaskTexture() const { return _textures[Cell]; }
    const std::shared_ptr<const Engine::Texture2D>& CornerMaskTexture() const { return _textures[Corner]; }
    const std::shared_ptr<const Engine::Texture2D>& InnerCornerMaskTexture() const { return _textures[InnerCorner]; }
    const std::shared_ptr<const Engine::Texture2D>& TwoCornersMaskTexture() const { return _textures[TwoCorners]; }
    const std::shared_ptr<const Engine::Texture2D>& HorEdgeMaskTexture() const { return _textures[HorEdge]; }
    const std::shared_ptr<const Engine::Texture2D>& VerEdgeMaskTexture() const { return _textures[VerEdge]; }
    // The same pieces as sprites, for drawing them on the board.
    std::shared_ptr<const Engine::Sprite> Sprite(EMask mask) const;

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound&) override {}

private:
    std::array<std::shared_ptr<const Engine::Texture2D>, COUNT> _textures;
};

} // namespace Norvellan::Game
