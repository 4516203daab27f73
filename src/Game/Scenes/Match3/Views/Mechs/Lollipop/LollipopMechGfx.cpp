/*
 * Supplies the pooled objects, sprites and particle colours that lollipops are drawn with.
 * PerformInit creates the pools and fetches the sprites, so it has to run before Populate or a
 * getter touches a pool. Populate then sizes the pools for one level. Each getter takes an
 * instance from its pool and dresses it for the requested colour before handing it out, because a
 * reused instance may still carry its previous look. Particle colours come from _assets, which
 * starts from the shade table here and can be replaced during initialization.
 */
#include "Game/Scenes/Match3/Views/Mechs/Lollipop/LollipopMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Engines/Match3/Models/MechId.h"
#include "Engines/Match3/Models/Mechs/Lollipop/LollipopMech.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <array>
#include <stdexcept>

namespace Norvellan::Game {

namespace {
// A null object or an index past the last child gives null, so calls can be nested without a check
// between the steps.
Engine::GameObject* LollipopChild(Engine::GameObject* object, std::size_t index)
{
    return object && object->ChildCount() > index ? object->GetChildAt(index) : nullptr;
}

// Walks root, child 0, then child number second, and expects the sprite renderer there. Still
// lollipops use second = 0 and the colouring effect uses 1. A prefab with another hierarchy throws
// here with its name, so callers can use the returned reference without a check.
Engine::SpriteRenderer& LollipopPictureAt(Engine::GameObject& root, std::size_t second)
{
    Engine::GameObject* holder = LollipopChild(LollipopChild(&root, 0), second);
    auto* renderer = holder ? holder->GetComponent<Engine::SpriteRenderer>() : nullptr;
    if (!renderer)
        throw std::logic_error("'" + root.Name() + "' has no sprite renderer where its picture goes");
    return *renderer;
}

// The tile palette's light, base and deep shade of each colour.
constexpr std::array<std::array<Engine::Color, 3>, 6> LOLLIPOP_SHADES{{
    {{{1.0f, 0.549f, 0.494f, 1.0f}, {0.878f, 0.216f, 0.227f, 1.0f}, {0.541f, 0.078f, 0.125f, 1.0f}}},
    {{{1.0f, 0.812f, 0.478f, 1.0f}, {1.0f, 0.62f, 0.173f, 1.0f}, {0.651f, 0.325f, 0.0f, 1.0f}}},
    {{{1.0f, 0.965f, 0.69f, 1.0f}, {1.0f, 0.851f, 0.157f, 1.0f}, {0.659f, 0.486f, 0.0f, 1.0f}}},
    {{{0.608f, 0.91f, 0.561f, 1.0f}, {0.2f, 0.659f, 0.271f, 1.0f}, {0.082f, 0.373f, 0.145f, 1.0f}}},
    {{{0.549f, 0.765f, 1.0f, 1.0f}, {0.184f, 0.455f, 0.878f, 1.0f}, {0.086f, 0.235f, 0.549f, 1.0f}}},
    {{{0.78f, 0.604f, 0.949f, 1.0f}, {0.431f, 0.188f, 0.722f, 1.0f}, {0.212f, 0.071f, 0.4f, 1.0f}}},
}};
} // namespace

LollipopMechGfx::LollipopMechGfx(M3Gfx& gfx) : OptionalMechGfx(gfx, Match3::MechId::LOLLIPOP) {}

LollipopMechAssets LollipopMechGfx::DefaultAssets()
{
    LollipopMechAssets assets;
    // Colour ids start at 1 and table rows at 0: id 1 reads row 0 and id 6 reads row 5, the last
    // one. The burst ranges from the base shade (index 1) up to the light one (index 0).
    assets.colorizationExtraEffectColors.Load([](int colorId) {
        const auto& shade = LOLLIPOP_SHADES[static_cast<std::size_t>(colorId - 1)];
        return ColorizationExtraEffectColors{shade[1], shade[0]};
    });
    // The blow spans a wider range than the colouring burst, from the deep shade (index 2) to the
    // light one, with white as the added colour for each id.
    assets.blowEffectColors.Load([](int colorId) {
        const auto& shade = LOLLIPOP_SHADES[static_cast<std::size_t>(colorId - 1)];
        return BlowEffectColors{shade[2], shade[0], Engine::Color{1.0f, 1.0f, 1.0f, 1.0f}};
    });
    assets.nonColorizedBlowEffectColors = {
        {0.55f, 0.55f, 0.58f, 1.0f}, {0.9f, 0.9f, 0.92f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}};
    return assets;
}

void LollipopMechGfx::PerformInit()
{
    LollipopColorSprites = GetColorSprites("lollipop-");
    NotColorizedLollipopSprite = GetSprite("lollipop-gray");
    _staticLollipopElementPool =
        std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Lollipop_Element"), nullptr);
    _colorizationEffectPool =
        std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Lollipop_Colorization"), nullptr);
    _colorizationExtraEffectPool = std::make_unique<ByActivationM3GfxAnimationPool>(
        GetPrefabTemplate("Lollipop_ColorizationExtraFx"), FX_DURATION, nullptr);
    _blowEffectPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Lollipop_BlowFx"), FX_DURATION, nullptr);
    // The factory's set replaces the defaults as a whole, so a value it leaves unset does not fall
    // back to the shade table. With no factory the defaults stay in use.
    if (const M3AssetFactory* factory = M3AssetFactory::Instance())
        _assets = factory->assets.mechs.lollipop;
}

void LollipopMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    // A level without lollipops leaves the four pools unfilled.
    const auto* mech = levelRound.View().FindMech<Match3::LollipopMech>();
    if (!mech)
        return;
    // One still element per lollipop on the level plus the margin: 20 tiles give 20 + 5 = 25
    // instances. The effect pools have fixed sizes, independent of the tile count.
    _staticLollipopElementPool->Populate(static_cast<int>(mech->Tiles().size()) + ELEMENT_POOL_MARGIN);
    _colorizationEffectPool->Populate(COLORIZATION_POOL_SIZE);
    _colorizationExtraEffectPool->Populate(COLORIZATION_POOL_SIZE);
    _blowEffectPool->Populate(BLOW_POOL_SIZE);
}

