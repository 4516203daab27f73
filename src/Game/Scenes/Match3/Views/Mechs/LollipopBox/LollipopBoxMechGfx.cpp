/*
 * Supplies the pooled objects for lollipop boxes: the box at each level, its inner lollipops,
 * ribbon and box effects, and the wrappers and trails of tiles. PerformInit must come first, since
 * it creates the pools that Populate fills and the getters draw from. The getters for boxes, inner
 * lollipops and trails also set up the instance, because a reused one may keep its former look.
 * The gradient and its key lists are shared by the trails and rewritten on each request.
 */
#include "Game/Scenes/Match3/Views/Mechs/LollipopBox/LollipopBoxMechGfx.h"

#include "Animation/ParticleSystem.h"
#include "Core/CompositeFormat.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBox.h"
#include "Engines/Match3/Models/Mechs/LollipopBox/LollipopBoxMech.h"
#include "Game/Scenes/Match3/QuillmereLevelRound.h"
#include "Game/Scenes/Match3/Views/Mechs/TileElement/TileElementViews.h"
#include "Render/SortingGroup.h"
#include "Render/SpriteRenderer.h"
#include "Scene/GameObject.h"
#include "Scene/Transform.h"

#include <algorithm>

namespace Norvellan::Game {

void LollipopBoxMechGfx::PerformInit()
{
    // Levels count from 1 and pool slots from 0: level 1 loads LollipopBox_Box_Hp1 into slot 0.
    for (int level = 1; level <= LEVEL_COUNT; ++level)
        _elementPools[static_cast<std::size_t>(level - 1)] = std::make_unique<ByAnimatorM3GfxAnimationPool>(
            GetPrefabTemplate(Engine::CompositeFormat("LollipopBox_Box_Hp{0}", {level})), nullptr);
    _ribbonFxPool = std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("LollipopBox_RibbonFx"),
                                                                     FX_DURATION, nullptr);
    _innerLollipopPool =
        std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("LollipopBox_InnerLollipop"), nullptr);
    _boxFxPool =
        std::make_unique<ByActivationM3GfxAnimationPool>(GetPrefabTemplate("LollipopBox_BoxFx"), FX_DURATION, nullptr);
    _tileWrapperPool = std::make_unique<ByAnimatorM3GfxAnimationPool>(GetPrefabTemplate("Tv_TileWrapper"), nullptr);
    _tileTrailPool = std::make_unique<M3GfxImagePool>(GetPrefabTemplate("Tv_TileTrail"), nullptr);
    _innerLollipopSprites = GetColorSprites("inner-lollipop-");
    _grayInnerLollipopSprite = GetSprite("inner-lollipop-gray");
    _goalSprite = TileElementViews::MainUiSprite("lollipopBox.png", GetSprite("lollipopBox-icon"));
    _gradientColorKeys = {{Engine::Color::White(), 0.0f}, {Engine::Color::White(), 0.0f}};
    // Pairs of alpha and time: the trail fades in over the first 7% of a particle's life, stays
    // opaque until 59%, then fades out by the end.
    _gradientAlphaKeys = {{0.0f, 0.0f}, {1.0f, 0.07f}, {1.0f, 0.59f}, {0.0f, 1.0f}};
    _gradient.colorKeys = _gradientColorKeys;
    _gradient.alphaKeys = _gradientAlphaKeys;
}

void LollipopBoxMechGfx::Populate(const QuillmereLevelRound& levelRound)
{
    const auto* mech = levelRound.FindMech<Match3::LollipopBoxMech>();
    if (!mech)
        return;
    const int boxes = static_cast<int>(mech->Boxes().size());
    int lollipops = 0;
    // Counts the lollipops over the boxes together: 3 boxes with 6 colour ids each give 18, hence
    // 36 wrappers and 18 trails before the caps apply.
    for (const Match3::LollipopBox* box : mech->Boxes())
        lollipops += static_cast<int>(box->ItemColorIds.size());
    // The cap also bounds the inner lollipops, which are filled at LEVEL_COUNT for each counted
    // box.
    const int fxCount = std::min(boxes, FX_POOL_CAP);
    _ribbonFxPool->Populate(fxCount);
    _innerLollipopPool->Populate(fxCount * LEVEL_COUNT);
    _boxFxPool->Populate(fxCount);
    _tileWrapperPool->Populate(std::min(WRAPPER_POOL_CAP, 2 * lollipops));
    _tileTrailPool->Populate(std::min(TRAIL_POOL_CAP, lollipops));
}

