#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Conveyor/ConveyorColor.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>
#include <string_view>

namespace Engine {
class Sprite;
class Transform;
} // namespace Engine

namespace Norvellan::Game {

// The belts' art: one static piece template dressed per piece from the
// belt colour's skin, and the three flashes of the idle wave.
class ConveyorMechGfx final : public OptionalMechGfx {
public:
    static constexpr float FX_DURATION = 2.0f;
    static constexpr int LINE_FX_POOL_SIZE = 15;
    static constexpr int CORNER_FX_POOL_SIZE = 5;

    // The sprites of one belt colour: "conveyor-line-", "conveyor-corner-"
    // and "conveyor-edge-" followed by its core name.
    struct Skin {
        Skin() = default;
        Skin(const ConveyorMechGfx& gfx, std::string_view coreName);

        std::shared_ptr<const Engine::Sprite> lineSprite;
        std::shared_ptr<const Engine::Sprite> cornerSprite;
        std::shared_ptr<const Engine::Sprite> edgeSprite;
    };

    explicit ConveyorMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::CONVEYOR) {}

    M3GfxImage* GetConveyorElement(Engine::Transform* parentTransform)
    {
        return _elementPool->GetInstance(parentTransform);
    }
    M3GfxAnimation* GetLineFx(Engine::Transform* parentTransform) { return _lineFxPool->GetInstance(parentTransform); }
    M3GfxAnimation* GetCornerFx(bool isClockwise, Engine::Transform* parentTransform)
    {
        return (isClockwise ? _cornerFxPool : _cornerFxCcwPool)->GetInstance(parentTransform);
    }
    const Skin& GetSkin(Match3::ConveyorColor color) const
    {
        return color == Match3::ConveyorColor::Red ? _redSkin : _blueSkin;
    }

    const M3GfxImagePool& ElementPool() const { return *_elementPool; }
    const ByActivationM3GfxAnimationPool& LineFxPool() const { return *_lineFxPool; }
    const ByActivationM3GfxAnimationPool& CornerFxPool(bool isClockwise) const
    {
        return isClockwise ? *_cornerFxPool : *_cornerFxCcwPool;
    }

protected:
    void PerformInit() override;
    // The flashes only: the pieces are not made ahead.
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<M3GfxImagePool> _elementPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _lineFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _cornerFxPool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _cornerFxCcwPool;
    Skin _blueSkin;
    Skin _redSkin;
};

} // namespace Norvellan::Game