// colorId is read only when isColorized is true, so a grey lollipop may come with an id that has
// no sprite.
M3GfxAnimation* LollipopMechGfx::GetStaticLollipopElement(bool isColorized, int colorId,
                                                          Engine::Transform* parentTransform)
{
    M3GfxAnimation* element = _staticLollipopElementPool->GetInstance(parentTransform);
    LollipopPictureAt(element->Display()->GetGameObject(), 0)
        .SetSprite(isColorized ? LollipopColorSprites[colorId] : NotColorizedLollipopSprite);
    return element;
}

M3GfxAnimation* LollipopMechGfx::GetColorizationEffect(int targetColorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* effect = _colorizationEffectPool->GetInstance(parentTransform);
    LollipopPictureAt(effect->Display()->GetGameObject(), 1).SetSprite(LollipopColorSprites[targetColorId]);
    return effect;
}

// The colours go to the particle system on the effect's root object. If the root has none, the
// effect is still returned, just not recoloured.
M3GfxAnimation* LollipopMechGfx::GetColorizationExtraEffect(int targetColorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* effect = _colorizationExtraEffectPool->GetInstance(parentTransform);
    const ColorizationExtraEffectColors& colors = _assets.colorizationExtraEffectColors[targetColorId];
    SetParticleSystemStartColorMinMax(*effect->Display(), colors.minColor, colors.maxColor);
    return effect;
}

M3GfxAnimation* LollipopMechGfx::GetBlowEffect(bool isColorized, int colorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* effect = _blowEffectPool->GetInstance(parentTransform);
    // Both branches are lvalues of the same type, so the reference binds to the entry inside
    // _assets and nothing is copied.
    const BlowEffectColors& colors =
        isColorized ? _assets.blowEffectColors[colorId] : _assets.nonColorizedBlowEffectColors;
    Engine::GameObject& root = effect->Display()->GetGameObject();
    // The prefab's child order is a contract: children 0 and 2 take the colour range and child 1
    // takes the single added colour. Reordering them in the prefab swaps the colours without an
    // error.
    if (root.ChildCount() < 3)
        throw std::logic_error("'" + root.Name() + "' needs three particle children");
    SetParticleSystemStartColorMinMax(root.GetChildAt(0)->GetTransform(), colors.minColor, colors.maxColor);
    SetParticleSystemStartColor(root.GetChildAt(1)->GetTransform(), colors.addColor);
    SetParticleSystemStartColorMinMax(root.GetChildAt(2)->GetTransform(), colors.minColor, colors.maxColor);
    return effect;
}

void LollipopMechGfx::SetParticleSystemStartColorMinMax(Engine::Component& objComponent, Engine::Color colorMin,
                                                        Engine::Color colorMax)
{
    if (auto* ps = objComponent.GetGameObject().GetComponent<Engine::ParticleSystem>()) {
        ps->Settings().colorMin = colorMin;
        ps->Settings().colorMax = colorMax;
    }
}

void LollipopMechGfx::SetParticleSystemStartColor(Engine::Component& objComponent, Engine::Color color)
{
    // Equal bounds collapse the range to one colour.
    SetParticleSystemStartColorMinMax(objComponent, color, color);
}

Engine::GameObject* LollipopMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                               Engine::Transform* parentTransform)
{
    // Null tells the caller that no image was made, either because the variant belongs to another
    // mech or because the sprites are not loaded yet.
    if (tileVariant.ParentMechId != Match3::MechId::LOLLIPOP || !IsInitialized())
        return nullptr;
    // SubId doubles as the colour: 0 means grey, and 3, for example, picks the sprite of colour id
    // 3.
    return CreateTileImage(tileVariant.SubId == 0 ? NotColorizedLollipopSprite : LollipopColorSprites[tileVariant.SubId],
                           parentTransform);
}

} // namespace Norvellan::Game
