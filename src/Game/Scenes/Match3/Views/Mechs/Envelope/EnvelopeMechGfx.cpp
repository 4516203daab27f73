/*
 * Hands out the envelope art from three pools: boxes, stacked envelopes and tear-up effects.
 * PerformInit must run before the getters, since it builds those pools and fills the sprites and
 * tints they read. Envelopes and effects are coloured when they are taken from their pool, and an
 * id outside the tile colours falls back to the neutral look.
 */
#include "Game/Scenes/Match3/Views/Mechs/Envelope/EnvelopeMechGfx.h"

#include "Engines/Match3/Models/Mechs/Envelope/EnvelopeMech.h"
#include "Game/Scenes/Match3/Gfxs/Objects/M3GfxAnimation.h"
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

namespace Norvellan::Game {

namespace {
bool IsEnvelopeTileColor(int colorId)
{
    // Colour ids count from 1, so the upper bound is inclusive: 0 and size() + 1 are refused,
    // size() itself is accepted. EnvelopeSprite and TearUpColors need this test before they index
    // by id.
    return colorId >= 1 && colorId <= static_cast<int>(M3ColorSprites::COLOR_IDS.size());
}
} // namespace

EnvelopeMechAssets EnvelopeMechGfx::DefaultAssets()
{
    // The lollipops' extra effect spans the same two shades of each tile colour.
    const LollipopMechAssets shades = LollipopMechGfx::DefaultAssets();
    EnvelopeMechAssets assets;
    assets.inBoxEnvelopeTearUpFxColors.Load([&shades](int colorId) {
        const ColorizationExtraEffectColors& shade = shades.colorizationExtraEffectColors[colorId];
        return InBoxEnvelopeTearUpFxColors{shade.minColor, shade.maxColor, shade.maxColor};
    });
    return assets;
}

void EnvelopeMechGfx::PerformInit()
{
    const M3AssetFactory* factory = M3AssetFactory::Instance();
    // Without a factory the tints come from the lollipop shades instead, so _assets is filled
    // either way.
    _assets = factory ? factory->assets.mechs.envelope : DefaultAssets();
    EnvelopeSprites = GetColorSprites("envelope-");
    _neutralSprite = GetSprite("envelope-none");
    _panelFallback = _neutralSprite;
    _boxPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Envelope_Box"), nullptr);
    _inBoxEnvelopePool
        = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Envelope_InBoxEnvelope"), nullptr);
    _inBoxEnvelopeTearUpFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(
        GetPrefabTemplate("Envelope_InBoxEnvelopeTearUpFx"), TEAR_UP_FX_LIFETIME, nullptr);
}

void EnvelopeMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.FindMech<Match3::EnvelopeMech>();
    // With a main goal nothing is prepared ahead, and effects are then taken from the pool on
    // demand.
    if (mech && !mech->MainGoal())
        _inBoxEnvelopeTearUpFxPool->Populate(TEAR_UP_FX_PREWARM);
}

M3GfxAnimation* EnvelopeMechGfx::GetBox(Engine::Transform* parentTransform)
{
    return _boxPool->GetInstance(parentTransform);
}

M3GfxAnimation* EnvelopeMechGfx::GetInBoxEnvelope(int colorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* envelope = _inBoxEnvelopePool->GetInstance(parentTransform);
    Engine::GameObject& object = envelope->Display()->GetGameObject();
    // The sprite is set on every take, because a reused object may still show the colour of its
    // last envelope. A prefab without a child or renderer keeps its own look.
    if (object.ChildCount() > 0)
        if (auto* renderer = object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>())
            renderer->SetSprite(EnvelopeSprite(colorId));
    return envelope;
}

M3GfxAnimation* EnvelopeMechGfx::GetInBoxEnvelopeTearUpFx(int colorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* effect = _inBoxEnvelopeTearUpFxPool->GetInstance(parentTransform);
    const InBoxEnvelopeTearUpFxColors& colors = TearUpColors(colorId);
    // The root's particles vary between two colours while child 0 gets the single glow colour, so
    // the prefab's child order matters here.
    LollipopMechGfx::SetParticleSystemStartColorMinMax(*effect->Display(), colors.psColor1, colors.psColor2);
    Engine::GameObject& object = effect->Display()->GetGameObject();
    if (object.ChildCount() > 0)
        LollipopMechGfx::SetParticleSystemStartColor(object.GetChildAt(0)->GetTransform(), colors.glowColor);
    return effect;
}

std::shared_ptr<const Engine::Sprite> EnvelopeMechGfx::EnvelopeSprite(int colorId) const
{
    return IsEnvelopeTileColor(colorId) ? EnvelopeSprites[colorId] : _neutralSprite;
}

const InBoxEnvelopeTearUpFxColors& EnvelopeMechGfx::TearUpColors(int colorId) const
{
    // The result refers to _assets or to the static neutral set, so it must not be kept beyond
    // this object.
    return IsEnvelopeTileColor(colorId) ? _assets.inBoxEnvelopeTearUpFxColors[colorId] : NEUTRAL_TEAR_UP_COLORS;
}

std::shared_ptr<const Engine::Sprite> EnvelopeMechGfx::PanelSprite() const
{
    return TileElementViews::MainUiSprite("envelope.png", _panelFallback);
}

} // namespace Norvellan::Game