M3GfxAnimation* LollipopBoxMechGfx::GetBoxElement(int level, Engine::Transform* parent)
{
    const int shown = TileElementViews::ClampIndex(level, 1, LEVEL_COUNT, "lollipop box level");
    M3GfxAnimation* box = _elementPools[static_cast<std::size_t>(shown - 1)]->GetInstance(parent);
    Engine::GameObject& object = box->Display()->GetGameObject();
    // A sorting group is added only where the instance has none, so a reused box does not collect
    // a second one. The order is set on each request.
    auto* group = object.GetComponent<Engine::SortingGroup>();
    if (!group)
        group = object.AddComponent<Engine::SortingGroup>();
    group->SetSortingOrder(BOX_SORTING_ORDER);
    return box;
}

M3GfxAnimation* LollipopBoxMechGfx::GetRibbonFx(Engine::Transform* parent)
{
    return _ribbonFxPool->GetInstance(parent);
}

M3GfxAnimation* LollipopBoxMechGfx::GetInnerLollipop(int colorId, Engine::Transform* parent)
{
    M3GfxAnimation* lollipop = _innerLollipopPool->GetInstance(parent);
    Engine::GameObject& object = lollipop->Display()->GetGameObject();
    // A negative colour id means grey, so -1 takes the grey sprite, while other ids are looked up
    // within 1 to 6. If the first child or its renderer is missing, the lollipop is returned with
    // its picture unchanged.
    if (object.ChildCount() > 0)
        if (auto* renderer = object.GetChildAt(0)->GetComponent<Engine::SpriteRenderer>())
            renderer->SetSprite(colorId < 0 ? _grayInnerLollipopSprite
                                            : _innerLollipopSprites[TileElementViews::ClampIndex(
                                                  colorId, 1, 6, "inner lollipop colour")]);
    return lollipop;
}

M3GfxAnimation* LollipopBoxMechGfx::GetBoxFx(Engine::Transform* parent)
{
    return _boxFxPool->GetInstance(parent);
}

M3GfxAnimation* LollipopBoxMechGfx::GetTileWrapper(Engine::Transform* parent)
{
    return _tileWrapperPool->GetInstance(parent);
}

M3GfxImage* LollipopBoxMechGfx::GetTileTrail(const Engine::Color& color, Engine::Transform* parent)
{
    M3GfxImage* trail = _tileTrailPool->GetInstance(parent);
    if (auto* particles = trail->Display()->GetGameObject().GetComponentInChildren<Engine::ParticleSystem>(true)) {
        // Removes particles left from the instance's previous use before the new colour is set, so
        // old ones do not show up in the new trail.
        particles->Clear();
        // Each colour key gets the same colour, so the hue stays constant over a particle's life
        // and only the alpha keys vary it.
        for (Engine::ColorGradient::ColorKey& key : _gradientColorKeys)
            key.color = color;
        _gradient.colorKeys = _gradientColorKeys;
        _gradient.alphaKeys = _gradientAlphaKeys;
        // White at both bounds keeps the start colour neutral and leaves the requested colour to
        // the gradient.
        particles->Settings().colorMin = Engine::Color::White();
        particles->Settings().colorMax = Engine::Color::White();
        particles->Settings().colorOverLifetimeEnabled = true;
        particles->Settings().colorOverLifetime = _gradient;
        // Played last, so the first particles already use the new settings.
        particles->Play();
    }
    return trail;
}

} // namespace Norvellan::Game
