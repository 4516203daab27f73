/*
 * Supplies the jellies' pooled animations and hit effects. PerformInit has to run first: it builds
 * the pools and loads the sprites that later calls look up by level and colour, and Populate then
 * fills the pools to suit the round. A jelly is a single prefab whose look comes from what is put
 * on its four renderers, so GetJelly, SwitchJellyContent and TryCreateTileVariantImage all go
 * through ContentRenderers, and for a real jelly level through DressLayers. Because instances are
 * reused, GetJelly dresses one each time it hands it out.
 */
#include "Game/Scenes/Match3/Views/Mechs/Jelly/JellyMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Assets/Assets.h"
#include "Core/Color.h"
#include "Engines/Match3/Models/Mechs/Jelly/JellyMech.h"
#include "Engines/Match3Core/Models/BaseM3.h"
#include "Engines/Match3Core/Models/Tiles/TileVariant.h"
#include "Game/Scenes/Match3/Gfxs/M3Gfx.h"
#include "Game/Scenes/Match3/Gfxs/MechsGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/SimpleTile/SimpleTileMechGfx.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <stdexcept>
#include <string>

namespace Norvellan::Game {

namespace {
constexpr Engine::Color JELLY_OPAQUE_TINT{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Engine::Color JELLY_HIDDEN_TINT{0.0f, 0.0f, 0.0f, 0.0f};
} // namespace

void JellyMechGfx::PerformInit()
{
    // The address is kept besides the pool because TryCreateTileVariantImage clones the prefab
    // directly; a null address there means PerformInit has not run.
    _jellyPrefab = &GetPrefab("Jelly_Jelly");
    _jellyPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(PrefabTemplate(*_jellyPrefab), nullptr);
    // Level 1 goes to index 0, which is why DressLayers looks up level - 1. For level 2 the front
    // set is requested as "jelly-front2-".
    for (int level = 1; level <= LEVELS; ++level) {
        const std::string suffix = std::to_string(level) + "-";
        _jellyFrontSpritesByLevel.push_back(GetColorSprites("jelly-front" + suffix));
        _jellyBackSpritesByLevel.push_back(GetColorSprites("jelly-back" + suffix));
        _jellyGemSpritesByLevel.push_back(GetColorSprites("jelly-gem" + suffix));
    }
    _partFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Jelly_PartFx"), FX_DURATION,
                                                                   nullptr);
    _soufflePartFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Jelly_SoufflePartFx"),
                                                                          FX_DURATION, nullptr);
    _waveFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("Jelly_WaveFx"), FX_DURATION,
                                                                   nullptr);
    for (const int colorId : Match3Core::BaseM3::Get().ColorIds()) {
        const std::string sheet = "jelly-ps-" + std::string(M3ColorSprites::NameOf(colorId));
        auto sprites = GetMultiSprites(sheet);
        // Checked at load so that GetPartFx can read frames 0 to 2 without testing the size.
        if (static_cast<int>(sprites.size()) < PS_SHEET_FRAMES)
            throw std::runtime_error("the sheet '" + sheet + "' has fewer than three sprites");
        _psSpriteSetsByColorId[colorId] = std::move(sprites);
    }
}

void JellyMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const int n = TileElementViews::CountInRound<Match3::JellyMech>(
        levelRound, [](const Match3::JellyMech& mech) { return mech.Tiles().size(); });
    // A count of 12 asks for 17 jellies and a count of 0 still asks for 5; a negative one leaves
    // all four pools unfilled.
    if (n < 0)
        return;
    _jellyPool->Populate(n + JELLY_POOL_MARGIN);
    _partFxPool->Populate(BURST_POOL_SIZE);
    _waveFxPool->Populate(BURST_POOL_SIZE);
    _soufflePartFxPool->Populate(SOUFFLE_POOL_SIZE);
}

// DressLayers and SwitchJellyContent index the result by position: 0 is the plate, 1 the back, 2
// the gem and 3 the front. A display without this nesting throws, so a returned list has four
// entries.
std::vector<Engine::SpriteRenderer*> JellyMechGfx::ContentRenderers(Engine::GameObject& jellyDisplay)
{
    Engine::GameObject* wobble = jellyDisplay.ChildCount() > 0 ? jellyDisplay.GetChildAt(0) : nullptr;
    Engine::GameObject* content = wobble && wobble->ChildCount() > 0 ? wobble->GetChildAt(0) : nullptr;
    if (!content || content->ChildCount() < 3)
        throw std::logic_error("'" + jellyDisplay.Name() + "' needs a content node with three layers");
    return {content->GetComponent<Engine::SpriteRenderer>(), content->GetChildAt(0)->GetComponent<Engine::SpriteRenderer>(),
            content->GetChildAt(1)->GetComponent<Engine::SpriteRenderer>(),
            content->GetChildAt(2)->GetComponent<Engine::SpriteRenderer>()};
}

