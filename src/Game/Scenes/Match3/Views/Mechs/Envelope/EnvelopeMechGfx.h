#pragma once

#include "Engines/Match3/Models/MechId.h"
#include "Game/Scenes/Match3/Gfxs/M3AssetFactory.h"
#include "Game/Scenes/Match3/Gfxs/M3ColorItemSet.h"
#include "Game/Scenes/Match3/Gfxs/M3GfxBlock.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxPools.h"

#include <memory>

namespace Norvellan::Game {

// The envelopes' art: the box, one envelope of each colour, and the tear-up
// effect tinted per colour from the scene's asset factory. An envelope
// without colour (id 0) is drawn, torn up and flown as a neutral one.
class EnvelopeMechGfx final : public OptionalMechGfx {
public:
    static constexpr float TEAR_UP_FX_LIFETIME = 0.65f;
    static constexpr int TEAR_UP_FX_PREWARM = 24;
    // A neutral envelope's tear-up: paper and a warm glow.
    static constexpr InBoxEnvelopeTearUpFxColors NEUTRAL_TEAR_UP_COLORS{
        {0.82f, 0.78f, 0.7f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.96f, 0.85f, 1.0f}};

    explicit EnvelopeMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::ENVELOPE) {}

    M3GfxAnimation* GetBox(Engine::Transform* parentTransform);
    // Child 0 shows the envelope of that colour.
    M3GfxAnimation* GetInBoxEnvelope(int colorId, Engine::Transform* parentTransform);
    // Paper bits between the colour's two colours, with its glow.
    M3GfxAnimation* GetInBoxEnvelopeTearUpFx(int colorId, Engine::Transform* parentTransform);
    // "envelope-none" for an id that is no tile colour.
    std::shared_ptr<const Engine::Sprite> EnvelopeSprite(int colorId) const;
    const InBoxEnvelopeTearUpFxColors& TearUpColors(int colorId) const;
    // "envelope.png" of the main interface package.
    std::shared_ptr<const Engine::Sprite> PanelSprite() const;

    // Code defaults until the scene's asset factory gives its own: the tile
    // palette's base and light shades.
    static EnvelopeMechAssets DefaultAssets();
    const EnvelopeMechAssets& Assets() const { return _assets; }

    M3ColorSprites EnvelopeSprites;
    const ByAnimatorM3GfxAnimationPool& BoxPool() const { return *_boxPool; }
    const ByAnimatorM3GfxAnimationPool& EnvelopePool() const { return *_inBoxEnvelopePool; }
    const ByActivationM3GfxAnimationPool& TearUpFxPool() const { return *_inBoxEnvelopeTearUpFxPool; }

protected:
    void PerformInit() override;
    void Populate(const QuillmereLevelRound& levelRound) override;

private:
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _boxPool;
    std::unique_ptr<ByAnimatorM3GfxAnimationPool> _inBoxEnvelopePool;
    std::unique_ptr<ByActivationM3GfxAnimationPool> _inBoxEnvelopeTearUpFxPool;
    std::shared_ptr<const Engine::Sprite> _neutralSprite;
    std::shared_ptr<const Engine::Sprite> _panelFallback;
    EnvelopeMechAssets _assets;
};

} // namespace Norvellan::Game