// Level and colour pass through ClampIndex with the ranges 1 to 2 and 1 to 6 before they index the
// sprite lists. Renderer 0 is not touched, so the plate's tint is up to the caller.
void JellyMechGfx::DressLayers(const std::vector<Engine::SpriteRenderer*>& renderers, int level, int colorId) const
{
    level = TileElementViews::ClampIndex(level, 1, LEVELS, "jelly level");
    colorId = TileElementViews::ClampIndex(colorId, 1, 6, "jelly colour");
    const auto index = static_cast<std::size_t>(level - 1);
    renderers[1]->SetSprite(_jellyBackSpritesByLevel.at(index)[colorId]);
    renderers[2]->SetSprite(_jellyGemSpritesByLevel.at(index)[colorId]);
    renderers[3]->SetSprite(_jellyFrontSpritesByLevel.at(index)[colorId]);
}

M3GfxAnimation* JellyMechGfx::GetJelly(int level, int colorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* jelly = _jellyPool->GetInstance(parentTransform);
    const auto renderers = ContentRenderers(jelly->Display()->GetGameObject());
    // A jelly that last showed the plain tile's look gets its plate back.
    renderers[0]->SetColor(JELLY_OPAQUE_TINT);
    DressLayers(renderers, level, colorId);
    return jelly;
}

void JellyMechGfx::SwitchJellyContent(M3GfxAnimation& anim, int level, int colorId)
{
    const auto renderers = ContentRenderers(anim.Display()->GetGameObject());
    if (level != 0) {
        DressLayers(renderers, level, colorId);
        return;
    }
    // For the plain look the plate turns transparent, back and front lose their sprites, and the
    // gem layer alone shows the simple tile's sprite. The plate stays hidden until GetJelly hands
    // the instance out again.
    renderers[0]->SetColor(JELLY_HIDDEN_TINT);
    renderers[1]->SetSprite(nullptr);
    renderers[3]->SetSprite(nullptr);
    renderers[2]->SetSprite(Gfx().mechs().simpleTile->TileSprites[TileElementViews::ClampIndex(colorId, 1, 6, "jelly colour")]);
}

M3GfxAnimation* JellyMechGfx::GetPartFx(int colorId, Engine::Transform* parentTransform)
{
    M3GfxAnimation* fx = _partFxPool->GetInstance(parentTransform);
    const auto found = _psSpriteSetsByColorId.find(colorId);
    // An unknown colour or a display without a particle system skips the sprite change, and the
    // burst is still returned.
    if (auto* ps = fx->Display()->GetGameObject().GetComponent<Engine::ParticleSystem>();
        ps && found != _psSpriteSetsByColorId.end())
        for (int frame = 0; frame < PS_SHEET_FRAMES; ++frame)
            ps->TextureSheetAnimation().SetSprite(frame, found->second[static_cast<std::size_t>(frame)]);
    return fx;
}

M3GfxAnimation* JellyMechGfx::GetWaveFx(Engine::Transform* parentTransform)
{
    return _waveFxPool->GetInstance(parentTransform);
}

M3GfxAnimation* JellyMechGfx::GetSoufflePartFx(Engine::Transform* parentTransform)
{
    return _soufflePartFxPool->GetInstance(parentTransform);
}

Engine::GameObject* JellyMechGfx::TryCreateTileVariantImage(const Match3Core::TileVariant& tileVariant,
                                                             Engine::Transform* parentTransform)
{
    if (tileVariant.ParentMechId != Match3::MechId::JELLY || !_jellyPrefab)
        return nullptr;
    Engine::GameObject* clone = Gfx().Assets().Instantiate(*_jellyPrefab, parentTransform);
    const int n = Match3Core::BaseM3::Get().ColorCount();
    // SubId counts from 1 through the colours of level 1, then those of level 2. With 6 colours,
    // SubId 8 gives a = 7, so the level is 7 / 6 + 1 = 2 and the colour 7 % 6 + 1 = 2.
    const int a = tileVariant.SubId - 1;
    DressLayers(ContentRenderers(*clone), a / n + 1, a % n + 1);
    return clone;
}

} // namespace Norvellan::Game
